#pragma once

#include <array>

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Template.h"
#include "rules/Ids.h"
#include "rules/None.h"

/// The shop's live preview of the selected item, on a stage of its own.
class ShopAnim : public Component {
  public:
    /// Where every stage stands, far outside the base.
    static constexpr Vec3 STAGEPOSITION{500, 3, 500};

    static inline int myType = NONE;  ///< the object type that the stage shows; kept across the stage's restarts

    float loopDuration = 8;  ///< of one showing, set by the stage
    Ref<Object> theObject;   ///< what is on show
    bool rotating = false;   ///< it turns slowly on the spot
    float rotSpeed = 1;

    void Start() override;
    void Update() override;

    /// Tears the stage down, with its zombies and shots, and gives the turret numbers back.
    void DestroyMe();

  private:
    float startTime_ = 0;
    int numTurrets_ = 0;
};

namespace Passive {

inline Ref<ShopAnim> shopAnim;                          ///< the preview while the shop is open
inline Ref<Camera> shopCam;                             ///< the preview's camera
inline std::array<Template, NUMOBJECTTYPES> shopAnims;  ///< the stage of each object type, from the scene

/// Puts up the stage of an object type and makes it the shop's preview. Nothing when the scene has no such stage.
void CreateShopAnim(int type);

}  // namespace Passive
