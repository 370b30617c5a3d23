#pragma once

#include "engine/Math.h"
#include "engine/Object.h"
#include "rules/None.h"

// What is drawn over the objects of a base.
namespace Passive {

/// The upgrade that the server was last asked for. Its reply acts on this, as the selection may have moved on.
struct PendingUpgrade {
    Ref<Object> object;
    int type = NONE;
    int version = 0;  ///< The level being bought.
};
inline PendingUpgrade pendingUpgrade;

/// The "Upgrade" button over the selected object, in screen pixels, for arrows to point at.
inline Rect upgradeButton{};

/// The selected object's name, stars and "Upgrade" button, or the panel which that button opens.
void ShowSelectedTurret();

/// Asks the server for the money of an upgrade, remembering what it is for: whatever is selected when the answer
/// comes, the answer goes to this object.
void SendUpgrade(PendingUpgrade target);

/// The server has taken the money for `pendingUpgrade`: upgrades that object and celebrates. The panel closes and the
/// selection ends if they are still that object's.
void CompleteUpgrade();

/// The icon and level of each wall defence, and its strength for a while after a press.
void ShowDefenceInfo();

}  // namespace Passive
