/*
 * Draws the battle hall's current window and supplies the frames and buttons its windows share.
 * BattleHall::DrawWindow picks one drawing function by the hall's window value, and that function
 * moves on by writing a new value. ClickedAway and InfoButton change the hall too.
 */
#include "engine/Time.h"
#include "game/battle/Attack.h"
#include "game/battle/Hall.h"
#include "game/battle/Opponents.h"
#include "game/core/Sounds.h"
#include "game/screens/hall/HallParts.h"
#include "game/tutorial/Hints.h"

using namespace Passive;

namespace Arena {

void HallFrame(Rect rect) {
    Passive::DrawWindow(rect, {.border = SILVERBORDERS, .titleBar = TITLEBARBLACK, .alpha = 0.8f}, HALL_ANCHOR);
}

void CardFrame(Rect rect, Glow glow) {
    Passive::DrawWindow(rect, {.border = SILVERBORDERS, .glow = glow, .alpha = 0.8f}, HALL_ANCHOR);
}

Rect FlyingCard(Rect card, float u) {
    const float a = u / ANIMTIME;
    // The size must grow first, since the x step uses the new width: at ANIMTIME the card is
    // centred on 512 wherever it began. At u = 1 a card 160 wide is 320 wide and heads for x =
    // 352.
    card.width *= u + 1;
    card.height *= u + 1;
    card.x += (512 - card.width / 2 - card.x) * a;
    card.y -= 200 * a;
    return card;
}

void Veil(Rect rect, float alpha) { Passive::DrawWindow(rect, {.alpha = alpha}, HALL_ANCHOR); }

bool ClickedAway(BattleHall& hall, Rect area) {
    if (!ClickedOutside(area, hall.myOpenWindowTime)) return false;
    // The frame check keeps the tap that pressed "Next" from closing the window as well.
    if (Objectives::nextButton == NONE && Objectives::nextPressedFrame != Time::Frame()) return true;
    hall.myOpenWindowTime = Time::Now() + 0.1f;
    return false;
}

bool CloseButton(Rect plate, Rect area) {
    Picture(plate, "CloseLight");
    return HitButton(area);
}

void InfoButton(BattleHall& hall, float x, int from) {
    const float e = extraButtonWidth;
    Picture({x, 140, 32, 32}, "ButtonInfo");
    if (!HitButton({x - e, 140 - e / 2, 32 + e, 32 + e})) return;
    hall.window = INFO;
    hall.lastWindow = from;
    Sounds::PlaySound(Sounds::INTERACT);
}

}  // namespace Arena

void BattleHall::DrawWindow() {
    using namespace Arena;
    const ScopedAnchor anchor(HALL_ANCHOR);
    // The value is read once, so a window chosen during drawing first shows in the next pass.
    switch (window) {
        case MAIN: DrawMainWindow(*this); break;
        case AVATAR: DrawAvatarWindow(*this); break;
        case NEWNAME: DrawNewNameWindow(*this); break;
        case CHOOSE: DrawChooseWindow(*this); break;
        case REFRESHTITLE: DrawRefreshTitleWindow(*this); break;
        case ATTACKED: DrawAttackedWindow(*this); break;
        case REVENGE: DrawRevengeWindow(*this); break;
        case INFO: DrawInfoWindow(*this); break;
        default: break;
    }
}
