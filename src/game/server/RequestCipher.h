#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Every request body and every reply travels enciphered, under the built-in key outside a session and under the
// session's own key inside one.
namespace SaveLoad {

enum KeyType : int { AESBASIC, AESDYNAMIC };

/// The Base64 cipher text of the text in its filler digits. Two draws from the main random stream.
std::string AESEncryptor(std::string_view text, KeyType type);
/// The plain text, or "" when the cipher text does not decipher; that also breaks the session unless one is being
/// set up.
std::string AESDecryptor(std::string_view text, KeyType type);

/// Whole seconds from 1970 to a time given in seconds, half to even, in 32 bits.
int32_t CalculateSeconds(double seconds);

/// The key of the session: 32 characters of the hash of the token, the account and the built-in part.
std::string GetDynamicKey();

/// The "Data" of a session request: the account under the built-in key, less its last character, then the body under
/// the session's key.
std::string RequestEnvelope(std::string_view body);

}  // namespace SaveLoad
