#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

/// The flash of a blast: the children of its object grow, fade in and out, and go.
class Explosion : public Component {
  public:
    void Init() override;
    void Update() override;

  private:
    struct Bit {
        Ref<Object> object;
        float decayTime;
        float growthSpeed;
    };

    std::vector<Bit> bits_;
};

/// A dead zombie's parts, the children of its object, flying up and falling.
class ZombieExplosion : public Component {
  public:
    /// How many of these effects are playing: each counts from its start until its object goes, however it goes.
    static inline int totalBits = 0;

    ZombieExplosion() = default;
    ~ZombieExplosion() override;

    void Init() override;
    void Update() override;

  private:
    std::vector<Vec3> bitTargets_;  ///< Each part's velocity.
    float endTime_ = 0;
    bool playing_ = false;
};
