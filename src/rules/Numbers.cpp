#include "rules/Numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <utility>

#include "rules/Text.h"

namespace Rules {
namespace {

constexpr int SIGNIFICANT_DIGITS = 7;
constexpr size_t MAX_NUMERIC_LENGTH = 9;
constexpr int64_t MINUTE = 60;
constexpr int64_t HOUR = 60 * MINUTE;

bool AllDigits(std::string_view text) { return std::ranges::all_of(text, IsDigit); }

/// `from_chars` takes a "-" but not a "+".
std::string_view WithoutPlus(std::string_view text) {
    return text.starts_with('+') && !text.starts_with("+-") ? text.substr(1) : text;
}

template <typename Number, typename... Format>
std::optional<Number> ParseWhole(std::string_view text, Format... format) {
    text = WithoutPlus(text);
    Number value{};
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const auto [stop, error] = std::from_chars(begin, end, value, format...);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

int64_t TimeStep(int64_t seconds) {
    if (seconds >= 3 * HOUR) return HOUR;
    if (seconds >= 2 * HOUR) return 30 * MINUTE;
    if (seconds >= HOUR) return 10 * MINUTE;
    return seconds > MINUTE ? MINUTE : 1;
}

}  // namespace

int64_t TidyNumber(int64_t num) {
    if (num < 100) return num;
    const auto x = static_cast<float>(num);
    const auto magnitude = static_cast<float>(std::log(static_cast<double>(x)) / std::log(10.0));
    const float step = std::floor(std::pow(10.0f, std::floor(magnitude) - 1.0f) + 0.5f);
    return ToInt64(std::floor(x / step + 0.5f) * step);
}

int TidyTime(int64_t seconds) {
    seconds = std::min<int64_t>(seconds, std::numeric_limits<int>::max() - HOUR);
    const int64_t step = TimeStep(seconds);
    return static_cast<int>((seconds + step / 2) / step * step);
}

namespace {

/// A value whose exact decimal expansion has at most seven significant digits is that expansion, since rounding it
/// to seven changes nothing. Most values of the records are such (whole counts, positions on a grid of halves and
/// quarters), and this form of them costs a fraction of the rounding below.
std::optional<std::string> ExactForm(float value) {
    // The value is m / 2^k for a whole m, so its decimal expansion is m * 5^k / 10^k.
    constexpr int MOSTHALVINGS = 24;
    double scaled = std::fabs(static_cast<double>(value));
    int halvings = 0;
    while (scaled != std::floor(scaled)) {
        if (++halvings > MOSTHALVINGS) return std::nullopt;
        scaled *= 2;
    }
    if (scaled >= 1e15) return std::nullopt;
    auto digits = static_cast<uint64_t>(scaled);
    for (int i = 0; i < halvings; ++i) {
        if (digits > UINT64_MAX / 5) return std::nullopt;
        digits *= 5;
    }
    uint64_t significant = digits;
    while (significant % 10 == 0) significant /= 10;
    if (significant >= 10'000'000) return std::nullopt;
    std::string text = std::to_string(digits);
    // With the fewest halvings the last digit is a 5, so no zero trails the point.
    if (halvings > 0) {
        const auto point = static_cast<size_t>(halvings);
        if (text.size() <= point) text.insert(0, point - text.size() + 1, '0');
        text.insert(text.size() - point, 1, '.');
    }
    return value < 0.0f ? '-' + text : text;
}

}  // namespace

std::string FormatFloat(float value) {
    if (!std::isfinite(value) || value == 0.0f) return "0";
    if (std::optional<std::string> exact = ExactForm(value)) return std::move(*exact);

    // "d.dddddde+XX" gives the rounded digits and where the point belongs.
    const std::string scientific = fmt::format("{:.{}e}", std::fabs(value), SIGNIFICANT_DIGITS - 1);
    std::string digits = scientific[0] + scientific.substr(2, SIGNIFICANT_DIGITS - 1);
    digits.erase(digits.find_last_not_of('0') + 1);
    const int wholeDigits = ParseInt(scientific.substr(scientific.find('e') + 1)).value_or(0) + 1;

    if (wholeDigits <= 0) {
        digits.insert(0, "0." + std::string(static_cast<size_t>(-wholeDigits), '0'));
    } else if (std::cmp_less(wholeDigits, digits.size())) {
        digits.insert(static_cast<size_t>(wholeDigits), 1, '.');
    } else {
        digits.resize(static_cast<size_t>(wholeDigits), '0');
    }
    return value < 0.0f ? '-' + digits : digits;
}

std::optional<int64_t> ParseInt64(std::string_view text) { return ParseWhole<int64_t>(text); }

std::optional<int> ParseInt(std::string_view text) { return ParseWhole<int>(text); }

std::optional<float> ParseFloat(std::string_view text) {
    const std::optional<float> value = ParseWhole<float>(text, std::chars_format::fixed);
    return value && std::isfinite(*value) ? value : std::nullopt;
}

bool IsNumeric(std::string_view text) {
    if (text.size() > MAX_NUMERIC_LENGTH) return false;
    if (text.size() >= 2 && text.front() == '-') text.remove_prefix(1);
    const size_t point = text.find('.');
    if (point == std::string_view::npos) return AllDigits(text);
    return point > 0 && point + 1 < text.size() && AllDigits(text.substr(0, point)) &&
           AllDigits(text.substr(point + 1));
}

bool IsSimpleNumeric(std::string_view text) { return text.size() <= MAX_NUMERIC_LENGTH && AllDigits(text); }

}  // namespace Rules
