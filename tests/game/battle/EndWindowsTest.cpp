// The pages at the end of a battle and over a replay: what each says, in which case, and what fades.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/Camera.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "game/battle/Attack.h"
#include "game/battle/Hall.h"
#include "game/battle/Opponents.h"
#include "game/battle/Replay.h"
#include "game/core/Camera.h"
#include "game/core/Clock.h"
#include "game/core/Simulation.h"
#include "game/core/WindowState.h"
#include "game/persistence/BattleCheck.h"
#include "game/screens/Windows.h"
#include "game/server/Account.h"
#include "game/ui/UiFixture.h"

namespace {

using namespace Passive;
using ::testing::Contains;
using ::testing::Not;

// Sets up a finished battle against a single opponent at index 0 of the one-entry arrays. The
// tests change the flags that pick a page, draw it for one frame and read back the texts and
// pictures drawn.
class EndWindows : public UiFixture {
  protected:
    EndWindows() {
        battleEndTime = Time::Now();
        Arena::rejectWins = 4;
        Arena::nameArray = {"Rotgut3"};
        Arena::moneyArray = {1234};
        Arena::manaArray = {56};
        Arena::opponent = 0;
    }

    // Finds the first text drawn that matches exactly, or null. The pointer leads into the draw
    // list of the latest frame, so it should be read before another frame is drawn.
    static const GuiDrawCommand* Text(std::string_view text) {
        for (const GuiDrawCommand& command : Gui::DrawList()) {
            if (command.kind == GuiDrawCommand::Kind::Text && command.text == text) return &command;
        }
        return nullptr;
    }
};

TEST_F(EndWindows, TheTimeOutPageSaysWhoGaveUp) {
    struct Case {
        bool iWon;
        bool surrendered;
        const char* title;
    };
    const Case cases[] = {
        {true, true, "Enemy Surrenders!"},
        {true, false, "You Survived!"},
        {false, true, "You surrender!"},
        {false, false, "Out of time.."},
    };
    for (const Case& c : cases) {
        iWon = c.iWon;
        surrendered = c.surrendered;
        GuiHarness::Frame(DrawTimeOutWindow);
        EXPECT_THAT(GuiHarness::Texts(), Contains(c.title));
        // `surrendered` tells only that somebody gave up; iWon tells who. The picture belongs to
        // the one case of four in which the enemy did.
        EXPECT_EQ(FirstPicture("Surrender") != nullptr, c.iWon && c.surrendered) << c.title;
    }
}

TEST_F(EndWindows, TheTitleShowsAtOnceWhileThePageFadesIn) {
    iWon = false;
    surrendered = false;
    // The clock is moved on first, so that setting the end half a second back gives 9.5.
    SetClock(10);
    battleEndTime = Time::Now() - 0.5f;
    GuiHarness::Frame(DrawTimeOutWindow);
    ASSERT_NE(FirstPicture("WindowColourBlack"), nullptr);
    EXPECT_NEAR(FirstPicture("WindowColourBlack")->tint.a, 0.25f, 1e-4f);
    EXPECT_NEAR(FirstPicture("TimeOut")->tint.a, 0.25f, 1e-4f);
    ASSERT_NE(Text("Out of time.."), nullptr);
    // The title is not part of the fade: it is at full strength while the background and picture
    // are at a quarter.
    EXPECT_EQ(Text("Out of time..")->tint.a, 1);
}

TEST_F(EndWindows, AWinShowsItsRewardsUnlessThePracticeBaseWasBeatenBefore) {
    iWon = true;
    Arena::revengeAttack = false;
    GuiHarness::Frame(DrawVictoryWindow);
    EXPECT_THAT(GuiHarness::Texts(), Contains("Got em!"));
    EXPECT_THAT(GuiHarness::Texts(), Contains("1234"));
    EXPECT_THAT(GuiHarness::Texts(), Contains("56"));

    // With one win counted, practice base 1 has been beaten before. The four wins from the
    // constructor did not hide the rewards above, since "Rotgut3" is not the name of a practice
    // base.
    Arena::rejectWins = 1;
    Arena::nameArray = {"reject1"};
    GuiHarness::Frame(DrawVictoryWindow);
    EXPECT_THAT(GuiHarness::Texts(), Contains("Got em!"));
    EXPECT_THAT(GuiHarness::Texts(), Not(Contains("Rewards:")));

    Arena::revengeAttack = true;
    GuiHarness::Frame(DrawVictoryWindow);
    EXPECT_THAT(GuiHarness::Texts(), Contains("Got REVENGE!"));
    // A revenge win shows the regained rank in place of rewards.
    EXPECT_THAT(GuiHarness::Texts(), Contains("Rank reclaimed!!"));
    EXPECT_THAT(GuiHarness::Texts(), Not(Contains("Rewards:")));
    EXPECT_NE(FirstPicture("RankUpArrow"), nullptr);
}

TEST_F(EndWindows, ACaughtChickenInAReplayOffersARestartOnceTheReplayIsReady) {
    iWon = false;
    Arena::revengeAttack = false;
    Arena::titleChallenged = true;
    Arena::preparingReplay = true;
    GuiHarness::Frame(DrawVictoryWindow);
    EXPECT_THAT(GuiHarness::Texts(), Contains("Got you!"));
    EXPECT_THAT(GuiHarness::Texts(), Contains("Rank Lost!!"));
    // While the replay is still being prepared, the page is drawn without its restart button.
    EXPECT_EQ(FirstPicture("Restart"), nullptr);
    Arena::preparingReplay = false;
    GuiHarness::Frame(DrawVictoryWindow);
    EXPECT_NE(FirstPicture("Restart"), nullptr);
    EXPECT_NE(FirstPicture("RankDownArrow"), nullptr);
}

TEST_F(EndWindows, TheNoteOnARenamedAttackerNamesHim) {
    SaveLoad::attackerName = "Foxy";
    GuiHarness::Frame(DrawLostPlayerWindow);
    EXPECT_THAT(GuiHarness::Texts(), Contains("SNEAKY!"));
    EXPECT_THAT(GuiHarness::Texts(), Contains(::testing::HasSubstr("Foxy Changed his name")));
}

TEST_F(EndWindows, TheMarkerWaitsOnTheFirstSkillAndGlidesToTheNext) {
    // The camera looks almost straight down from a height of 43, so a point with a larger x on the
    // ground appears further right on the screen.
    Object& eye = Object::Create("Main Camera", {0, 43, 0});
    eye.Rotate(85, 0, 0);
    mainCam = eye.Add<Camera>();
    GuiHarness::AddPictureStyle("Horde");  // the skill's icon, which the hall's pictures provide
    GuiHarness::AddPictureStyle("Dogs");
    // Each entry starts with the skill and its ground point and ends with its time, counted from
    // battleStart. The second skill shares its time with the first, and the third shares its place
    // with the first.
    SaveLoad::skillsUsed = {{SKILL_HORDE, 0, 0, 1, 4}, {SKILL_DOGS, 20, 0, 1, 4}, {SKILL_DOGS, 0, 0, 1, 14}};
    battleStart = 0;
    currentSkill = 0;
    SaveLoad::fakeTime = 1;
    GuiHarness::Frame(DrawBattleReplayWindow);
    // The first skill lands at 4 and the clock stands at 1, which leaves 3.
    EXPECT_THAT(GuiHarness::Texts(), Contains("3")) << "whole seconds until it lands";
    ASSERT_NE(FirstPicture("Horde"), nullptr);
    const float first = FirstPicture("Horde")->rect.x;

    // Two skills at one time: the second's marker is at its point at once, and nothing divides by nothing.
    currentSkill = 1;
    SaveLoad::fakeTime = 4.1f;
    GuiHarness::Frame(DrawBattleReplayWindow);
    ASSERT_NE(FirstPicture("Dogs"), nullptr);
    const float second = FirstPicture("Dogs")->rect.x;
    EXPECT_TRUE(std::isfinite(second) && std::isfinite(FirstPicture("Dogs")->rect.y));
    EXPECT_GT(second, first + 50) << "on its own point, right of the first";

    // Between two skills it glides in the first twentieth of the gap, then waits.
    currentSkill = 2;
    // The gap from 4 to 14 is 10 seconds and a twentieth of it is 0.5, so the glide runs from 4 to
    // 4.5 and is half done at 4.25.
    SaveLoad::fakeTime = 4.25f;  // halfway through the glide of half a second
    GuiHarness::Frame(DrawBattleReplayWindow);
    const float halfway = FirstPicture("Dogs")->rect.x;
    SaveLoad::fakeTime = 6;
    GuiHarness::Frame(DrawBattleReplayWindow);
    const float there = FirstPicture("Dogs")->rect.x;
    EXPECT_NEAR(there, first, 1) << "at the third skill's point, which is the first's";
    // Halfway in time is also halfway across the screen between the two points, within 2 pixels.
    EXPECT_NEAR(halfway - there, 0.5f * (second - first), 2);

    // All deployed: no marker at all.
    currentSkill = 3;
    GuiHarness::Frame(DrawBattleReplayWindow);
    EXPECT_EQ(FirstPicture("Dogs"), nullptr);
    EXPECT_THAT(GuiHarness::Texts(), Contains("Battle Replay!"));
}

TEST_F(EndWindows, TheRedEdgesOfAnOfflineReplayComeOnlyWithTheCatch) {
    caughtPlayer = false;
    GuiHarness::Frame(DrawReplayWindow);
    EXPECT_THAT(GuiHarness::Texts(), Contains("Action Replay!"));
    EXPECT_EQ(FirstPicture("RedEdges"), nullptr);
    SetClock(20);
    caughtPlayer = true;
    // A tenth of a second after the catch, the edges have reached a tint of 0.3.
    caughtTime = Time::Now() - 0.1f;
    GuiHarness::Frame(DrawReplayWindow);
    ASSERT_NE(FirstPicture("RedEdges"), nullptr);
    EXPECT_NEAR(FirstPicture("RedEdges")->tint.a, 0.3f, 1e-3f);
}

TEST_F(EndWindows, SkipTakesATapAnywhereOnItsPicture) {
    // The picture stands at (580, 80), 64 square; a tap near its top edge must land as well as one on its middle.
    for (const Vec2& tap : {Vec2{612, 84}, Vec2{612, 112}, Vec2{583, 140}}) {
        // Set again for each tap, because a skip that worked has already changed the window.
        windowState = REPLAY;
        caughtPlayer = false;
        GuiHarness::Down(tap);
        // The press and the release each get a frame of their own, since the window sees input
        // only while it is drawn.
        GuiHarness::Frame(DrawReplayWindow);
        GuiHarness::Up(tap);
        GuiHarness::Frame(DrawReplayWindow);
        EXPECT_EQ(windowState, OFFLINEBATTLE) << "a tap at " << tap.x << ", " << tap.y;
    }
    // Well above the picture, nothing.
    windowState = REPLAY;
    // At y 30 the tap is 50 above the top edge, so the replay must stay open.
    GuiHarness::Down({612, 30});
    GuiHarness::Frame(DrawReplayWindow);
    GuiHarness::Up({612, 30});
    GuiHarness::Frame(DrawReplayWindow);
    EXPECT_EQ(windowState, REPLAY);
}

}  // namespace
