#pragma once

#include <algorithm>
#include <array>
#include <limits>

#include "game/zombies/Zombie.h"

namespace Passive {

/// Turret slots that `nextDistChecks` has room for.
inline constexpr int MAXTURRETS = 80;

}  // namespace Passive

/// For each turret slot and live zombie, the time up to which that turret leaves the zombie alone because it cannot
/// have walked into range yet. A slot's times lie side by side in list order, and the slot knows the earliest of
/// them, so a turret with nothing due pays for one comparison and never touches a zombie.
class DistChecks {
  public:
    /// The time of a zombie that is of no interest for the rest of its life.
    static constexpr float NEVER = std::numeric_limits<float>::infinity();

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

    /// Makes one turret look at every zombie again: it is new, or has been moved.
    void ResetSlot(int slot);

    /// Makes every turret look at the zombie with this index again: it is new, or has been thrown.
    void ResetZombie(int index);

    /// Follows the live list when it moves its last entry into a hole.
    void MoveZombie(int from, int to);

  private:
    std::array<std::array<float, Zombie::MAXZOMBIES>, Passive::MAXTURRETS> times_{};
    std::array<float, Passive::MAXTURRETS> earliest_{};  ///< Never later than any live time of the slot.
};

inline DistChecks nextDistChecks;
