#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

/// Marks a building that opens a window when it is tapped. The tap sets `interacting`, the building notices in its
/// next update, and it clears the flag when it closes the window.
class Interactable : public Component {
  public:
    bool interacting = false;
    bool flyToObject = false;  ///< opening also flies the camera to `flyLoc`, looking at `flyLookAt`
    Ref<Object> flyLoc;
    Ref<Object> flyLookAt;
};
