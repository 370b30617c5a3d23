// The two timed screen effects: the gem bar's flashing and the full-screen fade.
#include "game/ui/Animations.h"

namespace Passive {
namespace {

constexpr int GEMFLASHES = 22;
constexpr float GEMFLASHTIME = 0.15f;
constexpr int FADESTEPS = 20;

}  // namespace

Routine GemFlash() {
    for (int i = 0; i < GEMFLASHES; ++i) {
        gemFlash = !gemFlash;
        co_yield Seconds(GEMFLASHTIME);
    }
    gemFlash = false;
}

Routine FadeScreen(std::string theColour, bool darken, float seconds) {
    fadeColour = theColour;
    fadeAlpha = darken ? 0.0f : 1.0f;
    const float step = (darken ? 1.0f : -1.0f) / FADESTEPS;
    const float wait = seconds / FADESTEPS;
    for (int i = 0; i < FADESTEPS; ++i) {
        fadeAlpha += step;
        co_yield Seconds(wait);
    }
    // A darkened screen stays covered until something lightens it.
    if (darken) {
        fadeAlpha = 1.0f;
    } else {
        fadeAlpha = 0.0f;
        fadeColour.clear();
    }
}

}  // namespace Passive
