/*
 * Converts between UTF-8 and UTF-16, measures and cuts UTF-8 in UTF-16 units, and splits, joins
 * and frames fields. FirstCharacter does the decoding for ToUtf16, Utf16Length and Utf16Left, so
 * they agree on where a character ends and on what an invalid byte counts. The Take functions eat
 * a view from the front, and TakeCounted chains them to undo Counted. The views they return point
 * into the caller's text, which must outlive them.
 */
#include "rules/Text.h"

#include <algorithm>
#include <array>
#include <bit>

#include "rules/Numbers.h"

namespace Rules {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr char32_t HIGH_SURROGATE = 0xD800;
constexpr char32_t LOW_SURROGATE = 0xDC00;
constexpr char32_t FIRST_PAIRED = 0x10000;  // from here on a character takes two UTF-16 units
constexpr char32_t LAST_CODE = 0x10FFFF;

/// The lowest code that needs 1, 2, 3 and 4 bytes.
constexpr std::array<char32_t, 4> FIRST_OF_LENGTH{0, 0x80, 0x800, FIRST_PAIRED};

// Clearing the low 11 bits maps 0xD800 to 0xDFFF, high and low halves alike, onto 0xD800.
bool IsSurrogate(char32_t code) { return (code & ~0x7FFu) == HIGH_SURROGATE; }

// The defaults are the answer to invalid input: one replacement character for one byte, so that a
// scan moves on and tries again at the next byte.
struct Character {
    char32_t code = REPLACEMENT;
    size_t bytes = 1;

    int Units() const { return code >= FIRST_PAIRED ? 2 : 1; }
};

// The text must not be empty. The leading one bits of the first byte give the length: none for
// ASCII, two to four for a longer character, and a single one marks a continuation byte, which
// cannot come first.
Character FirstCharacter(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const auto bytes = static_cast<size_t>(std::countl_one(lead));
    if (bytes == 0) return {lead, 1};
    if (bytes == 1 || bytes > FIRST_OF_LENGTH.size() || bytes > text.size()) return {};

    // Keeps the lead byte's payload, to which each further byte adds six bits. For E2 82 AC that
    // is 2, then 0x82, then 0x20AC.
    char32_t code = lead & (0x7Fu >> bytes);
    for (const char c : text.substr(1, bytes - 1)) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::countl_one(byte) != 1) return {};
        code = code << 6 | (byte & 0x3Fu);
    }
    // Refuses a code written in more bytes than it needs: C0 80 decodes to 0, which is below the
    // 0x80 that two bytes start at.
    if (code < FIRST_OF_LENGTH[bytes - 1] || code > LAST_CODE || IsSurrogate(code)) return {};
    return {code, bytes};
}

void AppendUtf8(std::string& text, char32_t code) {
    // The number of thresholds that the code reaches is its length in bytes: 0x20AC passes 0, 0x80
    // and 0x800, so it takes three.
    const auto bytes = std::ranges::count_if(FIRST_OF_LENGTH, [code](char32_t first) { return code >= first; });
    // Only the low byte survives the cast below: for three bytes 0xFF00 >> 3 is 0x1FE0, which
    // leaves E0.
    const char32_t marker = bytes == 1 ? 0 : 0xFF00u >> bytes;
    text += static_cast<char>(marker | code >> (6 * (bytes - 1)));
    for (auto i = bytes - 2; i >= 0; --i) text += static_cast<char>(0x80u | (code >> (6 * i) & 0x3Fu));
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    while (const auto piece = TakeUntil(text, separator)) pieces.emplace_back(*piece);
    // What follows the last separator is a piece even when empty, so "a," gives "a" and "".
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, char separator) {
    std::string text;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) text += separator;
        text += pieces[i];
    }
    return text;
}

std::string Without(std::string_view text, std::string_view characters) {
    std::string result(text);
    std::erase_if(result, [characters](char c) { return characters.find(c) != std::string_view::npos; });
    return result;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result(text);
    // An empty pattern is found at every position, so the loop below would never end.
    if (from.empty()) return result;
    // The search goes on behind the inserted text, so a `to` that contains `from` is not replaced
    // again.
    for (size_t at = result.find(from); at != std::string::npos; at = result.find(from, at + to.size())) {
        result.replace(at, from.size(), to);
    }
    return result;
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return result;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    units.reserve(text.size());  // never more units than bytes
    while (!text.empty()) {
        if (const auto byte = static_cast<unsigned char>(text.front()); byte < 0x80) {
            units += static_cast<char16_t>(byte);
            text.remove_prefix(1);
            continue;
        }
        const Character character = FirstCharacter(text);
        text.remove_prefix(character.bytes);
        if (character.Units() == 1) {
            units += static_cast<char16_t>(character.code);
        } else {
            // U+1F600 has the offset 0xF600: its upper ten bits, 0x3D, give D83D and its lower
            // ten, 0x200, give DE00.
            const char32_t offset = character.code - FIRST_PAIRED;
            units += static_cast<char16_t>(HIGH_SURROGATE + (offset >> 10));
            units += static_cast<char16_t>(LOW_SURROGATE + (offset & 0x3FFu));
        }
    }
    return units;
}

std::string ToUtf8(std::u16string_view text) {
    std::string bytes;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t code = text[i];
        const bool paired =
            (code & ~0x3FFu) == HIGH_SURROGATE && i + 1 < text.size() && (text[i + 1] & ~0x3FFu) == LOW_SURROGATE;
        // The increment consumes the low half, which the loop would otherwise meet again as a lone
        // surrogate.
        if (paired) code = FIRST_PAIRED + ((code - HIGH_SURROGATE) << 10) + (text[++i] - LOW_SURROGATE);
        AppendUtf8(bytes, IsSurrogate(code) ? REPLACEMENT : code);
    }
    return bytes;
}

int Utf16Length(std::string_view text) {
    int units = 0;
    while (!text.empty()) {
        const Character character = FirstCharacter(text);
        text.remove_prefix(character.bytes);
        units += character.Units();
    }
    return units;
}

std::string_view Utf16Left(std::string_view text, int units) {
    size_t end = 0;
    while (end < text.size()) {
        const Character character = FirstCharacter(text.substr(end));
        // Stops before a character of two units when only one is left. A negative count stops at
        // once.
        if (units < character.Units()) break;
        units -= character.Units();
        end += character.bytes;
    }
    return text.substr(0, end);
}

std::optional<std::string_view> TakeUtf16(std::string_view& text, int units) {
    const std::string_view taken = Utf16Left(text, units);
    // The piece comes out short when the text ends early or a pair straddles the cut, and a
    // negative count matches no length.
    if (Utf16Length(taken) != units) return std::nullopt;
    text.remove_prefix(taken.size());
    return taken;
}

std::optional<std::string_view> TakeUntil(std::string_view& text, char separator) {
    const size_t end = text.find(separator);
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view taken = text.substr(0, end);
    text.remove_prefix(end + 1);
    return taken;
}

std::string Counted(std::string_view text, char separator) {
    return std::to_string(Utf16Length(text)).append(1, separator).append(text);
}

std::optional<std::string_view> TakeCounted(std::string_view& text, char separator) {
    // Works on a copy, so that a block cut short after its length has been read still leaves
    // `text` whole.
    std::string_view rest = text;
    const std::optional<int> length = ParseInt(TakeUntil(rest, separator).value_or(""));
    const auto block = length ? TakeUtf16(rest, *length) : std::nullopt;
    if (block) text = rest;
    return block;
}

}  // namespace Rules
