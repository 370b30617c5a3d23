#pragma once

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "game/zombies/Zombie.h"

namespace Passive {

/// Turret slots that `nextDistChecks` has room for.
inline constexpr int MAXTURRETS = 80;

}  // namespace Passive

/// For each turret slot and live zombie, the time up to which that turret leaves the zombie alone because it cannot
/// have walked into range yet. A slot's times lie side by side in list order, and the slot knows the earliest of
/// them, so a turret with nothing due pays for one comparison and never touches a zombie.
///
/// How a turret uses it, on the simulation clock:
///
///     nextDistChecks.ResetSlot(mySlot);                    // in MyStart, and whenever the turret is moved
///     nextDistChecks.Scan(mySlot, theTime, [&](Zombie& zombie, float& nextCheck) {
///         if (zombie.justSpawned) return;                  // stays due: looked at again next tick
///         const float gap = GroundDistance(zombie.myPosition, myPosition) - range;
///         if (gap > 0) nextCheck = theTime + gap / Zombie::MaxSpeed();  // cannot be here sooner
///         else ...                                                       // in range: a candidate; stays due
///     });
///
/// The zombies keep the times true themselves: a new life, a throw and a landing make every turret look again
/// (`ResetZombie`), and the live list's swap-remove carries the times of the entry that it moves (`MoveZombie`).
/// Times are absolute, so a turret that has been idle for hours still wakes on the first zombie that is due.
class DistChecks {
  public:
    /// The time of a zombie that is of no interest for the rest of its life.
    static constexpr float NEVER = std::numeric_limits<float>::infinity();
    /// The time of a zombie that is of no interest until it sets out for the wall again (`SetOutForWall`). No time
    /// worked out from a distance and a speed comes near it.
    static constexpr float UNTILWALKING = std::numeric_limits<float>::max();

    /// Calls `visit(Zombie&, float& nextCheck)`, in list order, for every zombie whose time in `slot` lies before
    /// `now`. The visitor may set a new time or leave the zombie due; it must neither spawn nor kill.
    template <class Visitor>
    void Scan(int slot, float now, Visitor visit) {
        if (now <= earliest_[slot]) return;
        float* times = times_[slot].data();
        float earliest = NEVER;
        for (int i = 0; i < Zombie::numZombies; ++i) {
            if (now > times[i]) {
                visit(*Zombie::spawnedZombieScripts[i], times[i]);
                // A zombie that stands still on the very edge of the range gives 0 / 0, and stays due.
                if (times[i] != times[i]) times[i] = -NEVER;
            }
            earliest = std::min(earliest, times[i]);
        }
        earliest_[slot] = earliest;
    }

    /// Whether a scan of `slot` at `now` would look at no zombie. Always false without a slot.
    bool NoneDue(int slot, float now) const { return slot >= 0 && now <= earliest_[slot]; }
    /// Up to when a scan of `slot` would look at no zombie. Only a scan of the slot puts it later; whether anything
    /// else has made a zombie due sooner since the last call, as a fresh table has, `TakeLowered` says.
    float Earliest(int slot) const { return earliest_[slot]; }
    bool TakeLowered() { return std::exchange(lowered_, false); }

    /// Makes one turret look at every zombie again: it is new, or has been moved.
    void ResetSlot(int slot);

    /// Makes every turret look at the zombie with this index again: it is new, or has been thrown.
    void ResetZombie(int index);

    /// The zombie with this index has set out for the wall: the turrets that were waiting for that look at it again.
    void SetOutForWall(int index);

    /// Follows the live list when it moves its last entry into a hole.
    void MoveZombie(int from, int to);

    /// The time of one zombie in one slot; for tests and the debug read-out.
    float At(int slot, int index) const;

  private:
    std::array<std::array<float, Zombie::MAXZOMBIES>, Passive::MAXTURRETS> times_{};
    std::array<float, Passive::MAXTURRETS> earliest_{};  ///< Never later than any live time of the slot.
    int usedSlots_ = 0;                                  ///< No slot from here on has been handed out yet.
    bool lowered_ = true;
};

inline DistChecks nextDistChecks;
