#pragma once

#include <array>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "rules/None.h"

/// A cloud that hides zombies, made of the children of its object: five puffs at least, the first in the middle. It
/// grows, hovers, flinches when it stops a shot, and at last disperses and removes itself.
class Smoke : public Component {
  public:
    static constexpr float SMOKEDURATION = 37;

    void Init() override;
    void Update() override;

    /// Skips the growing, for a cloud that has only so many seconds left.
    void HoverFor(float seconds);

    int myIndex = 0;  ///< Its entry in the table of clouds.

  private:
    enum State { GROWING, HOVERING, DISPERSING };

    struct Puff {
        Ref<Object> object;
        Vec3 initLoc;
        Vec3 initScale;
    };

    void Grow();
    void Hover();
    bool Flinch();
    void Disperse();
    void ScalePuffs(float factor) const;

    static inline float animEnds_ = NONE;  ///< The end of the flinch; only one cloud flinches at a time.

    std::vector<Puff> puffs_;
    State state_ = GROWING;
    float changeTime_ = 0;
    bool bounceBack_ = false;  ///< The puffs are on their way back to their own size.
};

/// Chimney smoke: the three children of its object rise, swell and fade in turn.
class Smoker : public Component {
  public:
    void Init() override;
    void Update() override;

  private:
    std::array<float, 3> bitTimes_{};  ///< When each puff starts again.
    Vec3 startScale_;
};
