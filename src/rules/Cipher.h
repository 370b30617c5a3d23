#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The request cipher that both ends speak: a text wrapped in five filler digits, enciphered with AES in CBC mode and
// PKCS#7 padding, and carried as Base64. The keys and the vector are settings, handed in by the caller.
namespace Rules {

/// The filler around a text: three digits in front, two behind. Each is 0 to 8, as the game draws them.
using FillerDigits = std::array<int, 5>;

/// Standard Base64 with "=" padding, and back; nothing for a text that is not Base64.
std::string Base64Encode(std::string_view bytes);
std::optional<std::string> Base64Decode(std::string_view text);

/// 64 lower-case hexadecimal digits.
std::string Sha256Hex(std::string_view text);

/// Letters and digits from the system's secure random source; "" when it fails.
std::string RandomSecret(size_t length);

/// The Base64 cipher text of `text` in its filler. `key` is 16, 24 or 32 bytes and `iv` 16; anything else, or an
/// OpenSSL failure, gives the empty text.
std::string Encipher(std::string_view text, std::string_view key, std::string_view iv, const FillerDigits& filler);

/// The text inside its filler, or nothing when the cipher text is not Base64, does not decipher under the key, is
/// shorter than the filler or has filler that are not digits. A wrong key passes the padding check about once in 256
/// tries, so the caller also checks what it reads.
std::optional<std::string> Decipher(std::string_view base64, std::string_view key, std::string_view iv);

/// The key of one session: characters 10 to 41 of the hash of the token, the account and the built-in part.
std::string SessionKey(std::string_view token, std::string_view account, std::string_view dynamicKey);

/// Where the account's part of a session request ends and the body's begins: an identifier of at most 10 characters
/// always enciphers to 24 characters, sent without its last "=".
inline constexpr size_t ENVELOPEHEAD = 23;

}  // namespace Rules
