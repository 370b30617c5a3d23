#pragma once

#include <cstdint>

/// Randomness for what need not repeat. Nothing that decides an outcome may use it.
namespace Chance {

float Float(float min, float max);
/// From min up to, but not including, max.
int Int(int min, int max);
/// Makes a scripted run repeat exactly.
void Seed(uint32_t seed);

}  // namespace Chance
