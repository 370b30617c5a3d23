// The store's flying start and gem packs, which reach the server one through its routine, the other through the sync.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "content/Assets.h"
#include "content/Styles.h"
#include "engine/GuiDraw.h"
#include "engine/GuiHarness.h"
#include "engine/InputFeed.h"
#include "game/core/Balances.h"
#include "game/core/Banners.h"
#include "game/core/Difficulty.h"
#include "game/core/Prices.h"
#include "game/economy/Deliveries.h"
#include "game/economy/Earnings.h"
#include "game/economy/FlyingStart.h"
#include "game/economy/Offers.h"
#include "game/economy/Presents.h"
#include "game/screens/rewards/RewardWindows.h"
#include "game/server/ServerFixture.h"
#include "game/ui/Layout.h"
#include "rules/Ids.h"

namespace {

using namespace Passive;

// Opens the store over a fake server connection. Each test starts with empty balances, an untaken
// flying start and one drawn frame, so TakeButtons can be called at once.
class OffersWindow : public ServerFixture {
  protected:
    OffersWindow() {
        Content::InstallSkin(Content::FindAssetFolder(std::filesystem::path(__FILE__).parent_path()));
        InputFeed::SetScreenSize(1024, 600);
        screenWidth = 1024;
        screenHeight = 600;
        updatingSession = false;
        presentTally = {};
        // No rotating offers and a fixed row of gem packs: the tests that look for 50 gems rely on
        // 50 being the first pack here.
        prices.offers = {};
        prices.gemPacks = {50, 120, 300, 800, 2000};
        gems = 0;
        money = 0;
        flyingStart = 0;
        // Offered the flying start, though not yet the rotating offers.
        difficulty = FLYINGSTARTDIFFICULTY;
        broadcastMessage.clear();
        SetClock(0);
        // The prices, difficulty and clock are set before this, and the window is opened at time 0
        // so that moving the clock to 10 ends its slide.
        InitOffers();
        OpenOffersWindow();
        SetClock(10);  // the list has slid into place
        Draw();
    }

    static void Draw() { GuiHarness::Frame(DrawOffersWindow); }

    /// Where each "Take" of the last pass was drawn, top to bottom.
    static std::vector<Vec2> TakeButtons() {
        std::vector<Vec2> centres;
        for (const GuiDrawCommand& command : Gui::DrawList()) {
            if (command.kind != GuiDrawCommand::Kind::Text || command.text != "Take") continue;
            const Rect& r = command.rect;
            // The text's rectangle is in the coordinates it was drawn in. The command's matrix
            // carries its centre to where a tap must land.
            const Vec2 centre = command.matrix.Apply({r.x + r.width / 2, r.y + r.height / 2});
            // Buttons of cards outside the visible part of the list are still recorded, but their
            // centre falls outside the clip and they cannot be tapped, so they are left out.
            if (command.clip.Contains(centre)) centres.push_back(centre);
        }
        return centres;
    }

    // Compares the whole text and, unlike TakeButtons, ignores the clip, so a text scrolled out of
    // view counts as shown.
    static bool Shows(const std::string& text) {
        const auto& drawn = Gui::DrawList();
        return std::any_of(drawn.begin(), drawn.end(), [&](const GuiDrawCommand& c) { return c.text == text; });
    }

    static void Tap(Vec2 at) {
        GuiHarness::Down(at);
        Draw();
        GuiHarness::Up(at);
        Draw();
    }
};

TEST_F(OffersWindow, TheFlyingStartPaysOnlyWithTheServersYesAndCannotBeTakenTwiceMeanwhile) {
    const std::vector<Vec2> before = TakeButtons();
    ASSERT_FALSE(before.empty());
    Tap(before.front());
    ASSERT_EQ(http.Sent().size(), 1u);
    EXPECT_EQ(EndpointOf(http.Sent()[0]), "startroutine.php");
    EXPECT_EQ(flyingStart, 0) << "nothing is paid before the answer";
    EXPECT_EQ(gems, 0);
    Draw();
    // Only the tapped card loses its "Take"; the other cards keep theirs while the request is out.
    EXPECT_EQ(TakeButtons().size(), before.size() - 1) << "the card's button turns while the request is out";
    // The old position is tapped again on purpose. The count of sent requests staying at one shows
    // that the second tap started nothing.
    Tap(before.front());
    EXPECT_EQ(http.Sent().size(), 1u);

    // The answer carries the routine's number. Exchange then delivers it, and only from there on
    // do flyingStart and the gems change.
    AnswerWith(Success(std::to_string(ROUTINE_FLYINGSTART)));
    Exchange();
    EXPECT_EQ(flyingStart, 1);
    EXPECT_EQ(gems, flyingStartGems);
    EXPECT_EQ(broadcastMessage, "Activated Flying Start!");
    // The gems are there as soon as the answer is handled, but the money is checked only after
    // some seconds of play.
    RunFor(5);
    EXPECT_EQ(money, flyingStartMoney);
    Draw();
    EXPECT_TRUE(Shows("Active"));
    EXPECT_FALSE(Shows("Flying Start")) << "the card is gone for good";
}

TEST_F(OffersWindow, ARefusedFlyingStartPaysNothingAndOffersTheCardAgain) {
    Tap(TakeButtons().front());
    // After a refusal flyingStart stays at 0, and that is what lets the card be drawn again.
    AnswerWith("PHPERROR:bad data");
    Exchange();
    EXPECT_EQ(flyingStart, 0);
    EXPECT_EQ(gems, 0);
    Draw();
    EXPECT_TRUE(Shows("Flying Start"));
}

TEST_F(OffersWindow, AGemPackIsReportedToTheServerAsAPresent) {
    flyingStart = FLYINGSTARTDAYS;  // over, so the packs lead the list
    Draw();
    const std::vector<Vec2> takes = TakeButtons();
    ASSERT_FALSE(takes.empty());
    Tap(takes.front());
    // Taking a pack raises the tally for the next sync at once, while the gems themselves are
    // checked after ten seconds of play.
    EXPECT_EQ(presentTally.openedRewards, 1);
    EXPECT_EQ(presentTally.rewardGems, 50);
    EXPECT_TRUE(gemsChanged);
    EXPECT_TRUE(http.Sent().empty()) << "it goes with the next sync";
    RunFor(10);
    EXPECT_EQ(gems, 50);
}

TEST_F(OffersWindow, NoCountDownWithoutAnOfferToCountDownTo) {
    flyingStart = 1;  // taken, and no offer is on show below the offers' difficulty
    Draw();
    for (const GuiDrawCommand& command : Gui::DrawList()) {
        // Looks for a part of the text, since a count-down would carry a changing time after these
        // words.
        EXPECT_EQ(command.text.find("Offer resets in"), std::string::npos) << command.text;
    }
    EXPECT_FALSE(Shows("Flying Start"));
    EXPECT_TRUE(Shows("x50")) << "the gem packs start at the top";
}

}  // namespace
