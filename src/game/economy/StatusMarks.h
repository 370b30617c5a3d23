#pragma once

#include <deque>

#include "engine/Template.h"

namespace Passive {

inline Template aHalo;  ///< stands over a building whose work is ready to collect
inline Template aZed;   ///< one sleep mark

/// Puts a halo on a building, as a part of it.
Object& RaiseHalo(Object& building);

}  // namespace Passive

/// The Zs that rise from an idle building, as parts of it.
class SleepMarks {
  public:
    /// Marks appear at `offset` from the building, and vanish at the height `ceiling`.
    SleepMarks(Vec3 offset, float ceiling) : offset_(offset), ceiling_(ceiling) {}

    /// Once a frame while the building sleeps.
    void Update(Object& building);
    void Clear();

  private:
    Vec3 offset_;
    float ceiling_;
    float zzzSpawnTime_ = 0;
    std::deque<Ref<Object>> myZeds_;
};
