#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "backend/Call.h"

// What spends, routines and syncs share: reading the request counter, answering a repeat as it was answered, and
// charging a balance.
namespace Backend {

/// The counter and the rest of a "counter/rest" body.
struct Counted {
    int64_t request = 0;
    std::string_view rest;
};
std::optional<Counted> ParseCounted(std::string_view body);

/// Applies a spend or routine once: a repeat of one already applied (same counter, endpoint and body) gets the reply
/// it got then and changes nothing.
Reply ApplyOnce(Call& call, Reply (*apply)(Call&, std::string_view rest));

/// Takes `cost` off the balance, or refuses. The account maker pays nothing.
bool Charge(Call& call, int64_t& balance, int64_t cost);

/// Gems that skip the seconds left.
int64_t GemsFor(const Call& call, int64_t secondsLeft);

/// Adds an amount that a request stated to a balance or a stock, in 64 bits and within what its slot of the record
/// holds; false, leaving it as it was, when the sum would pass that.
template <typename Total>
bool Add(Total& total, int64_t amount, int64_t most = std::numeric_limits<Total>::max()) {
    int64_t sum = 0;
    if (amount < 0 || __builtin_add_overflow(static_cast<int64_t>(total), amount, &sum) || sum > most) return false;
    total = static_cast<Total>(sum);
    return true;
}

/// A decimal in [min, max], or nothing.
std::optional<int64_t> Number(std::string_view text, int64_t min, int64_t max);

}  // namespace Backend
