#include "game/zombies/DistChecks.h"

void DistChecks::ResetSlot(int slot) {
    times_[slot].fill(0);
    earliest_[slot] = 0;
    lowered_ = true;
    usedSlots_ = std::max(usedSlots_, slot + 1);
}

void DistChecks::ResetZombie(int index) {
    // A slot is reset whole when it is handed out, so those not handed out yet can be left alone.
    for (int slot = 0; slot < usedSlots_; ++slot) {
        times_[slot][index] = 0;
        earliest_[slot] = std::min(earliest_[slot], 0.0f);
    }
    lowered_ = true;
}

void DistChecks::SetOutForWall(int index) {
    for (int slot = 0; slot < usedSlots_; ++slot) {
        if (times_[slot][index] != UNTILWALKING) continue;
        times_[slot][index] = -NEVER;
        earliest_[slot] = -NEVER;
        lowered_ = true;
    }
}

void DistChecks::MoveZombie(int from, int to) {
    // The slot's earliest time stays a lower bound: the moved time was already counted in it.
    for (int slot = 0; slot < usedSlots_; ++slot) times_[slot][to] = times_[slot][from];
}

float DistChecks::At(int slot, int index) const { return times_[slot][index]; }
