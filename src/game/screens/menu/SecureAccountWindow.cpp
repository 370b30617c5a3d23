// Links an address and a password to the account, or, once linked, sends a mail to change the password.
#include <cmath>
#include <string>

#include "engine/Routine.h"
#include "engine/Time.h"
#include "game/core/Sounds.h"
#include "game/core/WindowState.h"
#include "game/screens/Windows.h"
#include "game/server/Account.h"
#include "game/server/LinkedEmail.h"
#include "game/server/Transport.h"
#include "game/ui/Kit.h"

namespace Passive {
namespace {

constexpr Rect CLICKAREA{300, 140, 540, 550};
constexpr WindowLook LOOK{.corners = CUTCORNERS, .border = BROWNBORDERS, .alpha = 0.8f};
constexpr int MAXEMAIL = 40;
constexpr int MAXPASS = 12;

const std::string EXPLANATION =
    "We strongly recommend you Secure your account so you can Login from any device. We have no way of helping you "
    "resume your progress if you lose or break your phone or clear the game data if we can't identify you and be "
    "absolutely sure it's really you. \n\nThis is why we ask for an email and password. If the email is invalid or "
    "you lose access to it we won't be able to reset your password should you forget it. \n\nYour details are "
    "encrypted before being stored on our secure server and we do not use your email for any other reason than to "
    "allow you to reset your forgotten password. \n\nBy choosing a strong password with numbers, letters and special "
    "characters you may enjoy an additional layer of security for your account, but if it were ever compromised by "
    "malicious players only you could reset your pass. \n\n - The Dralvick Squad";

/// Marks the request as in flight for as long as its delay and the transport's own wait.
void HoldBusy(float delay) { WWWPHP::clientTimeOut = static_cast<int>(std::floor(Time::Now() + delay + 7)); }

void DrawInfoPage() {
    DrawWindow({300, 30, 540, 550}, LOOK);
    Label({320, 55, 480, 30}, "Securing Accounts", "Font28WhiteC");
    Label({352, 110, 520, 120}, EXPLANATION, "Font18WhiteFixed450");
    // Below the last paragraph, beside the signature, where the text never reaches.
    Picture({630, 528, 160, 46}, "DralvickLogo");
    // Outside the click area on purpose: a release on it is an outside click, which leaves the page.
    Picture({790, 40, 32, 32}, "Close");
}

void Submit() {
    if (!SaveLoad::ValidEmail(registerEmail) || !SaveLoad::ValidPass(registerPass)) return;
    Sounds::PlaySound(Sounds::INTERACT);
    HoldBusy(secureDelay);
    Launch(SecureAccount(registerEmail, registerPass));
}

void DrawSecureForm() {
    DrawWindow({300, 140, 540, 340}, LOOK);
    Label({300, 170, 480, 30}, "Secure Account", "Font40WhiteC");
    Label({352, 220, 520, 120},
          "Your account is not secured. Add an email address and choose a strong password to forever secure your "
          "progress on any device.",
          "Font18WhiteFixed450");
    Label({352, 315, 470, 30}, "Email Address:", "Font20White");
    Picture({500, 310, 270, 36}, "namePopup");
    TextEntry({505, 315, 260, 36}, registerEmail, MAXEMAIL);
    Label({352, 355, 470, 30}, "Password:", "Font20White");
    Picture({500, 350, 270, 36}, "namePopup");
    TextEntry({505, 355, 260, 36}, registerPass, MAXPASS, true);
    if (registerEmail.empty() || registerPass.empty()) return;
    if (ServerButton({670, 410, 100, 40}, "ButtonYellow", "Submit", {690, 400, 60, 60}, {660, 400, 120, 60})) Submit();
}

void RequestPasswordChange() {
    Sounds::PlaySound(Sounds::INTERACT);
    HoldBusy(SaveLoad::passResetDelay);
    Launch(SaveLoad::TryPasswordReset(linkedEmail));
}

void DrawSecuredPage() {
    DrawWindow({300, 140, 540, 250}, LOOK);
    Label({300, 170, 480, 30}, "Account Secure", "Font40GreenC");
    Label({352, 250, 540, 30}, "Email Address: ", "Font20White");
    Picture({500, 250, 270, 36}, "namePopup");
    Label({505, 250, 260, 30}, linkedEmail, "Font20White");
    if (SaveLoad::emailSent) {
        Label({345, 325, 100, 40}, "We sent you an email. Please be patient and check spam folders.",
              "Font16GreyItalic");
        return;
    }
    Label({352, 320, 540, 30}, "Change your account password?", "Font20White");
    if (ServerButton({670, 320, 100, 40}, "ButtonYellow", "Change", {690, 310, 60, 60}, {660, 310, 120, 60}))
        RequestPasswordChange();
}

}  // namespace

void DrawSecureAccountWindow() {
    if (ClickedOutside(CLICKAREA)) {
        openWindowTime = Time::Now();
        Sounds::PlaySound(Sounds::INTERACT);
        if (infoScreen)
            infoScreen = false;
        else
            windowState = NONE;
    }
    if (infoScreen) {
        DrawInfoPage();
        return;
    }
    if (linkedEmail.empty())
        DrawSecureForm();
    else
        DrawSecuredPage();
    if (DecoratedButton({745, 150, 32, 32}, "ButtonInfo")) {
        infoScreen = true;
        openWindowTime = Time::Now();
        Sounds::PlaySound(Sounds::INTERACT);
    }
    if (CloseIcon(790, 150, "CloseLight")) DismissWindow();
}

}  // namespace Passive
