// Taking a secured account onto this device: "Load Account" with the address and password, or "Lost Password" to
// have a new one mailed. Drawn on the title screen and in place of the main menu.
#include <cmath>

#include "engine/Time.h"
#include "game/core/Sounds.h"
#include "game/server/Account.h"
#include "game/server/Transport.h"
#include "game/tutorial/Boot.h"
#include "game/ui/Kit.h"
#include "game/ui/Widgets.h"

namespace SaveLoad {
namespace {

using Passive::Label;
using Passive::Picture;

constexpr int MAXEMAIL = 40;
constexpr int MAXPASS = 12;
constexpr float TRANSPORTWAIT = 7;  ///< beyond the request's own delay, before the busy marker gives up by itself
constexpr Rect SPINNER{620, 410, 60, 60};
/// The boot's window, nearly opaque: the forms lie over the title picture.
constexpr Passive::WindowLook FORMLOOK = [] {
    Passive::WindowLook look = BOOTWINDOW;
    look.alpha = 0.96f;
    return look;
}();

/// Marks a request as in flight, in whole seconds.
void HoldBusy(float delay) {
    WWWPHP::clientTimeOut = static_cast<int>(std::floor(Time::Now() + delay + TRANSPORTWAIT));
}

bool Idle() { return WWWPHP::clientTimeOut == NONE; }

void EmailField() {
    Label({352, 315, 470, 30}, "Email Address:", "Font20White");
    Picture({500, 310, 240, 36}, "namePopup");
    Passive::TextEntry({505, 315, 230, 36}, recoverEmail, MAXEMAIL);
}

void SendReset() {
    if (!ValidEmail(recoverEmail)) return;
    Sounds::PlaySound(Sounds::INTERACT);
    Launch(TryPasswordReset(recoverEmail));
    HoldBusy(passResetDelay);
}

void LogIn() {
    if (!ValidEmail(recoverEmail) || !ValidPass(recoverPass)) return;
    Sounds::PlaySound(Sounds::INTERACT);
    Launch(TryLogin());
    HoldBusy(loginDelay);
}

void DrawLostPassword() {
    Label({300, 220, 480, 30}, "Lost Password", "Font40WhiteC");
    if (emailSent) {
        Label({360, 310, 100, 40}, "We have sent you an email", "Font20White");
        Label({360, 350, 100, 40}, "Please have patience and check all spam folders", "Font16GreyItalic");
        return;
    }
    if (!helperTip.empty()) {
        Label({500, 280, 470, 30}, helperTip, "Font15LightRedItalic");
    } else {
        Label({500, 280, 470, 30}, "Enter details..", "Font16GreyItalic");
    }
    EmailField();
    if (recoverEmail.empty()) return;
    if (!Idle()) {
        Passive::DrawSpinner(SPINNER, Passive::BOXPOS);
        return;
    }
    if (Passive::DecoratedButton({640, 420, 100, 40}, "ButtonYellow", "Send", {620, 410, 140, 60})) SendReset();
}

void DrawLoadAccount() {
    Label({500, 280, 470, 30}, "Enter details..", "Font16GreyItalic");
    EmailField();
    Label({300, 220, 480, 30}, "Load Account", "Font40WhiteC");
    Label({352, 355, 470, 30}, "Password:", "Font20White");
    Picture({500, 350, 240, 36}, "namePopup");
    Passive::TextEntry({505, 355, 230, 36}, recoverPass, MAXPASS, true);

    // A link, underlined.
    Label({352, 385, 470, 30}, "__________", "Font16BlueItalic");
    Label({352, 385, 470, 30}, "forgot pass?", "Font16BlueItalic");
    const float e = Passive::extraButtonWidth;
    if (Passive::HitButton({352 - e / 4, 385 - e / 4, 64 + e / 2, 16 + e / 2})) {
        forgotPass = true;
        helperTip = "";
    }

    if (recoverEmail.empty() || recoverPass.empty()) return;
    if (!Idle()) {
        Passive::DrawSpinner(SPINNER, Passive::BOXPOS);
        return;
    }
    if (Passive::DecoratedButton({640, 420, 100, 40}, "ButtonYellow", "Log-In", {620, 410, 140, 60})) LogIn();
}

}  // namespace

void AccountLoaderGUI() {
    Passive::DrawWindow({300, 200, 520, 290}, FORMLOOK);
    const float e = Passive::extraButtonWidth;
    Picture({760, 220, 32, 32}, "Close");
    if (Passive::HitButton({760 - e / 2, 220 - e / 2, 32 + e, 32 + e})) accountLoader = false;
    if (forgotPass) {
        DrawLostPassword();
    } else {
        DrawLoadAccount();
    }
}

}  // namespace SaveLoad
