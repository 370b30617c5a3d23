#pragma once

// What the end of a battle sets for the hall's windows, declared here until those are built beside it.
namespace Arena {

inline float rankAnimStart = 0;  ///< When the hall's rank-up flourish began.

}  // namespace Arena
