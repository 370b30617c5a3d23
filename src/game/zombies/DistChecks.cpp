#include "game/zombies/DistChecks.h"

void DistChecks::ResetSlot(int slot) {
    times_[slot].fill(0);
    earliest_[slot] = 0;
}

void DistChecks::ResetZombie(int index) {
    for (int slot = 0; slot < Passive::MAXTURRETS; ++slot) {
        times_[slot][index] = 0;
        earliest_[slot] = std::min(earliest_[slot], 0.0f);
    }
}

void DistChecks::MoveZombie(int from, int to) {
    // The slot's earliest time stays a lower bound: the moved time was already counted in it.
    for (int slot = 0; slot < Passive::MAXTURRETS; ++slot) times_[slot][to] = times_[slot][from];
}

float DistChecks::At(int slot, int index) const { return times_[slot][index]; }
