/*
 * Turns a password into one text holding scheme, salt and scrypt hash, and checks a password
 * against such a text. HashPassword draws a fresh random salt, so the same password gives a
 * different text each time; CheckPassword takes the salt back out of the stored text. Both derive
 * through the same function and constants, and it is the hexadecimal texts that are compared.
 */
#include "backend/Passwords.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <stdexcept>
#include <vector>

#include "rules/Text.h"

namespace Backend {
namespace {

// The stored text does not record these three numbers: changing one makes hashes already stored
// stop matching. Scrypt takes about 128 * COST * BLOCKSIZE bytes, here 16 MiB for each hash under
// way.
constexpr uint64_t COST = 1 << 14;
constexpr uint64_t BLOCKSIZE = 8;
constexpr uint64_t PARALLEL = 1;
constexpr size_t SALTLENGTH = 16;
constexpr size_t HASHLENGTH = 32;
constexpr std::string_view SCHEME = "scrypt";

std::string Hex(const unsigned char* bytes, size_t length) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string text;
    for (size_t i = 0; i < length; ++i) {
        text += DIGITS[bytes[i] >> 4];
        text += DIGITS[bytes[i] & 0xF];
    }
    return text;
}

std::vector<unsigned char> Unhex(std::string_view text) {
    std::vector<unsigned char> bytes;
    // Reads the lower-case digits that Hex writes: "a" is 10, so "3a" gives 3 << 4 | 10 = 58.
    const auto value = [](char c) { return c <= '9' ? c - '0' : c - 'a' + 10; };
    for (size_t i = 0; i + 1 < text.size(); i += 2) {
        bytes.push_back(static_cast<unsigned char>(value(text[i]) << 4 | value(text[i + 1])));
    }
    return bytes;
}

std::array<unsigned char, HASHLENGTH> Derive(std::string_view password, const unsigned char* salt, size_t saltLength) {
    std::array<unsigned char, HASHLENGTH> hash{};
    if (EVP_PBE_scrypt(password.data(), password.size(), salt, saltLength, COST, BLOCKSIZE, PARALLEL, 0, hash.data(),
                       hash.size()) != 1) {
        throw std::runtime_error("scrypt failed");
    }
    return hash;
}

}  // namespace

bool SameText(std::string_view a, std::string_view b) {
    // CRYPTO_memcmp reads the same number of bytes from both sides, so unequal lengths must be
    // settled first.
    if (a.size() != b.size()) return false;
    return CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string HashPassword(std::string_view password) {
    std::array<unsigned char, SALTLENGTH> salt{};
    if (RAND_bytes(salt.data(), static_cast<int>(salt.size())) != 1) throw std::runtime_error("no random salt");
    const auto hash = Derive(password, salt.data(), salt.size());
    return std::string(SCHEME) + "$" + Hex(salt.data(), salt.size()) + "$" + Hex(hash.data(), hash.size());
}

bool CheckPassword(std::string_view password, std::string_view stored) {
    const std::vector<std::string> parts = Rules::Split(stored, '$');
    // The lengths are checked before Unhex runs, so the salt has exactly 16 bytes.
    const bool wellFormed = parts.size() == 3 && parts[0] == SCHEME && parts[1].size() == 2 * SALTLENGTH &&
                            parts[2].size() == 2 * HASHLENGTH;
    // Without a hash the same work is done on a dummy salt, and the answer is no.
    std::vector<unsigned char> salt = wellFormed ? Unhex(parts[1]) : std::vector<unsigned char>(SALTLENGTH, 0);
    const auto hash = Derive(password, salt.data(), salt.size());
    const std::string computed = Hex(hash.data(), hash.size());
    return SameText(computed, wellFormed ? std::string_view(parts[2]) : std::string_view()) && wellFormed;
}

}  // namespace Backend
