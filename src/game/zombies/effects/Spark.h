#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Template.h"

/// The flash of a hit. It swells, shrinks and waits in a pool for the next one.
class Spark : public Component {
  public:
    void Restart();
    void Update() override;

  private:
    void Show(bool shown);

    float growingTime_ = 0;
    float destroyTime_ = 0;
};

namespace Passive {

/// Sparks wait in a pool of this many for their next hit.
inline constexpr int NUMSPARKS = 999;

inline Template aSpark;

/// Shows a spark, and returns its object for the caller to adjust.
Object& SpawnSpark(Vec3 posn);

}  // namespace Passive
