#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Text is UTF-8 everywhere, but lengths on the wire and the limits of text fields count UTF-16 units.
namespace Rules {

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/// Keeps empty pieces, so there is always one piece more than there are separators.
std::vector<std::string> Split(std::string_view text, char separator);

std::string Join(const std::vector<std::string>& pieces, char separator);

/// The text less every occurrence of any of `characters` (ASCII).
std::string Without(std::string_view text, std::string_view characters);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Lowers ASCII letters only.
std::string ToLower(std::string_view text);

/// A byte that is not valid UTF-8, like a surrogate without its partner, becomes U+FFFD.
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view text);

int Utf16Length(std::string_view text);

/// The longest start of the text that is at most `units` long. It never ends inside a character.
std::string_view Utf16Left(std::string_view text, int units);

/// Takes exactly `units` off the front of `text`. Gives nothing, and leaves `text` alone, when it is too short or the
/// cut would fall inside a character.
std::optional<std::string_view> TakeUtf16(std::string_view& text, int units);

/// Takes what precedes the first `separator` off the front of `text`, and the separator too. Gives nothing, and
/// leaves `text` alone, when there is none.
std::optional<std::string_view> TakeUntil(std::string_view& text, char separator);

/// A block of varying length as it travels: its length, the separator, then the text.
std::string Counted(std::string_view text, char separator = '/');

/// Takes a block written by Counted off the front of `text`. Leaves `text` alone when there is none.
std::optional<std::string_view> TakeCounted(std::string_view& text, char separator = '/');

}  // namespace Rules
