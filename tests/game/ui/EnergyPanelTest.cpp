/*
 * Plays through the energy tube's panel by tapping ShowEnergyBar at canvas positions: open the
 * panel, slide out its drawer, buy a level, put it away. The slides need game time, so Settle must
 * run before a tap on anything that moves.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/core/Balances.h"
#include "game/core/Banners.h"
#include "game/core/Prices.h"
#include "game/defences/EnergyTube.h"
#include "game/defences/Purchases.h"
#include "game/ui/EnergyBar.h"
#include "game/ui/UiFixture.h"

namespace {

using namespace Passive;

class EnergyPanel : public UiFixture {
  protected:
    // The prices are filled in before InitTube, and the second level's 500 is the cost that the
    // drawer shows.
    EnergyPanel() {
        prices.tubeDefn[0] = {0, 100};
        prices.tubeDefn[1] = {500, 250};
        InitTube();
    }

    static void Tap(Vec2 gui) {
        GuiHarness::Down(gui);
        GuiHarness::Frame(ShowEnergyBar);
        GuiHarness::Up(gui);
        GuiHarness::Frame(ShowEnergyBar);
    }

    /// A second of the game, with the tube as its interface, for the slides to finish.
    void Settle() {
        for (int i = 0; i < 30; ++i) {
            Step();
            // Drawn after every step, so that the pictures and texts checked afterwards are those
            // of the settled panel.
            GuiHarness::Frame(ShowEnergyBar);
        }
    }
};

TEST_F(EnergyPanel, TheTubeOpensAPanelWhoseDrawerSellsTheNextLevel) {
    Tap({990, 560});
    ASSERT_TRUE(energyGUI);
    Settle();
    EXPECT_FLOAT_EQ(slidePos, 740);
    EXPECT_NE(FirstPicture("Button+"), nullptr) << "the drawer is still shut";

    Tap({870, 440});
    Settle();
    EXPECT_EQ(slidePos2, 440);
    EXPECT_EQ(FirstPicture("Button+"), nullptr);
    EXPECT_THAT(GuiHarness::Texts(), testing::Contains("Costs: $500"));

    // The same spot is tapped twice, first without enough money and then with 1000 against a cost
    // of 500.
    Tap({870, 540});
    EXPECT_EQ(error, "Cant Afford!");
    EXPECT_EQ(tubeState, 0);
    EXPECT_TRUE(energyGUI) << "the panel stays open";

    money = 1000;
    Tap({870, 540});
    EXPECT_EQ(tubeState, 0) << "the level waits for the server";
    // The tap alone leaves tubeState at 0; this call raises the level and closes the panel.
    ApplyMoneySpend(MONEY_UPGRADETUBE);  // as the server's agreement does
    EXPECT_EQ(tubeState, 1);
    EXPECT_FALSE(energyGUI) << "the bought level puts the panel away";

    Tap({990, 560});
    ASSERT_TRUE(energyGUI);
    Settle();
    Tap({300, 300});
    EXPECT_FALSE(energyGUI) << "a press anywhere else puts it away";
}

TEST_F(EnergyPanel, AtTheTopLevelNothingIsForSale) {
    tubeState = NUMTUBELEVELS - 1;
    tubeHeight = static_cast<float>(TUBESECTION * NUMTUBELEVELS);
    // The place to tap rises with the tube, so its height is taken off the y used at the lowest
    // level.
    Tap({990, 560 - tubeHeight});
    Settle();
    ASSERT_TRUE(energyGUI);
    EXPECT_EQ(FirstPicture("EnergyGUISlide"), nullptr);
    EXPECT_EQ(FirstPicture("Button+"), nullptr);
    // A tall tube lifts the panel above it.
    EXPECT_FLOAT_EQ(FirstPicture("EnergyGUI")->rect.y, 531 - tubeHeight);
}

}  // namespace
