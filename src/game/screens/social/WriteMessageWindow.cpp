// Writing one message to one player, who was chosen before the composer opened.
#include <algorithm>
#include <string>

#include "engine/Gui.h"
#include "engine/Skin.h"
#include "engine/TextLayout.h"
#include "game/core/Banners.h"
#include "game/core/WindowState.h"
#include "game/screens/social/SocialWindows.h"
#include "game/ui/Kit.h"

namespace Passive {
namespace {

constexpr size_t MAXMESSAGELENGTH = 450;
constexpr Rect TEXTAREA{285, 235, 435, 245};

void LeaveComposer() {
    windowState = lastWindow;
    selectedFriend = NONE;
    for (std::string* pending : {&inviteFriend, &searchFriend, &deleteFriend, &declineFriend, &acceptFriend,
                                 &selectedMessage, &withdrawFriend})
        pending->clear();
}

/// What the text may grow to, in characters: one less than it has once it lays out taller than its area.
size_t LengthLimit(Rect area) {
    if (Gui::TextHeight(message, Skin::TEXT_AREA, area.width) <= area.height) return MAXMESSAGELENGTH;
    SetError(ERROR_TEXTTOOBIG);
    return std::max<size_t>(Utf8::CountCharacters(message), 1) - 1;
}

}  // namespace

void WriteTo(std::string name, int returnTo) {
    recipient = std::move(name);
    message.clear();
    lastWindow = returnTo;
    windowState = WRITEMESSAGE;
}

void DrawWriteMessageWindow() {
    DrawWindow({250, 70, 500, 480}, {.border = SILVERBORDERS, .titleBar = TITLEBARBLACK});
    if (CloseIcon(700, 80, "CloseLight")) LeaveComposer();
    Label({250, 80, 500, 50}, "New Message", "Font40WhiteC");
    Label({275, 148, 500, 70}, "To:", "Font20White");
    Picture({305, 160, 140, 40}, "namePopup");
    Label({315, 148, 500, 70}, recipient, "Font20White");
    Picture({275, 215, 455, 265}, "textPopup");
    const Rect area = Place(TEXTAREA);
    const size_t limit = LengthLimit(area);
    // Whole characters go, never a part of one.
    message.resize(Utf8::Prefix(message, limit).size());
    Gui::TextArea(area, message, static_cast<int>(limit));
    if (recipient.empty() || message.empty()) return;
    if (BusySpinner({637, 495, 36, 36})) return;
    const Rect send{615, 495, 90, 36};
    const bool pressed = DecoratedButton(send, "ButtonGreen");
    Label(send, "Send", "Font16BlackC");
    if (pressed) SendMessage(recipient, message);
}

}  // namespace Passive
