/*
 * Steps one linear congruential state per stream and scales it to the asked range. Integer draws
 * take the floor of a float draw, so either kind uses up one step of its stream. The per-purpose
 * states can be set aside and brought back as a block, which leaves the main and reward states
 * alone.
 */
#include "game/core/Randy.h"

#include <cmath>

namespace Randy {
namespace {

using Detail::DrawFloat;

std::array<int32_t, NUMSEEDS> savedSeeds{};

int DrawInt(int32_t& state, int min, int max) {
    // A plain cast would round towards zero: a draw of -0.5 has to give -1, not 0.
    return static_cast<int>(std::floor(DrawFloat(state, static_cast<float>(min), static_cast<float>(max))));
}

}  // namespace

float RandomFloat(float min, float max) { return DrawFloat(randomSeed, min, max); }

int RandomInt(int min, int max) { return DrawInt(randomSeed, min, max); }

int LessRandomInt(int min, int max, Seed seed) { return DrawInt(seeds[seed], min, max); }

float RewardRandomFloat(float min, float max) { return DrawFloat(rewardSeed, min, max); }

int RewardRandomInt(int min, int max) { return DrawInt(rewardSeed, min, max); }

float RewardSpaceRandomFloat(float min, float max) { return DrawFloat(rewardSpaceSeed, min, max); }

int RewardSpaceRandomInt(int min, int max) { return DrawInt(rewardSpaceSeed, min, max); }

int32_t FirstStateReaching(float min, float max, float value) {
    // A state from a save record may be negative, down to 1 - M; the float never falls as the state rises.
    int32_t low = 1 - Detail::M;
    // One past the largest state, M - 1, so that the bisection ends at M when no state reaches
    // `value`.
    int32_t high = Detail::M;
    while (low < high) {
        const int32_t mid = low + (high - low) / 2;
        if (Detail::Value(mid, min, max) >= value) {
            high = mid;
        } else {
            low = mid + 1;
        }
    }
    return low;
}

void SaveSeeds() { savedSeeds = seeds; }

void LoadSeeds() { seeds = savedSeeds; }

}  // namespace Randy

void Passive::ResetSeeds() {
    Randy::randomSeed = 0;
    Randy::seeds.fill(0);
}
