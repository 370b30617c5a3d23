// A fingerprint of everything in the simulation that can change how a fight ends: every zombie's life, every
// turret's aim, load and timers, the walls and their defences, the waves, the clouds, throws and boosts, the random
// streams, the balances and the clock. Two runs that print alike went the same way, bit for bit.
//
// What only saves work (the turrets' distance checks, a remembered heading, the last distance worked out) is left
// out, so that a cheaper way to the same game prints the same.
#pragma once

#include <cstdint>

/// 64 bits of FNV-1a over values fed one by one; floats by their bits.
class WorldHasher {
  public:
    void Add(uint64_t value);
    void Add(int64_t value) { Add(static_cast<uint64_t>(value)); }
    void Add(int value) { Add(static_cast<uint64_t>(static_cast<int64_t>(value))); }
    void Add(bool value) { Add(static_cast<uint64_t>(value)); }
    void Add(float value);

    uint64_t Value() const { return hash_; }

  private:
    uint64_t hash_ = 14695981039346656037ull;
};

/// The whole simulation as it stands.
uint64_t WorldPrint();

/// What moves every step: the zombies' positions and health and the turrets' aims. Cheap enough to take after each
/// step, so that a difference that comes and goes between two fingerprints still shows.
void AddMotion(WorldHasher& hasher);
