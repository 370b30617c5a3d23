#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

/// Rounding, conversion and the text form of numbers. The game and the server must agree on all of these to the last
/// digit, so none depends on the locale or on anything wider than a float.
namespace Rules {

/// Truncates toward zero. Values beyond the type's range saturate, and NaN gives 0.
template <std::signed_integral Int>
constexpr Int Saturate(float value) {
    constexpr Int LOWEST = std::numeric_limits<Int>::min();
    constexpr float LIMIT = -static_cast<float>(LOWEST);
    if (value >= LIMIT) return std::numeric_limits<Int>::max();
    if (value > -LIMIT) return static_cast<Int>(value);
    return value < 0.0f ? LOWEST : 0;
}

constexpr int ToInt(float value) { return Saturate<int>(value); }
constexpr int64_t ToInt64(float value) { return Saturate<int64_t>(value); }

/// The nearest whole number; halves go to the even one.
inline float Round(float value) { return std::rint(value); }

inline int RoundToInt(float value) { return ToInt(Round(value)); }
inline int64_t RoundToInt64(float value) { return ToInt64(Round(value)); }
inline int CeilToInt(float value) { return ToInt(std::ceil(value)); }

/// Rounds half to even at 1 / `perUnit`: RoundTo(x, 10) keeps one decimal, RoundTo(x, 100) two.
inline float RoundTo(float value, float perUnit) { return Round(value * perUnit) / perUnit; }

/// The quotient, rounded half to even. The divisor is not 0.
inline int64_t Div(float i, float j) { return RoundToInt64(i / j); }

/// Rounds a price to two significant digits, halves upward. Anything below 100 is left as it is.
int64_t TidyNumber(int64_t num);

/// Rounds a duration to what reads well: minutes, then 10 minutes from one hour, 30 from two and hours from three.
int TidyTime(int64_t seconds);

/// At most 7 significant digits, with no exponent, trailing zeros or "-0". What is not finite prints as "0".
std::string FormatFloat(float value);

/// The whole text as an optional sign and decimal digits; nothing if it is anything else or does not fit.
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<int> ParseInt(std::string_view text);

/// The whole text as an optional sign and digits with at most one point. Exponents, "inf" and "nan" are refused.
std::optional<float> ParseFloat(std::string_view text);

/// At most 9 characters: digits, perhaps after a "-", with at most one point between two of them. True when empty.
bool IsNumeric(std::string_view text);

/// At most 9 characters, all digits. True when empty.
bool IsSimpleNumeric(std::string_view text);

}  // namespace Rules
