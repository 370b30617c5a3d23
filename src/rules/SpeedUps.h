#pragma once

#include <array>

#include "rules/None.h"

namespace Rules {

/// The lengths of the speed-up items. A kind's position here is its index in requests and records.
inline constexpr std::array SPEEDUPMINUTES{15, 30, 60, 180, 360, 720, 1440};
inline constexpr int NUMSPEEDUPS = static_cast<int>(SPEEDUPMINUTES.size());

/// The kind that lasts `minutes`, or NONE.
constexpr int SpeedUpIndex(int minutes) {
    for (int kind = 0; kind < NUMSPEEDUPS; ++kind) {
        if (SPEEDUPMINUTES[kind] == minutes) return kind;
    }
    return NONE;
}

}  // namespace Rules
