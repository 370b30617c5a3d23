/*
 * Draws random numbers from one shared generator, which seeds itself from the system until Seed
 * fixes the sequence.
 */
#include "engine/Chance.h"

#include <random>

namespace {

std::mt19937& Engine() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

}  // namespace

float Chance::Float(float min, float max) {
    if (!(max > min)) return min;
    return std::uniform_real_distribution<float>(min, max)(Engine());
}

int Chance::Int(int min, int max) {
    if (max <= min) return min;
    // The standard distribution includes its upper bound.
    return std::uniform_int_distribution<int>(min, max - 1)(Engine());
}

void Chance::Seed(uint32_t seed) { Engine().seed(seed); }
