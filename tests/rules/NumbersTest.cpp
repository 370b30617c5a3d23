// The one form of a number in every record, whatever the value and however it is reached.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include "rules/Numbers.h"

namespace Rules {
namespace {

/// The same form from the C library's own rounding: seven significant digits, then no exponent and no trailing zeros.
std::string Expected(float value) {
    if (!std::isfinite(value) || value == 0.0f) return "0";
    char scientific[32];
    std::snprintf(scientific, sizeof(scientific), "%.6e", static_cast<double>(std::fabs(value)));
    std::string digits = std::string(1, scientific[0]) + std::string(scientific + 2, 6);
    digits.erase(digits.find_last_not_of('0') + 1);
    const int whole = std::atoi(std::strchr(scientific, 'e') + 1) + 1;
    if (whole <= 0) {
        digits.insert(0, "0." + std::string(static_cast<size_t>(-whole), '0'));
    } else if (static_cast<size_t>(whole) < digits.size()) {
        digits.insert(static_cast<size_t>(whole), 1, '.');
    } else {
        digits.resize(static_cast<size_t>(whole), '0');
    }
    return value < 0.0f ? '-' + digits : digits;
}

TEST(NumbersTest, FloatsPrintWithSevenSignificantDigitsAndNoExponent) {
    const std::pair<float, std::string_view> cases[] = {
        {0.0f, "0"},
        {-0.0f, "0"},
        {14.0f, "14"},
        {-30.25f, "-30.25"},
        {0.1f, "0.1"},
        {1.0f / 3, "0.3333333"},
        {2.5e-5f, "0.000025"},
        {16777216.0f, "16777220"},
        {1234567.5f, "1234568"},
        {0.0009765625f, "0.0009765625"},
        {1e10f, "10000000000"},
        {-7.125f, "-7.125"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(FormatFloat(value), text) << value;
}

TEST(NumbersTest, EveryKindOfFloatPrintsAsTheLibraryRoundsIt) {
    // Positions on the map's grid, whole numbers, binary fractions of every size, and any pattern of bits.
    std::mt19937 random(7);
    std::uniform_int_distribution<uint32_t> bits;
    for (int i = 0; i < 200'000; ++i) {
        float value = 0.0f;
        switch (i % 4) {
            case 0: value = static_cast<float>(static_cast<int>(bits(random) % 4'000'000) - 2'000'000) / 64.0f; break;
            case 1: value = static_cast<float>(static_cast<int>(bits(random) % 40'000'000) - 20'000'000); break;
            case 2: value = std::ldexp(static_cast<float>(bits(random) % 100'000), -static_cast<int>(i % 40)); break;
            default: {
                const uint32_t pattern = bits(random);
                std::memcpy(&value, &pattern, sizeof(value));
            }
        }
        ASSERT_EQ(FormatFloat(value), Expected(value)) << std::hexfloat << value;
    }
}

}  // namespace
}  // namespace Rules
