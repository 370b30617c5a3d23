#pragma once

#include <string>
#include <string_view>

// The game's own reversible scrambler, which keeps save records and the stored inbox from reading as plain text.
// A scrambled text is the body's length in UTF-16 units, "/", and the body: symbols of a fixed alphabet that holds
// every Base64 symbol and every separator of the game's formats, so a format that embeds one must count it.
namespace Encode {

/// The step lies from 100 to 998 and `lastSymbol` is any index into the alphabet; both are random draws of the
/// caller's general generator, never of a seeded stream.
std::string Encrypt(std::string_view text, int step, int lastSymbol);

/// The same with draws from a generator of the process's own, seeded by the system.
std::string Encrypt(std::string_view text);

/// The plain text, the empty text for an empty body, or "fail" for anything that does not unscramble.
std::string Decrypt(std::string_view text);

inline constexpr std::string_view FAIL = "fail";

/// The length in UTF-16 units, "/", then the text.
std::string AddPrefix(std::string_view text);

/// Stand in the pipelines of the save record and of messages; they change nothing.
inline std::string Compress(std::string_view text) { return std::string(text); }
inline std::string Decompress(std::string_view text) { return std::string(text); }

}  // namespace Encode
