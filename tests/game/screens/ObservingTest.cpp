/*
 * Draws the window for observing another player and reads back the texts and pictures it recorded.
 * The window takes its content from globals such as observedName, observedTitle and totalGifts, so
 * a test sets those, draws a frame and looks up a command in the draw list. Taps are a press and a
 * release with a frame after each, and the clock is moved by hand to get past the unfolding of the
 * record.
 */
#include <gtest/gtest.h>

#include "engine/Time.h"
#include "game/battle/Opponents.h"
#include "game/battle/Titles.h"
#include "game/core/WindowState.h"
#include "game/economy/Gifts.h"
#include "game/server/Friends.h"
#include "game/server/Messages.h"
#include "game/ui/UiFixture.h"

// Declared beside the social windows, whose header repeats names of the friends' own.
namespace Passive {
bool DrawObservingWindow();
}

namespace {

using namespace Passive;

class Observing : public UiFixture {
  protected:
    Observing() {
        SetClock(50);
        windowState = OBSERVING;
        observedName = "Henrietta";
        extraInfo = false;
    }

    // Returns the first text that begins this way, or null. The pointer leads into the draw list
    // of the latest pass, so read what is needed from it before drawing another frame.
    static const GuiDrawCommand* TextStarting(std::string_view start) {
        for (const GuiDrawCommand& command : Gui::DrawList()) {
            if (command.kind == GuiDrawCommand::Kind::Text && command.text.starts_with(start)) return &command;
        }
        return nullptr;
    }

    static void Tap(Vec2 at) {
        GuiHarness::Down(at);
        // The lambda drops the bool that DrawObservingWindow returns.
        GuiHarness::Frame([] { DrawObservingWindow(); });
        GuiHarness::Up(at);
        GuiHarness::Frame([] { DrawObservingWindow(); });
    }

    /// Opens the record and lets it unfold.
    static void OpenRecord() {
        Tap({380, 97});
        // The constructor and the rank test start from 50, so this gives the record one full
        // second to unfold before the frame that is examined.
        SetClock(51);
        GuiHarness::Frame([] { DrawObservingWindow(); });
    }
};

TEST_F(Observing, RanksFromAnotherPlayerAreNamedOnlyWhenTheyExist) {
    struct Case {
        int rank;
        bool named;
    };
    // MAXTITLE itself still has a name, while one above it, a negative rank and 255 show the bare
    // number. Rank 3 must read "(3) " followed by the name in titles[3], and -7 must read just
    // "(-7)".
    for (const Case& c : {Case{3, true}, Case{Rules::MAXTITLE, true}, Case{Rules::MAXTITLE + 1, false}, Case{-7, false},
                          Case{255, false}}) {
        observedTitle = c.rank;
        Arena::bestTitle = c.rank;
        // The round before left the record open with the clock at 51. Closing it and turning the
        // clock back lets OpenRecord start afresh.
        extraInfo = false;
        SetClock(50);
        OpenRecord();
        std::string expected = "(" + std::to_string(c.rank) + ")";
        // The table is indexed only for named ranks: -7 cast to size_t would become a huge index
        // far outside it.
        if (c.named) expected += " " + std::string(Arena::titles[static_cast<size_t>(c.rank)].name);
        const GuiDrawCommand* rank = TextStarting("(" + std::to_string(c.rank) + ")");
        ASSERT_NE(rank, nullptr) << c.rank;
        EXPECT_EQ(rank->text, expected);
    }
}

TEST_F(Observing, TheMailStandsAfterTheNameAndGoesToTheFriend) {
    // The letter stands 18 units a character after the name: a letter of several bytes is still one character.
    for (const auto& [name, characters] :
         {std::pair{"Henrietta", 9}, std::pair{"Zo\u00eb", 3}, std::pair{"\u00c5s\u00e9", 3}}) {
        observedName = name;
        // The tap at the end of each round moves on to WRITEMESSAGE, so the window has to be put
        // back for the next name.
        windowState = OBSERVING;
        GuiHarness::Frame([] { DrawObservingWindow(); });
        const GuiDrawCommand* mail = FirstPicture("Mail");
        ASSERT_NE(mail, nullptr) << name;
        // "Zoë" takes four bytes in UTF-8 but counts as three characters: 18 * 3 + 140 = 194,
        // where counting bytes would give 212.
        EXPECT_FLOAT_EQ(mail->rect.x, 18.0f * static_cast<float>(characters) + 140) << name;
        Tap({mail->rect.x + mail->rect.width / 2, mail->rect.y + mail->rect.height / 2});
        EXPECT_EQ(windowState, WRITEMESSAGE) << name;
        EXPECT_EQ(lastWindow, OBSERVING);
        EXPECT_EQ(recipient, name);
    }
}

TEST_F(Observing, ManyGoldenEggsTakeTheSmallerFont) {
    // The two counts sit on either side of the switch: 999 keeps the larger font, and the fourth
    // digit of 1000 brings the smaller one.
    for (const auto& [gifts, style] : {std::pair{999, "Font24WhiteBold"}, std::pair{1000, "Font20WhiteBold"}}) {
        totalGifts = gifts;
        GuiHarness::Frame([] { DrawObservingWindow(); });
        const GuiDrawCommand* count = TextStarting("x" + std::to_string(gifts));
        ASSERT_NE(count, nullptr);
        EXPECT_EQ(count->style, style);
    }
}

}  // namespace
