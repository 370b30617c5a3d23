#pragma once

#include <array>
#include <string_view>

namespace Arena {

/// The practice bases that a new player fights first, in order, as "reject1" to "reject5" of rank 0.
inline constexpr int NUMREJECTS = 5;

/// By the number in the name; entry 0 is never used.
extern const std::array<std::string_view, NUMREJECTS + 1> rejectData;

}  // namespace Arena
