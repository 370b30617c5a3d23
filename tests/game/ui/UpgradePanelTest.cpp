/*
 * Covers the panel for upgrading a placed object and the labels of the defences. An upgrade runs
 * in two steps: SendUpgrade records the object in pendingUpgrade, and the server's answer, through
 * ApplyMoneySpend or CompleteUpgrade, acts on that record and not on the current selection. The
 * tests change the selection or the object between the two steps, or draw the panel at chosen
 * clock times and read its texts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Object.h"
#include "game/core/Balances.h"
#include "game/core/Buyables.h"
#include "game/core/Difficulty.h"
#include "game/core/Selection.h"
#include "game/core/WindowState.h"
#include "game/defences/Purchases.h"
#include "game/defences/WallDefences.h"
#include "game/economy/Spring.h"
#include "game/server/Transport.h"
#include "game/ui/UiFixture.h"
#include "game/ui/UpgradePanel.h"
#include "rules/Ids.h"

namespace {

using namespace Passive;
using ::testing::Contains;
using ::testing::Not;

class UpgradePanel : public UiFixture {
  protected:
    // Places two springs, so that a mix-up between the paid object and the selected one shows, and
    // sets the clock to 10, from which the press and message times are counted.
    UpgradePanel() {
        Object& a = Object::Create("Spring A");
        Object& b = Object::Create("Spring B");
        springA = &a.Add<Spring>();
        springB = &b.Add<Spring>();
        first = a;
        second = b;
        placedObjects[SPRING] = {first, second};
        SetClock(10);
    }

    static void Select(Ref<Object> object) {
        selectedTurret = object;
        selectedType = SPRING;
        // With the clock at 10 a press that began at 0 has lasted ten seconds, long enough for the
        // panel to show at once.
        pressedTimer = 0;
    }

    Ref<Object> first;
    Ref<Object> second;
    // Plain pointers into the objects' components, usable only while the objects live: the test
    // that destroys the first spring does not touch springA afterwards.
    Spring* springA = nullptr;
    Spring* springB = nullptr;
};

TEST_F(UpgradePanel, TheAnswerGoesToTheObjectThatWasPaidFor) {
    Select(first);
    upgraderGUI = true;
    // The 1 is the version the spring is to reach from its starting 0.
    SendUpgrade({first, SPRING, 1});
    ASSERT_EQ(pendingUpgrade.object, first);
    EXPECT_EQ(pendingUpgrade.version, 1);

    // The player taps the other spring before the server answers; the answer still pays for the first.
    Select(second);
    upgraderGUI = true;
    ApplyMoneySpend(MONEY_UPGRADETURRET);
    EXPECT_EQ(springA->version, 1);
    EXPECT_EQ(springB->version, 0) << "the upgrade is not given to the new selection";
    EXPECT_EQ(selectedTurret, second) << "the new selection is left alone";
    EXPECT_TRUE(upgraderGUI);

    // A second answer has nothing left to act on.
    ApplyMoneySpend(MONEY_UPGRADETURRET);
    EXPECT_EQ(springA->version, 1);
    EXPECT_EQ(springB->version, 0);
}

TEST_F(UpgradePanel, AnAnswerForTheSelectedObjectClosesThePanel) {
    Select(first);
    upgraderGUI = true;
    // Fills the record by hand in place of SendUpgrade, so that CompleteUpgrade is tried without a
    // request.
    pendingUpgrade = {first, SPRING, 1};
    CompleteUpgrade();
    EXPECT_EQ(springA->version, 1);
    EXPECT_FALSE(upgraderGUI);
    EXPECT_EQ(selectedType, NONE);
}

TEST_F(UpgradePanel, AnObjectGoneBeforeTheAnswerIsLeftAlone) {
    Select(second);
    pendingUpgrade = {first, SPRING, 1};
    Destroy(first);
    // Runs a step of the scene between Destroy and the answer, so that the spring is gone when
    // CompleteUpgrade looks for it.
    Step();
    CompleteUpgrade();
    EXPECT_EQ(selectedTurret, second);
    EXPECT_FALSE(pendingUpgrade.object);
}

TEST_F(UpgradePanel, APanelShowsThePriceOrTheDifficultyStillMissing) {
    // Requirements are looked up by the current version, so entry 0 governs the first upgrade.
    // Difficulty 3 falls short of 4, and 4 itself is enough.
    buyables[SPRING].upgradeReqs[0] = 4;
    buyables[SPRING].icon = "Mana";  // the buildings' icons are rendered from their models, which are not here
    Select(first);
    upgraderGUI = true;

    difficulty = 3;
    GuiHarness::Frame(ShowSelectedTurret);
    EXPECT_THAT(GuiHarness::Texts(), Contains("Reach Difficulty 4 to Upgrade!"));
    // Matching the prefix alone keeps the check independent of the price.
    EXPECT_THAT(GuiHarness::Texts(), Not(Contains(testing::StartsWith("Cost: $"))));

    difficulty = 4;
    GuiHarness::Frame(ShowSelectedTurret);
    EXPECT_THAT(GuiHarness::Texts(), Contains(testing::StartsWith("Cost: $")));
    EXPECT_THAT(GuiHarness::Texts(), Contains("Upgrade"));

    // While a request is out, a spinner stands in for the button.
    WWWPHP::clientTimeOut = 10;
    GuiHarness::Frame(ShowSelectedTurret);
    EXPECT_THAT(GuiHarness::Texts(), Not(Contains("Upgrade")));
    EXPECT_NE(FirstPicture("GUIspinner"), nullptr);
}

TEST_F(UpgradePanel, NothingShowsUntilThePressHasLastedLongEnough) {
    Select(first);
    // At clock 10 this press is 0.5 s old and still too short; 9.3 makes it 0.7 s, so the limit
    // lies between the two.
    pressedTimer = 9.5f;
    GuiHarness::Frame(ShowSelectedTurret);
    EXPECT_TRUE(Gui::DrawList().empty());
    pressedTimer = 9.3f;
    GuiHarness::Frame(ShowSelectedTurret);
    EXPECT_FALSE(Gui::DrawList().empty());
}

TEST_F(UpgradePanel, ADefenceShowsItsLevelAndOnAPressItsStrength) {
    // One of four slots is filled, and not the first, so the drawing has to pass over a NONE
    // before it reaches the spikes and go on past them.
    defenceIndeces = {NONE, DEFENCE_SPIKES, NONE, NONE};
    // The version counts from 0 and the label from 1, hence the "2" below.
    defenceVersions[DEFENCE_SPIKES] = 1;
    defenceEffects[DEFENCE_SPIKES] = 40;
    GuiHarness::Frame(ShowDefenceInfo);
    EXPECT_EQ(std::ranges::count(PictureStyles(), "SpikesIcon"), 1) << "the empty slots show nothing";
    EXPECT_THAT(GuiHarness::Texts(), testing::ElementsAre("2")) << "a defence just built is at level 2";

    // The icon stands at the slot's point: with no camera, at the bottom left corner of the screen.
    const Vec2 icon{10, 590};
    GuiHarness::Down(icon);
    GuiHarness::Frame(ShowDefenceInfo);
    GuiHarness::Up(icon);
    GuiHarness::Frame(ShowDefenceInfo);
    EXPECT_THAT(GuiHarness::Texts(), Contains("40 damage per second"));
    // The tap came at clock 10. The text still shows 3.9 s later and is gone after 4.1 s, so it
    // lasts about four seconds.
    SetClock(13.9f);
    GuiHarness::Frame(ShowDefenceInfo);
    EXPECT_THAT(GuiHarness::Texts(), Contains("40 damage per second"));
    SetClock(14.1f);
    GuiHarness::Frame(ShowDefenceInfo);
    EXPECT_THAT(GuiHarness::Texts(), Not(Contains("40 damage per second")));
}

}  // namespace
