/*
 * Reads separated fields from a text through one moving position, and packs or unpacks the quest
 * states. The getters cut views out of the same text and step past the separator. A value that
 * does not parse or fit goes through Require, whose failure sticks and sends the position to the
 * end. Encoding runs one run-length routine twice, and decoding walks the result with a reader of
 * its own, so the comma that closes a count is consumed as an ordinary separator.
 */
#include "rules/FieldReader.h"

#include <string>

#include "rules/None.h"
#include "rules/Numbers.h"
#include "rules/SaveRecord.h"
#include "rules/Text.h"

namespace Rules {
namespace {

/// Runs shorter than this stay as they are.
constexpr size_t MINCHARS = 2;

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The quest states: "0" not done, "1" waiting to be claimed, "2" done. Long runs of the first and the last are
// shortened.
constexpr char NOTDONE = '0';
constexpr char DONE = '2';
constexpr char NOTDONERUN = 'o';
constexpr char DONERUN = 's';

}  // namespace

std::string_view FieldReader::NextField() {
    if (position_ >= text_.size()) {
        // The position may pass the size by one or more, as it also does after a last field
        // without a separator, so the end is tested with >= and not by equality.
        ++position_;
        return {};
    }
    size_t stop = position_;
    while (stop < text_.size() && text_[stop] != ',' && text_[stop] != ENDTYPE) ++stop;
    const std::string_view field = text_.substr(position_, stop - position_);
    position_ = stop + 1;
    return field;
}

int64_t FieldReader::GetInt() {
    if (!ok_) return 0;
    const std::string_view field = NextField();
    if (field.empty()) return NONE;
    const std::optional<int64_t> value = ParseInt64(field);
    Require(value.has_value());
    return value.value_or(0);
}

float FieldReader::GetFloat() {
    if (!ok_) return 0.0f;
    const std::string_view field = NextField();
    if (field.empty()) return NONE;
    const std::optional<float> value = ParseFloat(field);
    Require(value.has_value());
    return value.value_or(0.0f);
}

int FieldReader::GetInt(int min, int max) {
    const int64_t value = GetInt();
    // An empty field arrives here as NONE, which is -1, so it passes only where the range includes
    // -1.
    Require(value >= min && value <= max);
    return ok_ ? static_cast<int>(value) : min;
}

GroundPoint FieldReader::GetPosn() {
    if (!ok_) return {};
    // Only "," ends the x, so that a "/" inside it is refused rather than taken for the end of a section.
    const size_t comma = text_.find(',', position_);
    if (comma == std::string_view::npos) {
        Require(false);
        return {};
    }
    const std::optional<float> x = ParseFloat(text_.substr(position_, comma - position_));
    position_ = comma + 1;
    const std::string_view zField = NextField();
    const std::optional<float> z = ParseFloat(zField);
    Require(x.has_value() && z.has_value());
    if (!ok_) return {};
    return {*x, *z};
}

int FieldReader::GetDigit(int max) {
    const char c = GetChar();
    Require(IsDigit(c) && c - '0' <= max);
    return ok_ ? c - '0' : 0;
}

char FieldReader::GetChar() {
    Require(!AtEnd());
    return ok_ ? text_[position_++] : '\0';
}

// The view points into the text the reader was given and is valid only as long as that text is.
std::string_view FieldReader::GetText(char terminator) {
    if (!ok_) return {};
    const size_t stop = text_.find(terminator, position_);
    Require(stop != std::string_view::npos);
    if (!ok_) return {};
    const std::string_view text = text_.substr(position_, stop - position_);
    position_ = stop + 1;
    return text;
}

bool FieldReader::Skip(char c) {
    if (!ok_ || AtEnd() || text_[position_] != c) return false;
    ++position_;
    return true;
}

bool FieldReader::More(char terminator) {
    // A list that lacks its terminator fails here, so a loop on More ends instead of running on
    // past the text.
    Require(!AtEnd());
    if (!ok_) return false;
    return !Skip(terminator);
}

void FieldReader::Require(bool condition) {
    if (condition || !ok_) return;
    ok_ = false;
    // Standing at the end makes AtEnd true, which also stops loops that test only that.
    position_ = text_.size();
}

std::string RunLengthEncode(std::string_view text, char c, char swapChar) {
    std::string s(text);
    size_t i = 0;
    // The bound is taken afresh after every change, so a run that begins near the end is never shortened.
    while (i + MINCHARS + 1 < s.size()) {
        if (IsLetter(s[i])) {
            // The group of an earlier pass: its count is not a run.
            const size_t close = s.find(',', i);
            i = close == std::string::npos ? s.size() : close + 1;
            continue;
        }
        if (s[i] != c) {
            ++i;
            continue;
        }
        size_t n = 0;
        while (i + n < s.size() && s[i + n] == c) ++n;
        // A group for three characters is as long as the run it replaces, so the text gets shorter
        // only from four on: "0000" becomes "o4,".
        if (n <= MINCHARS) {
            ++i;
            continue;
        }
        const std::string group = swapChar + std::to_string(n) + ',';
        s.replace(i, n, group);
        // Continuing behind the group keeps its count from being taken for a run, as in "s22,"
        // while 2 is being shortened.
        i += group.size();
    }
    return s;
}

std::string EncodeQuestStates(std::string_view states) {
    // "00002222" becomes "o4,2222" in the inner pass and "o4,s4," in the outer one.
    return RunLengthEncode(RunLengthEncode(states, NOTDONE, NOTDONERUN), DONE, DONERUN);
}

std::optional<std::string> DecodeQuestStates(std::string_view code, size_t maxLength) {
    std::string states;
    FieldReader reader(code);
    while (!reader.AtEnd()) {
        const char c = reader.GetChar();
        if (c == NOTDONERUN || c == DONERUN) {
            const int64_t n = reader.GetInt();
            // The subtraction cannot wrap, since neither branch lets the states outgrow maxLength.
            // A missing count reads as NONE and is refused by n > 0, which also has to precede the
            // unsigned cast.
            reader.Require(n > 0 && static_cast<uint64_t>(n) <= maxLength - states.size());
            if (!reader.Ok()) return std::nullopt;
            states.append(static_cast<size_t>(n), c == DONERUN ? DONE : NOTDONE);
        } else {
            if (!IsDigit(c) || states.size() >= maxLength) return std::nullopt;
            states += c;
        }
    }
    return states;
}

}  // namespace Rules
