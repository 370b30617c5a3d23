#pragma once

#include "engine/Object.h"
#include "engine/Template.h"

// The bursts of stars and flowers that greet an upgrade or a reward.
namespace Passive {

inline Template daisy;
inline Template upgradeStars;

/// Throws `num` pieces out in a ring, up to `upperRandDist` across the view, from a screen point (counted from the
/// bottom left). With `tilt` they face the camera. A burst is dropped while another is in the air.
void PrettyExplosion(int x, int y, int num, const Template& piece, float scale, float upperRandDist, bool tilt);

/// A burst of stars at an upgraded object, whose level then flashes beside it.
void UpgradeAnim(int numStars, Ref<Object> upgraded);

/// Draws that flash, while it lasts.
void ShowUpgradeFlash();

}  // namespace Passive
