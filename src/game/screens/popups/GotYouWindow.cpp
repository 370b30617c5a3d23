// The zombies have caught the chicken: the screen darkens, blood runs down from the top and rises from the bottom,
// and "Continue!" brings the base back.
#include <algorithm>

#include "engine/Time.h"
#include "game/core/NewEnemy.h"
#include "game/persistence/Revive.h"
#include "game/screens/popups/DangerPopups.h"
#include "game/ui/Animations.h"
#include "game/ui/Kit.h"
#include "game/zombies/Capture.h"
#include "rules/Numbers.h"

namespace Passive {
namespace {

/// How far the blood has run, 0 at the capture and 1 once it has fallen.
float BloodFallen() { return std::min((BLOODFALLSPEED - (bloodEndTime - Time::Now())) / BLOODFALLSPEED, 1.0f); }

void DrawBlood() {
    const ScopedAnchor stretched(STRETCHED);
    const float f = BloodFallen();
    const auto h = static_cast<float>(Rules::RoundToInt(f * 514));
    Picture({80, h - 574, 106, 514}, "BloodStreak");
    Picture({870, h - 514, 106, 514}, "BloodStreak");
    const auto g = static_cast<float>(Rules::RoundToInt(f * 40));
    Picture({0, 600 - g, 1024, 40}, "BloodBorder");
}

}  // namespace

void DrawGotYouWindow() {
    if (showingNewEnemy) RemoveNewEnemy();
    {
        const ScopedTint fade(gotYouAlpha);
        Picture({0, 0, 1024, 600}, fadeColour, STRETCHED);
        Picture({256, 140, 512, 260}, "BloodBox");
        Picture({230, 130, 560, 318}, "Victory");
        DrawBlood();
        Label({0, 60, 1024, 40}, "Zombies got you!", "Font_KilledBig");
        Label({0, 450, 1024, 40}, "Game Auto-Paused!", "Font_KilledSmall");
        Label({460, 500, 110, 40}, "Continue!", "ButtonGreen");
    }
    if (HitButton({440, 480, 150, 80})) {
        gotYouAlpha = 1;
        Revive();
    }
}

}  // namespace Passive
