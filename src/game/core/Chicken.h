#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Template.h"
#include "rules/None.h"

namespace Passive {

inline Ref<Object> chicken;
inline Vec3 chickenPos{0.0f};      ///< Where she stands as far as the rules go, even while she lies knocked out.
inline bool chickenMoved = false;  ///< A walk has ended since the last sync.

/// Stands her at `position` at once, with nowhere to walk to.
void PlaceChicken(Vec3 position);

inline float reviveTimer = NONE;  ///< When the knocked-out chicken recovers.
inline Template aDizzyObject;
inline Ref<Object> dizzyObject;   ///< The stars round her head; they exist exactly while she lies there.
inline Vec3 oldChickenPos{0.0f};  ///< Where she will get up.

// The viewpoint of the revive window.
inline Ref<Object> reviveFlyLoc;
inline Ref<Object> reviveFlyLookAt;

/// Tips her over while the revive timer runs, and stands her up when it ends.
void ReviveUpdate();
/// Puts the knocked-out chicken back on her feet.
void ResetChicken();

void ResetChickenState();

}  // namespace Passive

/// Walks the chicken to where the player has sent her.
class cursor : public Component {
  public:
    static constexpr const char* IDLECLIP = "Hi-Idle";
    static constexpr const char* RUNCLIP = "Hi-Run";

    static inline Vec3 target{0.0f};
    static inline bool arrived = false;  ///< Clear it to set her off.
    static inline Ref<Object> shadow;

    static void WalkTo(Vec3 point);

    void Start() override;
    void LateUpdate() override;

  private:
    void Walk();

    bool idleToggle_ = false;  ///< She has arrived, and the idle clip is still to be started.
};
