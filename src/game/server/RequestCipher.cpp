/*
 * Enciphers request bodies and deciphers replies, under either the built-in key or one derived
 * from the session token and the account in use. RequestEnvelope needs both keys, so token and
 * account must be set before it is called.
 */
#include "game/server/RequestCipher.h"

#include <cmath>
#include <optional>
#include <random>

#include "engine/Time.h"
#include "game/core/Randy.h"
#include "game/server/Config.h"
#include "game/server/Session.h"
#include "rules/Cipher.h"

namespace SaveLoad {
namespace {

// The filler's digits that need not repeat come from the machine, never from the seeded streams.
int MachineDigit() {
    static std::mt19937 machine{std::random_device{}()};
    return std::uniform_int_distribution<int>(0, 8)(machine);
}

std::string KeyOf(KeyType type) { return type == AESBASIC ? Config::basicKey : GetDynamicKey(); }

Rules::FillerDigits DrawFiller() {
    Rules::FillerDigits filler{};
    filler[2] = MachineDigit();
    // The main stream is drawn from here and once more below, in this order; an envelope, which
    // enciphers twice, moves it on by four.
    filler[1] = Randy::RandomInt(0, 9);
    const std::string seconds = std::to_string(CalculateSeconds(Time::WallClock()));
    filler[0] = seconds.back() - '0';
    filler[3] = MachineDigit();
    filler[4] = Randy::RandomInt(0, 9);
    return filler;
}

}  // namespace

// Halves go to the even second: 2.5 gives 2 and 3.5 gives 4. The step through 64 bits matters
// because casting a double beyond the 32-bit range directly is undefined.
int32_t CalculateSeconds(double seconds) { return static_cast<int32_t>(static_cast<int64_t>(std::nearbyint(seconds))); }

std::string AESEncryptor(std::string_view text, KeyType type) {
    return Rules::Encipher(text, KeyOf(type), Config::iv, DrawFiller());
}

std::string AESDecryptor(std::string_view text, KeyType type) {
    std::optional<std::string> plain = Rules::Decipher(text, KeyOf(type), Config::iv);
    // An empty plain text counts as a failure too.
    if (plain && !plain->empty()) return std::move(*plain);
    Passive::SessionBroken();
    return {};
}

std::string GetDynamicKey() { return Rules::SessionKey(sessionToken, AccountInUse(), Config::dynamicKey); }

std::string RequestEnvelope(std::string_view body) {
    std::string account = AESEncryptor(AccountInUse(), AESBASIC);
    if (!account.empty()) account.pop_back();
    return account + AESEncryptor(body, AESDYNAMIC);
}

}  // namespace SaveLoad
