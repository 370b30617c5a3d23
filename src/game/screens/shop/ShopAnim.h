#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

/// The shop's live preview of the selected item, on a stage of its own.
class ShopAnim : public Component {
  public:
    /// Tears the stage down, with its zombies and shots, and gives the turret numbers back.
    void DestroyMe();
};

namespace Passive {

inline Ref<ShopAnim> shopAnim;  ///< the preview while the shop is open

}  // namespace Passive
