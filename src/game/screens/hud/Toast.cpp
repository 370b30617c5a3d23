// The toast: news of the base that slides in at the right edge, holds, and slides away again or on a tap.
#include "engine/Time.h"
#include "game/battle/Titles.h"
#include "game/core/Banners.h"
#include "game/core/Buyables.h"
#include "game/core/Camera.h"
#include "game/core/Difficulty.h"
#include "game/core/Notifications.h"
#include "game/core/Sounds.h"
#include "game/economy/Minter.h"
#include "game/economy/Researcher.h"
#include "game/persistence/LocalStore.h"
#include "game/screens/hud/Layers.h"
#include "game/ui/Animations.h"
#include "game/ui/Kit.h"

namespace Passive {
namespace {

// Runs one toast through growing, holding and receding, driven by notificationState and by
// notificationAnim, the time at which the current phase ends. On each pass DrawNotificationToast
// asks ToastX for the left edge, which also advances the phase, and then draws the toast there. A
// tap goes straight to receding and carries out the action that belongs to the kind of news. Once
// the toast has slid out, ToastX clears notification, and nothing more is drawn until it is set
// again.
constexpr float TOASTSLIDE = 0.5f;
constexpr float LONGHOLD = 50;  ///< Of the toasts that ask the player for something.
constexpr float SHORTHOLD = 5;

/// Moves the toast on to its next phase when this one is over. Its left edge, or NONE once it has gone.
float ToastX() {
    const float now = Time::Now();
    // The factor 2 is tied to TOASTSLIDE: over a slide of 0.5 seconds a runs from 1 down to 0. If
    // one changes, the other must follow.
    const float a = 2 * (notificationAnim - now);
    switch (notificationState) {
        case GROWING:
            // With half a second left the edge is at 1034, with a quarter at 924, and at the end
            // at 814.
            if (a >= 0) return 814 + 220 * a;
            notificationState = HOLDING;
            // The toasts that want an answer hold for 50 seconds, the others for 5.
            notificationAnim = now + (notification == REJECTIFY || notification == INSHOP ? LONGHOLD : SHORTHOLD);
            return 814;
        case HOLDING:
            if (now > notificationAnim) {
                notificationState = RECEEDING;
                notificationAnim = now + TOASTSLIDE;
            }
            // Receding starts from this same 804 (1024 - 220 * 1), so the toast does not jump when
            // the hold ends.
            return 804;
        default:
            if (a >= 0) return 1024 - 220 * a;
            // Cleared only after the slide, because UnlockedIcon still reads it while the toast is
            // leaving. This happens for every kind of toast, and the stored value is overwritten
            // with it.
            unlockedResearch = NONE;
            SaveLoad::SaveLocal(SaveLoad::UNLOCKEDRESEARCH, "");
            // Tells DrawNotificationToast, in this same pass, that there is nothing left to draw.
            notification = NONE;
            return NONE;
    }
}

/// The minter whose mint is done, or else the last one; none when no minter stands.
Object* MinterToVisit() {
    const auto& minters = placedObjects[MINTER];
    Object* chosen = nullptr;
    for (const Ref<Object>& placed : minters) {
        Object* minter = placed.Get();
        if (minter == nullptr) continue;
        // Assigned before the test, so that the last standing minter remains as the fallback. Of
        // three, with the second done, the second is returned; with none done, the third.
        chosen = minter;
        const Minter* mint = minter->Get<Minter>();
        if (mint != nullptr && mint->finishedMinting) break;
    }
    return chosen;
}

void OnToastTapped() {
    // The phase is changed before the action and for every kind, so a tap ends the hold even where
    // there is no lab or minter to fly to.
    notificationState = RECEEDING;
    notificationAnim = Time::Now() + TOASTSLIDE;
    switch (notification) {
        case RESEARCHED:
        case UNLOCKED:
            Sounds::PlaySound(Sounds::INTERACT);
            if (const Researcher* lab = myResearcher.Get()) StartTurretFlight(lab->Owner().Position());
            break;
        case MINTREADY:
            Sounds::PlaySound(Sounds::INTERACT);
            if (const Object* minter = MinterToVisit()) StartTurretFlight(minter->Position());
            break;
        case REJECTIFY:
            Sounds::PlaySound(Sounds::INTERACT);
            MakeDummyReject();
            break;
        case INSHOP:
            Sounds::PlaySound(Sounds::MONEY);
            ButtonWobble(WOBBLE_GEMS);
            Launch(GemFlash());
            break;
        default: break;
    }
}

// The views point at string literals, which outlive the toast; text built at run time would dangle
// here.
struct ToastLook {
    Glow glow;
    std::string_view text;
    std::string_view font;
};

ToastLook LookOf(int kind) {
    switch (kind) {
        case RESEARCHED: return {GLOWBASICPURPLE, "Research done!", "Font20PurpleBoldC"};
        case UNLOCKED: return {GLOWBASICPURPLE, "New Research!", "Font20PurpleBoldC"};
        case MINTREADY: return {GLOWBASICGOLD, "Mint ready!", "Font20YellowBoldC"};
        case REJECTIFY: return {GLOWBASICGOLD, "Make Reject?", "Font20WhiteBoldC"};
        // INSHOP lands here, along with any kind that has no case of its own.
        default: return {GLOWBASICGOLD, "New offers available!", "Font20YellowBoldC"};
    }
}

std::string UnlockedIcon() {
    // Must come before the subscript: unlockedResearch may be NONE, and then the general picture
    // is used.
    if (!Researcher::IsResearch(unlockedResearch)) return "Researcher";
    return Researcher::upgrades[unlockedResearch]->icon;
}

void DrawToast(float x) {
    const ScopedAnchor right(RIGHT_ANCHOR);
    const ToastLook look = LookOf(notification);
    const WindowLook frame{.glow = look.glow, .alpha = 0.9f};
    // Starts 30 to the right of the frame and keeps its full width: at rest it spans 834 to 1054,
    // reaching past the frame's right edge.
    Rect hit{x + 30, 30, 220, 70};
    switch (notification) {
        case REJECTIFY:
            DrawWindow({x, 130, 220, 80}, frame);
            // The practice base's chicken, in the plain dress of rank 0, with the reject's mark over her.
            Arena::DrawChicken({x + 15, 137, 54, 68}, RIGHT_ANCHOR, 0, false);
            Picture({x + 15, 137, 54, 68}, "DummyReject");
            Label({x + 30, 130, 220, 75}, look.text, look.font);
            // This toast hangs 100 lower than the others, so its touch area has to move down with
            // it.
            hit = {x + 30, 130, 220, 70};
            break;
        case INSHOP:
            DrawWindow({x, 30, 220, 70}, frame);
            Picture({x - 15, 40, 225, 117}, "Plumquill");
            Label({x + 10, 30, 220, 70}, look.text, look.font);
            break;
        default:
            DrawWindow({x, 30, 220, 70}, frame);
            Picture({x + 5, 35, 60, 60}, notification == UNLOCKED    ? UnlockedIcon()
                                         : notification == MINTREADY ? "Minter"
                                                                     : "Researcher");
            Label({x + 30, 30, 220, 70}, look.text, look.font);
            break;
    }
    // Tested after drawing, so a tap changes the phase for the next pass while this one still
    // shows the toast where it was.
    if (HitButton(hit)) OnToastTapped();
}

}  // namespace

void DrawNotificationToast() {
    if (notification == NONE) return;
    const float x = ToastX();
    // ToastX may just have finished the slide and cleared the news; without this second check its
    // NONE would be used as a position, and the toast drawn once more.
    if (notification == NONE) return;
    DrawToast(x);
}

}  // namespace Passive
