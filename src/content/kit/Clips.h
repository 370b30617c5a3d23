// Small helpers for writing keyframed clips as readable tables.
#pragma once

#include <initializer_list>
#include <string>

#include "engine/Animator.h"

namespace Kit {

/// A pose at a moment of the clip (0..1 of its length).
struct Key {
    float at = 0;
    Vec3 turn;
    Vec3 move;
    Vec3 scale{1, 1, 1};
};

Clip::Track Track(std::string bone, std::initializer_list<Key> keys, bool eased = true);

/// A steady sway: the pose swings by the amplitudes either side of its centre, `beats` times a clip, starting
/// `phase` (0..1) of a beat in. Its last key repeats its first, so a loop has no seam.
struct Wave {
    Vec3 turn;
    Vec3 move;
    Vec3 turnCentre;
    Vec3 moveCentre;
    int beats = 1;
    float phase = 0;
    /// Moves only on the upper half of the swing: hops and bounces rather than sways.
    bool bounces = false;
};
Clip::Track Waving(std::string bone, const Wave& wave);

Clip MakeClip(std::string name, float seconds, bool loops, std::initializer_list<Clip::Track> tracks);

}  // namespace Kit
