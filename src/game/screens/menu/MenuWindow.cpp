// The main menu: the three options kept on the device, and the doors to the account and contact windows.
#include <cmath>
#include <string_view>

#include "engine/Time.h"
#include "game/core/Language.h"
#include "game/core/Notifications.h"
#include "game/core/Shadows.h"
#include "game/core/Sounds.h"
#include "game/core/WindowState.h"
#include "game/persistence/LocalStore.h"
#include "game/screens/Windows.h"
#include "game/screens/hud/Layers.h"
#include "game/server/Account.h"
#include "game/server/LinkedEmail.h"
#include "game/server/Transport.h"
#include "game/ui/Kit.h"

namespace Passive {
namespace {

constexpr Rect FRAME{260, 120, 520, 350};
constexpr float ICON = 48;

/// An icon under its caption; a toggle that is off is crossed out. True in the pass of its press.
bool MenuButton(float labelX, float labelY, Rect icon, std::string_view style, std::string_view caption,
                bool crossed = false) {
    Label({labelX, labelY, 200, 25}, caption, "Font20WhiteC");
    const bool pressed = DecoratedButton(icon, style);
    if (crossed) Picture(icon, "RedCross");
    if (pressed) Sounds::PlaySound(Sounds::INTERACT);
    return pressed;
}

void StoreOption(const char* key, bool on) { SaveLoad::SaveLocal(key, on ? "" : "f"); }

void ToggleShadows() {
    showingZombieShadows = !showingZombieShadows;
    StoreOption(SaveLoad::SHADOWS, showingZombieShadows);
    // Chosen by hand: the frame-rate guard must not take them away again.
    if (showingZombieShadows) manualOverride = true;
}

void ToggleNotifications() {
    notificationsEnabled = !notificationsEnabled;
    StoreOption(SaveLoad::NOTIFICATIONS, notificationsEnabled);
}

void OpenLogIn() {
    SaveLoad::emailSent = false;
    SaveLoad::forgotPass = false;
    SaveLoad::helperTip = "";
    SaveLoad::accountLoader = true;
}

void CheckAccount() {
    Launch(CheckLinkedEmail());
    infoScreen = false;
    WWWPHP::clientTimeOut = static_cast<int>(std::floor(Time::Now() + 7 + checkEmailDelay));
}

}  // namespace

void DrawMenuWindow() {
    // The log-in form stands in for the menu; the banner below still shows what went wrong with a log-in.
    if (SaveLoad::accountLoader) {
        SaveLoad::AccountLoaderGUI();
        return;
    }
    if (ClickedOutside(FRAME)) DismissWindow();
    DrawWindow({266, 183, 513, 395}, {.alpha = 0.8f});
    DrawTombStone({260, 184, 520, 386});
    Label({370, 125, 520, 50}, Language::miscTexts[9], "Font50HorrorWhite");
    if (CloseIcon(725, 140)) DismissWindow();

    if (MenuButton(265, 280, {345, 230, ICON, ICON}, "ButtonSound", Language::miscTexts[12], !Sounds::soundOn))
        Sounds::SetSoundOn(!Sounds::soundOn);
    if (MenuButton(420, 280, {501, 235, ICON, ICON}, "ZombieDifficulty", "Shadows", !showingZombieShadows))
        ToggleShadows();
    if (MenuButton(568, 280, {645, 235, ICON, ICON}, "ButtonNotifications", "Notifications", !notificationsEnabled))
        ToggleNotifications();
    if (MenuButton(265, 370, {345, 325, ICON, ICON}, "ButtonAccounts", "Log-in")) OpenLogIn();
    if (!BusySpinner({500, 325, ICON, ICON})) {
        if (MenuButton(420, 370, {500, 325, ICON, ICON}, "ButtonSecureAccount", "Secure Account")) CheckAccount();
    } else {
        Label({420, 370, 200, 25}, "Secure Account", "Font20WhiteC");
    }
    Label({568, 370, 200, 25}, Language::miscTexts[11], "Font20WhiteC");
    Picture({637, 325, 64, 64}, "Support");
    if (HitButton(Enlarged({645, 325, ICON, ICON}))) {
        Sounds::PlaySound(Sounds::INTERACT);
        windowState = SUPPORT;
    }
    if (debugBuild && DecoratedButton({470, 415, 100, 40}, "ButtonYellow", "Debug")) {
        Sounds::PlaySound(Sounds::INTERACT);
        windowState = DEBUG;
    }
    if (MenuButton(270, 460, {350, 420, 40, 40}, "ButtonFanPage", Language::miscTexts[10])) windowState = LIKEUS;
}

}  // namespace Passive
