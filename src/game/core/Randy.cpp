#include "game/core/Randy.h"

#include <cmath>

namespace Randy {
namespace {

// A linear congruential generator with the full period M.
constexpr uint32_t A = 8121;
constexpr uint32_t C = 28411;
constexpr int32_t M = 134456;

std::array<int32_t, NUMSEEDS> savedSeeds{};

float DrawFloat(int32_t& state, float min, float max) {
    // A state from a save record can be anything, so the step wraps at 32 bits.
    state = static_cast<int32_t>(A * static_cast<uint32_t>(state) + C) % M;
    return (max - min) * static_cast<float>(state) / static_cast<float>(M) + min;
}

int DrawInt(int32_t& state, int min, int max) {
    return static_cast<int>(std::floor(DrawFloat(state, static_cast<float>(min), static_cast<float>(max))));
}

}  // namespace

float RandomFloat(float min, float max) { return DrawFloat(randomSeed, min, max); }

int RandomInt(int min, int max) { return DrawInt(randomSeed, min, max); }

float LessRandomFloat(float min, float max, Seed seed) { return DrawFloat(seeds[seed], min, max); }

int LessRandomInt(int min, int max, Seed seed) { return DrawInt(seeds[seed], min, max); }

float RewardRandomFloat(float min, float max) { return DrawFloat(rewardSeed, min, max); }

int RewardRandomInt(int min, int max) { return DrawInt(rewardSeed, min, max); }

float RewardSpaceRandomFloat(float min, float max) { return DrawFloat(rewardSpaceSeed, min, max); }

int RewardSpaceRandomInt(int min, int max) { return DrawInt(rewardSpaceSeed, min, max); }

void SaveSeeds() { savedSeeds = seeds; }

void LoadSeeds() { seeds = savedSeeds; }

}  // namespace Randy

void Passive::ResetSeeds() {
    Randy::randomSeed = 0;
    Randy::seeds.fill(0);
}
