#pragma once

#include <array>
#include <cstdint>

/// The only source of chance that may affect an outcome. The same draws in the same order give the same values, bit
/// for bit, which is what lets a catch-up, a replay or the check of an attack repeat a run.
///
/// Float draws lie in [min, max); integer draws are their floor, so `max` never comes up.
namespace Randy {

/// Each purpose has a stream of its own, so that an extra draw for one cannot disturb the others.
enum Seed : int {
    SEED_ZOMBIE,
    SEED_SPAWNOFFSET,
    SEED_ZOMBIEBITS,
    SEED_DOGSPAWN,
    SEED_BUNCHSPAWN,
    SEED_SPAWNLOC,
    SEED_CATAPULT,
    SEED_EXPLOSION,
    SEED_KNIGHTSPAWN,
    SEED_SMOKE,
    SEED_SPAWNDOG,
    SEED_SPAWNBLOOD,
    SEED_SPAWNLADDER,
    SEED_SHAMANLOC,
    NUMSEEDS,
};

inline int32_t randomSeed = 0;
inline std::array<int32_t, NUMSEEDS> seeds{};
// Saved with the base, so that the run of presents carries on across sessions.
inline int32_t rewardSeed = 0;
inline int32_t rewardSpaceSeed = 0;

/// The main stream, for everything without a purpose of its own.
float RandomFloat(float min, float max);
int RandomInt(int min, int max);

namespace Detail {

// A linear congruential generator with the full period M.
inline constexpr uint32_t A = 8121;
inline constexpr uint32_t C = 28411;
inline constexpr int32_t M = 134456;

/// In the header, as the per-purpose streams are drawn for every zombie in every tick.
inline int32_t Advance(int32_t& state) {
    // A state from a save record can be anything, so the step wraps at 32 bits.
    state = static_cast<int32_t>(A * static_cast<uint32_t>(state) + C) % M;
    return state;
}
/// The float that a state gives in [min, max). It never falls as the state rises.
inline float Value(int32_t state, float min, float max) {
    return (max - min) * static_cast<float>(state) / static_cast<float>(M) + min;
}
inline float DrawFloat(int32_t& state, float min, float max) { return Value(Advance(state), min, max); }

}  // namespace Detail

inline float LessRandomFloat(float min, float max, Seed seed) { return Detail::DrawFloat(seeds[seed], min, max); }
/// The same draw as `LessRandomFloat`, as the state that it leaves, for a caller that only compares the float with a
/// fixed value: `FirstStateReaching` turns that value into a state.
inline int32_t LessRandomState(Seed seed) { return Detail::Advance(seeds[seed]); }
/// The least state whose float in [min, max) is `value` or more; one past every state when none is. A state below it
/// gives a float below `value`, and one at or above it a float that is not, bit for bit as the float itself.
int32_t FirstStateReaching(float min, float max, float value);
int LessRandomInt(int min, int max, Seed seed);

/// A present's value, and the time to the next one.
float RewardRandomFloat(float min, float max);
int RewardRandomInt(int min, int max);

/// Which kind of reward a present holds.
float RewardSpaceRandomFloat(float min, float max);
int RewardSpaceRandomInt(int min, int max);

/// Puts the own base's per-purpose streams aside during an attack, and brings them back.
void SaveSeeds();
void LoadSeeds();

}  // namespace Randy

namespace Passive {

/// Restarts the main and per-purpose streams, so that the run that follows is always the same.
void ResetSeeds();

}  // namespace Passive
