/*
 * Covers the quests window, the speed-ups window and the summary shown after time away.
 * QuestsWindow holds the shared helpers, which search the last recorded pass for a text and tap a
 * point while drawing a given window; the other two fixtures derive from it and set up the globals
 * their window reads. A test changes those globals, draws a frame, and then checks what was drawn
 * or what a tap changed. The clock is set by hand, because the speed-ups list slides open and
 * several texts depend on the time.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Time.h"
#include "game/core/Balances.h"
#include "game/core/Buyables.h"
#include "game/core/Clock.h"
#include "game/core/Difficulty.h"
#include "game/core/QuestTable.h"
#include "game/core/WindowState.h"
#include "game/economy/Earnings.h"
#include "game/economy/Quests.h"
#include "game/economy/SpeedUps.h"
#include "game/economy/Spring.h"
#include "game/persistence/Loading.h"
#include "game/persistence/OwnBase.h"
#include "game/screens/Windows.h"
#include "game/screens/rewards/RewardWindows.h"
#include "game/server/Account.h"
#include "game/ui/UiFixture.h"
#include "game/zombies/ZombieSpawner.h"

namespace {

using namespace Passive;

class QuestsWindow : public UiFixture {
  protected:
    QuestsWindow() { SetClock(100); }

    // Matches the whole text, while TextStarting matches its beginning, for lines that end in a
    // changing value. Both give null when nothing fits, and a pointer into the latest pass
    // otherwise.
    static const GuiDrawCommand* Text(std::string_view text) {
        for (const GuiDrawCommand& command : Gui::DrawList()) {
            if (command.kind == GuiDrawCommand::Kind::Text && command.text == text) return &command;
        }
        return nullptr;
    }

    static const GuiDrawCommand* TextStarting(std::string_view start) {
        for (const GuiDrawCommand& command : Gui::DrawList()) {
            if (command.kind == GuiDrawCommand::Kind::Text && command.text.starts_with(start)) return &command;
        }
        return nullptr;
    }

    /// Where a canvas rectangle of a centred window lands on the 1024 x 600 screen: the same place.
    static void Tap(Vec2 canvas, void (*draw)()) {
        // The window to draw is passed in because the derived fixtures tap in other windows than
        // the quests one.
        GuiHarness::Down(canvas);
        GuiHarness::Frame(draw);
        GuiHarness::Up(canvas);
        GuiHarness::Frame(draw);
    }
};

TEST_F(QuestsWindow, ClaimingTwoWaitingQuestsOneAtATime) {
    // With the whole table marked done, only the two quests set next are waiting, and the popups
    // can come from nothing else.
    for (Quest& q : quests) q.doneState = QDONE;
    quests[3] = {.type = QBUILD, .object = 0, .needed = 1, .gold = 40, .doneState = QCLAIMING};
    quests[7] = {.type = QWALL, .object = NONE, .needed = 2, .gems = 5, .doneState = QCLAIMING};
    OpenQuestsWindow();
    GuiHarness::Frame(DrawQuestsWindow);
    ASSERT_NE(Text("Quest Complete!"), nullptr);
    // The tally is global and may hold earlier claims, so the test compares against its value from
    // before.
    const int claimedBefore = questTally.questsCompleted;
    // The claim button of a popup with one reward line stands at y 270 + 45.
    Tap({515, 335}, DrawQuestsWindow);
    EXPECT_EQ(quests[3].doneState, QDONE);
    EXPECT_EQ(windowState, QUESTS) << "the second quest still waits";
    // Draws the second popup before it is tapped. That quest also has a single reward, so its
    // button stands in the same place.
    GuiHarness::Frame(DrawQuestsWindow);
    Tap({515, 335}, DrawQuestsWindow);
    EXPECT_EQ(quests[7].doneState, QDONE);
    EXPECT_EQ(windowState, NONE);
    EXPECT_EQ(questTally.questsCompleted, claimedBefore + 2);
}

TEST_F(QuestsWindow, TheQuestListShowsOnlyTheFiveListedKindsFiveAtMost) {
    for (Quest& q : quests) q.doneState = QDONE;
    // Seven kill quests, needing 100 to 700, are two more than the list may show.
    for (int i = 0; i < 7; ++i) quests[static_cast<size_t>(i)] = {.type = QKILL, .needed = 100 * (i + 1)};
    quests[10] = {.type = QWALL, .object = NONE, .needed = 3};
    OpenQuestsWindow();
    GuiHarness::Frame(DrawQuestsWindow);
    EXPECT_NE(Text("Kill Zombies:"), nullptr);
    EXPECT_EQ(Text("Base Building:"), nullptr);
    int rows = 0;
    // Rows are counted by their background picture, one for each quest listed.
    for (const GuiDrawCommand& command : Pictures()) rows += command.style == "Unselected" ? 1 : 0;
    EXPECT_EQ(rows, 5);
}

class SpeedUps : public QuestsWindow {
  protected:
    SpeedUps() {
        // SpeedUpStock gives a reference to the counter of a kind, so this empties the stock, and
        // each test owns only what it adds.
        for (int kind = 0; kind < Rules::NUMSPEEDUPS; ++kind) SpeedUpStock(kind) = 0;
        OpenSpeedUpsWindow();
        SetClock(101);  // past the list's opening slide
    }
};

TEST_F(SpeedUps, SevenKindsFillFourRowsOfTwo) {
    for (int kind = 0; kind < Rules::NUMSPEEDUPS; ++kind) SpeedUpStock(kind) = 2;
    GuiHarness::Frame(DrawSpeedUpsWindow);
    GuiHarness::Frame(DrawSpeedUpsWindow);
    const GuiDrawCommand* first = FirstPicture("15MSpeed");
    const GuiDrawCommand* second = FirstPicture("30MSpeed");
    const GuiDrawCommand* last = FirstPicture("24HSpeed");
    ASSERT_TRUE(first && second && last);
    // Distances are given in units of a canvas 600 high and scaled to the actual screen before
    // comparing.
    const float unit = static_cast<float>(screenHeight) / 600;
    EXPECT_NEAR(second->rect.x - first->rect.x, 150 * unit, 0.5f);
    EXPECT_NEAR(second->rect.y, first->rect.y, 0.5f);
    EXPECT_NEAR(last->rect.x, first->rect.x, 0.5f) << "the seventh kind starts the fourth row, on the left";
    // The seventh kind has index 6: 6 / 2 = 3 rows down and column 0. Three rows of 78 units make
    // 234.
    EXPECT_NEAR(last->rect.y - first->rect.y, 234 * unit, 0.5f);
}

TEST_F(SpeedUps, PickingAKindShowsItsSpanAndTheStepperStaysInRange) {
    num3HSpeeds = 3;
    GuiHarness::Frame(DrawSpeedUpsWindow);
    // The only cell is the first, at the list's corner (220, 170).
    Tap({220 + 75, 170 + 40}, DrawSpeedUpsWindow);
    // The choice is kept in minutes: three hours are 180, shown as "3:00:00".
    EXPECT_EQ(selectedSpeed, 180);
    // The stepper starts at one of the three owned, so it can only go up.
    ASSERT_NE(Text("1/3"), nullptr);
    EXPECT_NE(Text("3:00:00"), nullptr);
    EXPECT_EQ(FirstPicture("Button-"), nullptr) << "no minus at one";
    EXPECT_NE(FirstPicture("Button+"), nullptr);
}

TEST_F(SpeedUps, WithNoneOwnedTheShopButtonOpensTheOffers) {
    GuiHarness::Frame(DrawSpeedUpsWindow);
    ASSERT_NE(Text("You don't have any Speed-Ups!"), nullptr);
    Tap({514, 352}, DrawSpeedUpsWindow);
    EXPECT_EQ(windowState, OFFERS);
}

TEST_F(SpeedUps, ASkipThatIsDueCannotBeClosedAway) {
    num1HSpeeds = 1;
    // A load spinner that still has a second to run marks the skip as due, and the tap on the
    // closing corner must then leave the window open.
    loadSpinnerEnds = Time::Now() + 1;
    GuiHarness::Frame(DrawSpeedUpsWindow);
    Tap({771, 126}, DrawSpeedUpsWindow);
    EXPECT_EQ(windowState, SPEEDUPS);
}

class Summary : public QuestsWindow {
  protected:
    Summary() {
        windowState = OFFLINEBATTLE;
        loadedTime = 0;
        fastPaused = false;
        offlineDefeat = false;
        // Start and end are equal, so the summary has no change in difficulty or bonus to report.
        offlineDifficultyStart = offlineDifficultyEnd = 4;
        offlineBonusStart = offlineBonusEnd = 1;
        // Springs left from another test would change the lines of the summary, so the base starts
        // empty.
        for (auto& placed : placedObjects) placed.clear();
    }
};

TEST_F(Summary, TheTimeSaysItsUnit) {
    struct Case {
        int seconds;
        std::string_view suffix;
    };
    // The cases sit on both sides of each change of unit: 59 and 60 seconds, 3599 and 3600.
    for (const Case& c : {Case{59, "secs"}, Case{60, "mins"}, Case{3599, "mins"}, Case{3600, "hours"}}) {
        offlineBattleTime = c.seconds;
        GuiHarness::Frame(DrawOfflineBattleWindow);
        bool found = false;
        for (const GuiDrawCommand& command : Gui::DrawList()) {
            if (command.kind == GuiDrawCommand::Kind::Text && command.style == "Font28BlackC") {
                // The unit must follow the figure directly, as in "2:00:00hours"; a space before
                // it fails. Each text in this style overwrites the result, so the last one drawn
                // decides.
                found = command.text.ends_with(c.suffix) && !command.text.ends_with(" " + std::string(c.suffix));
            }
        }
        EXPECT_TRUE(found) << c.seconds;
    }
}

TEST_F(Summary, APausedSkipSaysTimePassedAndClosesToTheBase) {
    fastPaused = true;
    totalFFSeconds = 7200;
    GuiHarness::Frame(DrawOfflineBattleWindow);
    EXPECT_NE(Text("Game Paused"), nullptr);
    EXPECT_NE(Text("Time Passed"), nullptr);
    EXPECT_NE(Text("2:00:00hours"), nullptr);
    const int killed = zombiesKilled;
    Tap({726, 116}, DrawOfflineBattleWindow);
    EXPECT_EQ(windowState, NONE);
    // Closing the summary of a paused skip must not add any kills.
    EXPECT_EQ(zombiesKilled, killed);
}

TEST_F(Summary, WithoutSpringsTheMetalLineTakesTheManaLinesPlace) {
    offlineMetalMade = 12;
    GuiHarness::Frame(DrawOfflineBattleWindow);
    const GuiDrawCommand* metal = Text("Metal made: 12");
    const GuiDrawCommand* research = TextStarting("Research time: ");
    ASSERT_NE(metal, nullptr);
    EXPECT_EQ(TextStarting("Mana brewed: "), nullptr);
    ASSERT_NE(research, nullptr);
    // Thirty units below the research line is the next line's place, which the mana line would
    // take if there were springs.
    EXPECT_NEAR(metal->rect.y - research->rect.y, 30.0f, 0.5f);
}

TEST_F(Summary, TheSpringsAreFullOnlyOnceTheyHaveFilled) {
    Spring& spring = Object::Create("Spring").Add<Spring>();
    placedObjects[SPRING].emplace_back(spring.Owner());
    // Half an hour played through on the way back leaves the simulation's clock that far ahead of the springs'.
    SaveLoad::secondsOfflineUnpaused = 1800;
    spring.readyTime = static_cast<int>(Time::Now()) + 600;
    GuiHarness::Frame(DrawOfflineBattleWindow);
    EXPECT_EQ(Text("springs full!"), nullptr);
    spring.readyTime = static_cast<int>(Time::Now()) - 1;
    GuiHarness::Frame(DrawOfflineBattleWindow);
    EXPECT_NE(Text("springs full!"), nullptr);
    // The fixture does not reset this value, so the test puts it back itself to keep it from
    // reaching later tests.
    SaveLoad::secondsOfflineUnpaused = 0;
}

}  // namespace
