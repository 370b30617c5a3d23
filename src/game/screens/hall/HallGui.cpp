#include "engine/Time.h"
#include "game/battle/Attack.h"
#include "game/battle/Hall.h"
#include "game/core/Sounds.h"
#include "game/screens/hall/HallParts.h"
#include "game/screens/hall/HallWindows.h"
#include "game/tutorial/Hints.h"

using namespace Passive;

namespace Arena {

void HallFrame(Rect rect) {
    Passive::DrawWindow(rect, {.border = SILVERBORDERS, .titleBar = TITLEBARBLACK, .alpha = 0.8f}, HALL_ANCHOR);
}

void CardFrame(Rect rect, Glow glow) {
    Passive::DrawWindow(rect, {.border = SILVERBORDERS, .glow = glow, .alpha = 0.8f}, HALL_ANCHOR);
}

void Veil(Rect rect, float alpha) { Passive::DrawWindow(rect, {.alpha = alpha}, HALL_ANCHOR); }

bool ClickedAway(Rect area) {
    if (!ClickedOutside(area, myOpenWindowTime)) return false;
    if (Objectives::nextButton == NONE) return true;
    myOpenWindowTime = Time::Now() + 0.1f;
    return false;
}

bool CloseButton(Rect plate, Rect area) {
    Picture(plate, "CloseLight");
    return HitButton(area);
}

void InfoButton(float x, int from) {
    const float e = extraButtonWidth;
    Picture({x, 140, 32, 32}, "ButtonInfo");
    if (!HitButton({x - e, 140 - e / 2, 32 + e, 32 + e})) return;
    window = INFO;
    lastWindow = from;
    Sounds::PlaySound(Sounds::INTERACT);
}

void HallGui() {
    if (!interacting) return;
    const ScopedAnchor anchor(HALL_ANCHOR);
    switch (window) {
        case MAIN: DrawMainWindow(); break;
        case AVATAR: DrawAvatarWindow(); break;
        case NEWNAME: DrawNewNameWindow(); break;
        case CHOOSE: DrawChooseWindow(); break;
        case REFRESHTITLE: DrawRefreshTitleWindow(); break;
        case ATTACKED: DrawAttackedWindow(); break;
        case REVENGE: DrawRevengeWindow(); break;
        case INFO: DrawInfoWindow(); break;
        default: break;
    }
}

}  // namespace Arena
