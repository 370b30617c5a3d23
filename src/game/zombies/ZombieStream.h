#pragma once

#include <array>

#include "engine/Math.h"
#include "engine/Template.h"

/// An attacker's stream: one ordinary zombie from a point of the map's edge every few seconds, to the battle's end.
class ZombieStream {
  public:
    ZombieStream() = default;
    ZombieStream(Vec3 touched, int skillLevel) : myLoc_(touched), skillLevel_(skillLevel) {}

    /// Finds the edge point and the interval, and shows the way with arrows.
    void MyStart();
    void MyUpdate();

    bool initialized = false;

    Vec3 SpawnPos() const { return spawnPos_; }
    float Interval() const { return interval_; }

  private:
    Vec3 myLoc_;
    int skillLevel_ = 1;
    Vec3 spawnPos_;
    float interval_ = 0;
    float spawnTimer_ = 0;
};

namespace Passive {

inline constexpr int MAXSTREAMS = 99;

inline int numStreams = 0;  ///< Setting it to 0 ends them all.
inline std::array<ZombieStream, MAXSTREAMS> zombieStreams;
inline Template aFloorArrow;

/// Opens a stream at the edge of the map behind a touched point. Null when there are too many.
ZombieStream* AddZombieStream(Vec3 touched, int skillLevel);

/// One tick of every stream, starting those that are new.
void ZombieStreamsUpdate();

}  // namespace Passive
