/*
 * Draws the pieces that the social lists share and reports their presses. Nothing here keeps
 * state: the caller passes the record, and ConfirmPanel answers a refusal by emptying the caller's
 * pending string. A visit and a confirmation give way to a spinner while a request is running, so
 * neither can be started twice.
 */
#include "game/screens/social/SocialRows.h"

#include <string>

#include "engine/Routine.h"
#include "game/battle/Titles.h"
#include "game/server/Friends.h"
#include "game/ui/Kit.h"

namespace Passive {

void RankPlate(Rect rect, std::string_view plateStyle, int title) {
    Picture(rect, plateStyle);
    // Ranks come from other players' records: only one of ours picks an emblem.
    if (title < 0 || title > Rules::MAXTITLE) {
        Picture(rect, "QuestionMark");
        return;
    }
    Arena::DrawChicken(rect, CurrentAnchor(), title, true);
}

void RowBackground(Rect rect, std::string_view style) {
    const ScopedTint faint(0.2f);
    Picture(rect, style);
}

bool RowAction(Rect picture, std::string_view style, Rect area) {
    Picture(picture, style);
    return HitButton(area);
}

void VisitButton(float x, float y, Rect area, const std::string& record, bool fromSearch, float spinnerShift) {
    // The spinner replaces both the picture and its touch area.
    if (BusySpinner({x + spinnerShift, y, 30, 30})) return;
    Picture({x - 1, y - 1, 58, 32}, "WindowColourBlack");
    Picture({x, y, 56, 30}, "EyeSpy");
    if (HitButton(area)) Launch(ViewFriend(record, fromSearch));
}

bool ConfirmPanel(std::string_view record, std::string_view plateStyle, const std::string& question,
                  std::string_view refuse, std::string& pending) {
    RankPlate({430, 260, 140, 178}, plateStyle, GetFriendTitle(record));
    Label({250, 180, 500, 70}, question, "Font20WhiteC");
    if (BusySpinner({460, 460, 80, 80})) return false;
    // The touch areas grow by half of this on the left and top. If it were 10, the Yes area would
    // start at 345, 465 and measure 120 by 50.
    const float e = extraButtonWidth;
    const bool yes =
        DecoratedButton({350, 470, 100, 40}, "ButtonYellow", "Yes", {350 - e / 2, 470 - e / 2, 110 + e, 40 + e});
    // `record` may be a view of the very string that is cleared here, as in the requests tab, so
    // it must not be read after this. Yes leaves the string alone for the caller to use.
    if (DecoratedButton({550, 470, 100, 40}, "ButtonRed", refuse, {550 - e / 2, 470 - e / 2, 110 + e, 40 + e}))
        pending.clear();
    return yes;
}

}  // namespace Passive
