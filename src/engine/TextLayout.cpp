/*
 * Reads and writes UTF-8 and breaks text into lines that fit a width. Counting, measuring and
 * breaking all step by Decode, so they agree on where characters begin and reach the end of
 * malformed text as well. Break cuts at newlines first, then asks NextBreak for each break inside
 * a paragraph. Lines are byte ranges into the text, not copies of it.
 */
#include "engine/TextLayout.h"

#include <optional>

namespace Utf8 {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

// The offset must lie inside the text. Each call moves it on by at least one byte and never past
// the end, which the loops below rely on to finish.
char32_t Decode(std::string_view text, size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset]);
    int length = 1;
    char32_t character = lead;
    if (lead >= 0xF0 && lead < 0xF8) {
        length = 4;
        character = lead & 0x07;
    } else if (lead >= 0xE0) {
        length = 3;
        character = lead & 0x0F;
    } else if (lead >= 0xC2) {
        length = 2;
        character = lead & 0x1F;
    } else if (lead >= 0x80) {
        // Stray continuation bytes come here, and so do 0xC0 and 0xC1, which could only begin an
        // overlong form.
        ++offset;
        return REPLACEMENT;
    }
    // Leads from 0xF8 up took the three-byte branch above and are turned away here, with sequences
    // cut off by the end of the text.
    if (lead >= 0xF8 || offset + length > text.size()) {
        ++offset;
        return lead < 0x80 ? lead : REPLACEMENT;
    }
    for (int i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[offset + i]);
        if (!IsContinuation(byte)) {
            // Skips the lead alone, so that the byte which broke the sequence is read afresh: E2
            // 41 42 gives REPLACEMENT, then A, then B.
            ++offset;
            return REPLACEMENT;
        }
        // Each continuation byte adds six bits: C3 A9 starts as 3, and 3 * 64 + 0x29 makes 0xE9.
        character = (character << 6) | (byte & 0x3F);
    }
    offset += length;
    return character;
}

void Append(std::string& text, char32_t c) {
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // U+20AC becomes E2 82 AC: its top four bits, then two groups of six.
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (c >> 18));
        text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
}

size_t CountCharacters(std::string_view text) {
    size_t count = 0;
    for (size_t offset = 0; offset < text.size(); ++count) Decode(text, offset);
    return count;
}

// An index past the last character gives the text's size, so Prefix then returns the whole text.
size_t ByteOffset(std::string_view text, size_t index) {
    size_t offset = 0;
    for (size_t i = 0; i < index && offset < text.size(); ++i) Decode(text, offset);
    return offset;
}

std::string_view Prefix(std::string_view text, size_t characters) {
    return text.substr(0, ByteOffset(text, characters));
}

}  // namespace Utf8

namespace TextLayout {

float Width(const FontMetrics& fonts, Typeface typeface, float size, std::string_view text) {
    float width = 0;
    for (size_t offset = 0; offset < text.size();) width += fonts.Advance(typeface, size, Utf8::Decode(text, offset));
    return width;
}

namespace {

// Where a line that must break before the end of its paragraph ends, and where the next one starts.
struct LineBreak {
    size_t end;
    size_t next;
};

// Fills the line from start greedily; spaces never overflow it, so a break can always drop them. None when the rest of
// the paragraph fits.
std::optional<LineBreak> NextBreak(const FontMetrics& fonts, Typeface typeface, float size, std::string_view text,
                                   float width, size_t start, size_t paragraphEnd) {
    size_t breakEnd = std::string_view::npos;
    size_t breakNext = 0;
    float filled = 0;
    for (size_t offset = start; offset < paragraphEnd;) {
        size_t next = offset;
        const char32_t character = Utf8::Decode(text, next);
        const float advance = fonts.Advance(typeface, size, character);
        if (character == ' ') {
            // In a run of spaces the end stays at the first while the next start moves past the
            // last. For "ab  cd" at one unit a character and width 4, c overflows and the break is
            // {2, 4}.
            if (offset > start && (breakEnd == std::string_view::npos || breakNext < offset)) breakEnd = offset;
            breakNext = next;
        } else if (filled + advance > width && offset > start) {
            if (breakEnd != std::string_view::npos && breakEnd > start) return LineBreak{breakEnd, breakNext};
            // No space to break at: the word is split before the character that does not fit, and
            // nothing is dropped.
            return LineBreak{offset, offset};
        }
        filled += advance;
        offset = next;
    }
    return std::nullopt;
}

}  // namespace

std::vector<Line> Break(const FontMetrics& fonts, Typeface typeface, float size, std::string_view text, float width) {
    std::vector<Line> lines;
    const auto push = [&](size_t begin, size_t end) {
        lines.push_back({begin, end, Width(fonts, typeface, size, text.substr(begin, end - begin))});
    };
    size_t paragraph = 0;
    while (true) {
        const size_t newline = text.find('\n', paragraph);
        const size_t paragraphEnd = newline == std::string_view::npos ? text.size() : newline;
        size_t start = paragraph;
        // A width of 0 or less turns wrapping off, leaving only the newlines.
        if (width > 0) {
            while (const std::optional<LineBreak> lineBreak =
                       NextBreak(fonts, typeface, size, text, width, start, paragraphEnd)) {
                push(start, lineBreak->end);
                start = lineBreak->next;
            }
        }
        // Pushed even when empty, so that "" gives one line and "a\n" gives two.
        push(start, paragraphEnd);
        if (newline == std::string_view::npos) break;
        paragraph = newline + 1;
    }
    return lines;
}

}  // namespace TextLayout
