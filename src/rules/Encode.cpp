#include "rules/Encode.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "rules/Cipher.h"
#include "rules/Numbers.h"
#include "rules/Text.h"

namespace Encode {
namespace {

// The alphabet: a lead symbol that is none of those below, the printable ASCII characters, then Latin and Greek
// letters, 182 symbols in all. Writer and reader must agree on every value here, so none of them may change.
constexpr int L = 182;
constexpr int UNITSADDEND = 7;
constexpr int TENSADDEND = 13;
constexpr int HUNDREDSADDEND = 29;
constexpr int POSITIONFACTOR = 11;
constexpr int WRAPOFFSET = 5;
constexpr int MINSTEP = 100;
constexpr int MAXSTEP = 998;

constexpr std::array<char16_t, L> MakeAlphabet() {
    std::array<char16_t, L> alphabet{};
    int next = 0;
    alphabet[next++] = u'\u00A7';  // the section sign leads
    for (char16_t c = u' '; c <= u'~'; ++c) alphabet[next++] = c;
    for (char16_t c = u'\u00C0'; c <= u'\u00FF'; ++c) alphabet[next++] = c;
    for (char16_t c = u'\u03B1'; next < L; ++c) alphabet[next++] = c;
    return alphabet;
}

constexpr std::array<char16_t, L> ALPHABET = MakeAlphabet();

constexpr std::array<int16_t, 0x400> MakeIndexes() {
    std::array<int16_t, 0x400> indexes{};
    for (int16_t& index : indexes) index = -1;
    for (int i = 0; i < L; ++i) indexes[ALPHABET[static_cast<size_t>(i)]] = static_cast<int16_t>(i);
    return indexes;
}

constexpr std::array<int16_t, 0x400> INDEXES = MakeIndexes();

static_assert(ALPHABET[L - 1] < INDEXES.size());

int IndexOf(char16_t symbol) { return symbol < INDEXES.size() ? INDEXES[symbol] : -1; }

constexpr int Wrap(int64_t index) { return static_cast<int>(((index % L) + L) % L); }

char16_t Moved(char16_t symbol, int64_t by) { return ALPHABET[static_cast<size_t>(Wrap(IndexOf(symbol) + by))]; }

struct Placement {
    int position;
    int wraps;
};

/// The order in which the n positions are filled, and the wrap count at each: the step walks the text, wraps, and
/// once it has wrapped often enough falls back to the first position still empty.
///
/// A walk by the step only ever meets the positions of one class (those that share its remainder by the greatest
/// common divisor of the step and n). Once its class is full a walk fills nothing, but it still counts as a wrap, and
/// there can be thousands of them: they are counted, not walked.
std::vector<Placement> Placements(int n, int step) {
    std::vector<Placement> order;
    order.reserve(static_cast<size_t>(n));
    if (n <= 0) return order;
    std::vector<bool> filled(static_cast<size_t>(n), false);
    const int64_t classes = std::gcd(n, step);
    std::vector<int64_t> empty(static_cast<size_t>(classes), n / classes);  // positions still empty, by class
    int64_t pos = step;
    int64_t wraps = 0;
    int firstEmpty = 0;
    while (static_cast<int>(order.size()) < n) {
        if (pos < n) {
            int64_t& left = empty[static_cast<size_t>(pos % classes)];
            if (left == 0) {
                // Nothing left to fill: until the wraps reach 3n + 1 the walk surely wraps again, each time leaving
                // the text n short of where it began, modulo the step. All but the last of those go at once.
                if (const int64_t sure = 3 * static_cast<int64_t>(n) - wraps; step < n && sure > 0) {
                    pos = ((pos - sure * n) % step + step) % step;
                    wraps += sure;
                }
                pos += (n - pos + step - 1) / step * step;
            }
            for (; pos < n; pos += step) {
                if (!filled[static_cast<size_t>(pos)]) {
                    filled[static_cast<size_t>(pos)] = true;
                    --left;
                    order.push_back({static_cast<int>(pos), static_cast<int>(wraps)});
                }
            }
        }
        if (wraps < 3 * pos + 1) {
            pos -= n;
        } else {
            while (firstEmpty < n && filled[static_cast<size_t>(firstEmpty)]) ++firstEmpty;
            if (firstEmpty < n) pos = firstEmpty;
        }
        ++wraps;
    }
    return order;
}

int64_t Shift(const Placement& placement) {
    return static_cast<int64_t>(placement.wraps) * WRAPOFFSET +
           static_cast<int64_t>(placement.position) * POSITIONFACTOR;
}

std::optional<int> DigitOf(char16_t symbol) {
    if (symbol < u'0' || symbol > u'9') return std::nullopt;
    return symbol - u'0';
}

}  // namespace

std::string Encrypt(std::string_view text, int step, int lastSymbol) {
    const std::string base64 = Rules::Base64Encode(text);
    const int n = static_cast<int>(base64.size());
    step = std::clamp(step, MINSTEP, MAXSTEP);

    std::u16string body(static_cast<size_t>(n) + 4, u' ');
    const std::vector<Placement> order = Placements(n, step);
    for (int k = 0; k < n; ++k) {
        const char16_t plain = static_cast<char16_t>(base64[static_cast<size_t>(n - 1 - k)]);
        body[static_cast<size_t>(order[static_cast<size_t>(k)].position) + 2] =
            Moved(plain, -Shift(order[static_cast<size_t>(k)]));
    }
    const auto digit = [](int d) { return static_cast<char16_t>(u'0' + d); };
    body[0] = Moved(digit(step % 10), n + UNITSADDEND);
    body[1] = Moved(digit(step / 10 % 10), -(n + TENSADDEND));
    body[static_cast<size_t>(n) + 2] = Moved(digit(step / 100), n + HUNDREDSADDEND);
    body[static_cast<size_t>(n) + 3] = ALPHABET[static_cast<size_t>(Wrap(lastSymbol))];
    return AddPrefix(Rules::ToUtf8(body));
}

std::string Encrypt(std::string_view text) {
    static thread_local std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<int> steps(MINSTEP, MAXSTEP);
    std::uniform_int_distribution<int> symbols(0, L - 1);
    const int step = steps(generator);
    return Encrypt(text, step, symbols(generator));
}

std::string Decrypt(std::string_view text) {
    const size_t slash = text.find('/');
    if (slash == std::string_view::npos || slash == 0) return std::string(FAIL);
    for (const char c : text.substr(0, slash)) {
        if (!Rules::IsDigit(c)) return std::string(FAIL);
    }
    const std::u16string body = Rules::ToUtf16(text.substr(slash + 1));
    if (body.empty()) return {};
    if (body.size() < 4) return std::string(FAIL);

    const int m = static_cast<int>(body.size());
    const int n = m - 4;
    if (IndexOf(body[0]) < 0 || IndexOf(body[1]) < 0 || IndexOf(body[static_cast<size_t>(m - 2)]) < 0) {
        return std::string(FAIL);
    }
    const std::optional<int> hundreds = DigitOf(Moved(body[static_cast<size_t>(m - 2)], -(n + HUNDREDSADDEND)));
    const std::optional<int> tens = DigitOf(Moved(body[1], n + TENSADDEND));
    const std::optional<int> units = DigitOf(Moved(body[0], -(n + UNITSADDEND)));
    if (!hundreds || !tens || !units) return std::string(FAIL);
    const int step = 100 * *hundreds + 10 * *tens + *units;
    if (step < MINSTEP) return std::string(FAIL);

    std::string base64(static_cast<size_t>(n), ' ');
    const std::vector<Placement> order = Placements(n, step);
    for (int k = 0; k < n; ++k) {
        const Placement& placement = order[static_cast<size_t>(k)];
        const char16_t symbol = body[static_cast<size_t>(placement.position) + 2];
        if (IndexOf(symbol) < 0) return std::string(FAIL);
        const char16_t plain = Moved(symbol, Shift(placement));
        if (plain > u'~') return std::string(FAIL);
        base64[static_cast<size_t>(n - 1 - k)] = static_cast<char>(plain);
    }
    // A symbol outside Base64 (even a non-ASCII one) is caught here.
    std::optional<std::string> plain = Rules::Base64Decode(base64);
    return plain ? *plain : std::string(FAIL);
}

std::string AddPrefix(std::string_view text) {
    return std::to_string(Rules::Utf16Length(text)) + "/" + std::string(text);
}

}  // namespace Encode
