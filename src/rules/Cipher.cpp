/*
 * Wraps a text in filler digits, runs it through AES and carries it as Base64, and undoes the same
 * steps in reverse. Encipher and Decipher both go through RunCipher, where the key's length
 * selects the AES variant. Failures come back as an empty string or an empty optional, never as an
 * exception thrown here, so callers have to check. The hash and random helpers supply key
 * material, and no state is kept between calls.
 */
#include "rules/Cipher.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <memory>

#include "rules/Text.h"

namespace Rules {
namespace {

constexpr size_t BLOCK = 16;
// Has to equal the size of FillerDigits, split as three in front and two behind in both
// directions.
constexpr size_t FILLERLENGTH = 5;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

const EVP_CIPHER* CipherFor(size_t keyLength) {
    switch (keyLength) {
        case 16: return EVP_aes_128_cbc();
        case 24: return EVP_aes_192_cbc();
        case 32: return EVP_aes_256_cbc();
        default: return nullptr;
    }
}

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

/// Runs the whole text through AES one way; nothing on any failure, bad padding included.
std::optional<std::string> RunCipher(std::string_view input, std::string_view key, std::string_view iv, bool encrypt) {
    const EVP_CIPHER* cipher = CipherFor(key.size());
    // OpenSSL gets the key and the vector as bare pointers and reads as many bytes as the cipher
    // needs, so their lengths must be checked here.
    if (cipher == nullptr || iv.size() != BLOCK || input.empty()) return std::nullopt;
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context || EVP_CipherInit_ex(context.get(), cipher, nullptr, Bytes(key), Bytes(iv), encrypt ? 1 : 0) != 1) {
        return std::nullopt;
    }
    // Padding adds 1 to 16 bytes, so the output can be up to a block longer than the input: 16
    // bytes become 32, and 21 also become 32. The surplus is cut off at the end.
    std::string output(input.size() + BLOCK, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int written = 0;
    int last = 0;
    // The final call appends the last block behind what the update wrote; when deciphering, it is
    // also the step that checks the padding.
    if (EVP_CipherUpdate(context.get(), out, &written, Bytes(input), static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), out + written, &last) != 1) {
        return std::nullopt;
    }
    output.resize(static_cast<size_t>(written) + static_cast<size_t>(last));
    return output;
}

// Base64Decode uses just the sign of the result. '=' gives -1, so padding is refused anywhere but
// at the end.
constexpr int Base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

std::string Base64Encode(std::string_view bytes) {
    // Four characters for every three bytes begun: 4 bytes give 8. The terminating zero that
    // EVP_EncodeBlock adds falls on the string's own terminator.
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), Bytes(bytes), static_cast<int>(bytes.size()));
    return text;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    // Checked here: OpenSSL's decoder skips blanks and is loose about padding.
    if (text.size() % 4 != 0) return std::nullopt;
    // At most two are counted, so in "====" the second '=' meets the symbol check below and the
    // text is refused.
    size_t padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
    for (size_t i = 0; i + padding < text.size(); ++i) {
        if (Base64Value(text[i]) < 0) return std::nullopt;
    }
    if (text.empty()) return std::string();
    std::string bytes(text.size() / 4 * 3, '\0');
    const int decoded =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()), Bytes(text), static_cast<int>(text.size()));
    if (decoded < 0) return std::nullopt;
    // OpenSSL counts the padding as decoded zero bytes: "QQ==" reports 3, and taking off 2 leaves
    // the one real byte.
    bytes.resize(static_cast<size_t>(decoded) - padding);
    return bytes;
}

std::string RandomSecret(size_t length) {
    static constexpr std::string_view SYMBOLS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string secret;
    while (secret.size() < length) {
        unsigned char byte = 0;
        // A failure discards what was drawn so far, so a caller never gets a secret that is too
        // short, only an empty one.
        if (RAND_bytes(&byte, 1) != 1) return {};
        // 248 is the largest multiple of 62 that a byte holds: above it a draw would favour the first symbols.
        if (byte < 248) secret += SYMBOLS[byte % SYMBOLS.size()];
    }
    return secret;
}

std::string Sha256Hex(std::string_view text) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(Bytes(text), text.size(), digest.data());
    static constexpr char HEX[] = "0123456789abcdef";
    std::string hex;
    for (const unsigned char byte : digest) {
        // The high half of the byte goes first, and small values keep their zero: 15 becomes "0f".
        hex += HEX[byte >> 4];
        hex += HEX[byte & 0xF];
    }
    return hex;
}

std::string Encipher(std::string_view text, std::string_view key, std::string_view iv, const FillerDigits& filler) {
    std::string wrapped;
    wrapped.reserve(text.size() + FILLERLENGTH);
    // Filler 1, 2, 3, 4, 5 turns "ab" into "123ab45". The remainder keeps each filler to one
    // character, provided it is not negative. ENVELOPEHEAD depends on this length: 10 bytes grow
    // to 15 and pad to one block, or 24 Base64 characters, while 11 would need a second block.
    for (size_t i = 0; i < 3; ++i) wrapped += static_cast<char>('0' + filler[i] % 10);
    wrapped += text;
    for (size_t i = 3; i < FILLERLENGTH; ++i) wrapped += static_cast<char>('0' + filler[i] % 10);
    const std::optional<std::string> cipherText = RunCipher(wrapped, key, iv, true);
    return cipherText ? Base64Encode(*cipherText) : std::string();
}

std::optional<std::string> Decipher(std::string_view base64, std::string_view key, std::string_view iv) {
    const std::optional<std::string> cipherText = Base64Decode(base64);
    if (!cipherText || cipherText->empty() || cipherText->size() % BLOCK != 0) return std::nullopt;
    std::optional<std::string> plain = RunCipher(*cipherText, key, iv, false);
    // Without this check the lengths subtracted below could wrap below zero.
    if (!plain || plain->size() < FILLERLENGTH) return std::nullopt;
    const std::string_view text = *plain;
    const std::string_view front = text.substr(0, 3);
    const std::string_view back = text.substr(text.size() - 2);
    // Checking the filler also catches most wrong keys that happen to pass the padding check.
    for (const char c : std::string(front) + std::string(back)) {
        if (!IsDigit(c)) return std::nullopt;
    }
    return std::string(text.substr(3, text.size() - FILLERLENGTH));
}

std::string SessionKey(std::string_view token, std::string_view account, std::string_view dynamicKey) {
    std::string joined(token);
    joined += account;
    joined += dynamicKey;
    // The 32 characters are used as they stand, not turned back into bytes, so as a key they
    // select AES-256 in CipherFor. Both ends must join the three parts in this order.
    return Sha256Hex(joined).substr(10, 32);
}

}  // namespace Rules
