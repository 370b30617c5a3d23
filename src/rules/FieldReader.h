#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "rules/GroundPoint.h"

namespace Rules {

/// Ends a section of a record, and the value before it.
inline constexpr char ENDTYPE = '/';

/// Walks a text whose values end in "," or ENDTYPE. The first field that is not
/// what was asked for fails the reader for good: from then on it stands at the
/// end and yields harmless values, so a caller reads on and asks Ok() once.
class FieldReader {
  public:
    explicit FieldReader(std::string_view text, size_t position = 0) : text_(text), position_(position) {}

    /// An empty field reads as NONE.
    int64_t GetInt();
    float GetFloat();

    /// Fails, and gives `min`, outside `min` to `max`.
    int GetInt(int min, int max);

    /// x, ",", z. Neither may be empty.
    GroundPoint GetPosn();

    /// One character, which must be a digit no higher than `max`.
    int GetDigit(int max = 9);
    char GetChar();

    /// Everything before the next `terminator`, which must be there and is
    /// stepped over.
    std::string_view GetText(char terminator);

    /// Steps over the next character if it is `c`.
    bool Skip(char c);

    /// For the loop over a list: false at its `terminator`, which is stepped
    /// over, and fails at the end of the text.
    bool More(char terminator = ENDTYPE);

    /// Fails unless the condition holds.
    void Require(bool condition);

    bool Ok() const { return ok_; }
    bool AtEnd() const { return position_ >= text_.size(); }
    size_t Position() const { return position_; }

  private:
    std::string_view NextField();

    std::string_view text_;
    size_t position_;
    bool ok_ = true;
};

/// The save record's form of the quest states, one digit each: long runs of not done and of done are shortened.
std::string EncodeQuestStates(std::string_view states);

/// The digits back, or nothing when the code is broken or would give more than `maxLength` of them.
std::optional<std::string> DecodeQuestStates(std::string_view code, size_t maxLength);

}  // namespace Rules
