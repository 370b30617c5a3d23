// The logo sequence and the title screen: the maker's mascot and logo, "presents..", the title picture and the two
// zombies that hold up "New Game" and "Log In".
#include "engine/Gui.h"
#include "engine/Time.h"
#include "game/core/Banners.h"
#include "game/persistence/LoadState.h"
#include "game/server/Account.h"
#include "game/tutorial/Boot.h"
#include "game/ui/Kit.h"

namespace SaveLoad {
namespace {

using Passive::Label;
using Passive::Picture;

constexpr Vec2 LOGOSIZE{358, 104};
// The picture runs on past the canvas on every side, so that it fills screens of every shape.
constexpr Rect TITLEPICTURE{-489, -150, 2000, 900};

/// Whatever the screen's tint was, at the given opacity in white.
void Fade(float alpha) { Gui::tint = Color{1, 1, 1, alpha}; }

void StartNewGame() {
    NewGame();
    loadState = LOADED;
}

void OpenAccountForms() {
    accountLoader = true;
    emailSent = false;
    forgotPass = false;
    helperTip = "";
}

/// A zombie's forehead that rises from the bottom edge, with the choice written across it.
bool ZombieButton(Vec2 offset, float x, std::string_view caption) {
    const Rect head{offset.x + x, offset.y + 420, 331, 320};
    Picture(head, "ZombieForehead");
    Label({offset.x + x, offset.y + 520, 331, 40}, caption, "Font50HorrorBlackC");
    return Passive::HitButton(head);
}

void DrawTitleButtons() {
    if (ZombieButton(lOffset, 160, "New Game")) StartNewGame();
    if (ZombieButton(rOffset, 540, "Log In")) OpenAccountForms();
}

void DrawErrorBanner() {
    using Passive::error;
    using Passive::errorX;
    if (error.empty()) return;
    Gui::Box(Passive::RectBuilder({errorX, 550, 1024, 60}), "", "WindowColourWhite");
    Label({errorX, 560, 1024, 32}, error, "Font32RedBoldC");
}

}  // namespace

void DrawTitleScreen() {
    if (Time::Now() > introPause) {
        const Color remembered = Gui::tint;
        Fade(dralLogoAlpha);
        Picture({DRALEND.x, DRALEND.y, LOGOSIZE.x, LOGOSIZE.y}, "DralvickLogo");
        Fade(dralAlpha);
        Picture({dralLoc.x, dralLoc.y, LOGOSIZE.x, LOGOSIZE.y}, "DralOnly");
        Fade(presentsAlpha);
        Label({DRALEND.x, DRALEND.y, LOGOSIZE.x, LOGOSIZE.y}, "presents..", "FontPresents");
        Fade(gameLogoAlpha);
        Picture(TITLEPICTURE, "GameLogo");
        if (accountLoader) {
            AccountLoaderGUI();
        } else if (zombieButtons) {
            DrawTitleButtons();
        }
        Gui::tint = remembered;
    }
    DrawErrorBanner();
}

}  // namespace SaveLoad
