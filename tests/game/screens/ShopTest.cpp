/*
 * Draws the shop window in simulated frames, taps it at canvas points and reads back the texts and
 * pictures it produced. The window keeps its selection, scroll and stage in globals, so the
 * fixture resets those first and each test sets the rest before drawing. A pass must follow every
 * change of state or press before the draw list is worth reading. The tests go from the plain
 * listing through locked and affordable items to a purchase and the opening slide.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/Camera.h"
#include "engine/Time.h"
#include "game/core/Balances.h"
#include "game/core/Buyables.h"
#include "game/core/Difficulty.h"
#include "game/core/WindowState.h"
#include "game/defences/Placement.h"
#include "game/economy/Researcher.h"
#include "game/screens/Windows.h"
#include "game/screens/shop/ShopAnim.h"
#include "game/screens/shop/ShopLayout.h"
#include "game/ui/ScrollList.h"
#include "game/ui/UiFixture.h"

namespace {

using namespace Passive;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

class Shop : public UiFixture {
  protected:
    // The clock stands 100 seconds past the scroll's start, so the list is at rest and the fixed
    // row heights used by Pick hold.
    Shop() {
        ResetBuyables();
        Researcher::upgrades.clear();
        windowState = SHOP;
        SetClock(100);
        scrollStartTime = 0;  // the opening slide is long over
    }

    /// The names of the rows, top to bottom.
    static std::vector<std::string> RowNames() {
        // Order comes from the order of drawing, not from positions. A text counts when it equals
        // a buyable's name, so a name drawn elsewhere in the window would be listed as a row too.
        std::vector<std::string> names;
        for (const std::string& text : GuiHarness::Texts()) {
            for (const Buyable& item : buyables) {
                if (text == item.name) names.push_back(text);
            }
        }
        return names;
    }

    /// Picks a row by tapping it.
    static void Pick(int row) {
        // Rows lie 50 units apart: row 0 is tapped at y 170, row 2 at 170 + 100 = 270.
        const Vec2 at{200, 170 + 50.0f * static_cast<float>(row)};
        // Press and release each need a pass of their own to be noticed. The third pass draws the
        // window with the new selection already in force, which is what the tests read.
        GuiHarness::Down(at);
        GuiHarness::Frame(DrawShopWindow);
        GuiHarness::Up(at);
        GuiHarness::Frame(DrawShopWindow);
        GuiHarness::Frame(DrawShopWindow);
    }

    static void AddResearch(int turret, int level, int64_t cost) {
        auto row = std::make_shared<ResearchRow>();
        row->myTurret = turret;
        row->level = level;
        row->cost = cost;
        Researcher::upgrades.push_back(row);
    }
};

TEST_F(Shop, ListsWhatCanBeBoughtFirstTurretsBeforeBuildings) {
    GuiHarness::Frame(DrawShopWindow);
    // ElementsAre fails on a missing, extra or misplaced row, so a new buyable that the shop lists
    // must be entered here in its place.
    EXPECT_THAT(RowNames(), ElementsAre("Machine Gun", "Minter", "SAM", "Sniper", "Air Cannon", "Tar Slick", "Buttress",
                                        "Log Thrower", "Spring", "Hot Pot", "Battle Arena", "Researcher"));
    EXPECT_EQ(FirstPicture("SpiderWeb") != nullptr, true) << "nothing is picked yet";
    EXPECT_THAT(GuiHarness::Texts(), Not(Contains("Buy")));
}

TEST_F(Shop, ALockedItemNamesTheResearchThatUnlocksIt) {
    struct Case {
        int difficultyNow;
        const char* message;
    };
    // SAM is the third row, locked at the start; the lab offers its research once the difficulty allows it.
    for (const Case& c : {Case{3, "Reach Difficulty 5 to Research!"}, Case{7, "In the Researcher!"}}) {
        Researcher::upgrades.clear();
        // The research has level 5: at difficulty 3 it is out of reach and the message names the
        // 5, at 7 the lab already offers it.
        AddResearch(SAM, 5, 10);
        difficulty = c.difficultyNow;
        // The selection is set directly, without a tap, so only the drawing of the details is
        // under test.
        selectedShop = 2;
        GuiHarness::Frame(DrawShopWindow);
        EXPECT_THAT(GuiHarness::Texts(), Contains(c.message)) << c.difficultyNow;
        EXPECT_THAT(GuiHarness::Texts(), Not(Contains("Buy")));
    }
    // The same item stays selected; with no research row for it, the window falls through to the
    // message for a reached limit.
    Researcher::upgrades.clear();
    GuiHarness::Frame(DrawShopWindow);
    EXPECT_THAT(GuiHarness::Texts(), Contains("Max allowed!")) << "no research left for it";
}

TEST_F(Shop, AnItemBelowItsLimitShowsItsPriceAndCanBeBought) {
    Pick(0);
    EXPECT_EQ(selectedShop, 0);
    EXPECT_THAT(GuiHarness::Texts(), Contains("Buy"));
    EXPECT_THAT(GuiHarness::Texts(), Contains("$" + std::to_string(GetCost(MACHINEGUN))));
}

TEST_F(Shop, PickingPutsUpAStageThatBuyingTakesDown) {
    // The camera sits on a child and the ShopAnim on the root, so the window has to search the
    // stage's children to fill shopCam.
    shopAnims[MACHINEGUN] = Template("Stage", [](Object& stage) {
        stage.AddChild("Eye").Add<Camera>();
        stage.Add<ShopAnim>();
    });
    money = 1000;
    Pick(0);
    ASSERT_NE(shopAnim.Get(), nullptr);
    EXPECT_NE(shopCam.Get(), nullptr);
    EXPECT_EQ(shopAnim->Owner().Position(), ShopAnim::STAGEPOSITION);

    // Another press of the same row puts up a fresh stage in place of the old one.
    const ShopAnim* first = shopAnim.Get();
    Pick(0);
    Step();
    EXPECT_NE(shopAnim.Get(), first);

    GuiHarness::Frame(DrawShopWindow);
    const GuiDrawCommand* buy = nullptr;
    // The button is found by its text, and the last match wins. Its drawn rectangle gives the
    // point to press, so the test does not depend on the layout.
    for (const GuiDrawCommand& command : Gui::DrawList()) {
        if (command.text == "Buy") buy = &command;
    }
    ASSERT_NE(buy, nullptr);
    const Vec2 centre{buy->rect.x + buy->rect.width / 2, buy->rect.y + buy->rect.height / 2};
    GuiHarness::Down(centre);
    GuiHarness::Frame(DrawShopWindow);
    GuiHarness::Up(centre);
    GuiHarness::Frame(DrawShopWindow);
    Step();
    EXPECT_EQ(shopAnim.Get(), nullptr);
    EXPECT_EQ(windowState, NONE) << "placing has begun";
}

TEST_F(Shop, TheListSlidesIntoPlaceAfterOpening) {
    scrollStartTime = Time::Now();
    // Clearing the flag lets the slide run again. With no time elapsed the list stands 50.4 units
    // off; 0.31 seconds later it has snapped, and the offset must be exactly 0, not merely near
    // it.
    scrollSnapped = false;
    GuiHarness::Frame(DrawShopWindow);
    EXPECT_NEAR(scrollPosition.y, 50.4f, 0.01f);
    SetClock(100.31f);
    GuiHarness::Frame(DrawShopWindow);
    EXPECT_TRUE(scrollSnapped);
    EXPECT_EQ(scrollPosition.y, 0);
}

}  // namespace
