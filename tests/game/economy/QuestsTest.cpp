// The quest line: what completes a quest, which one the bar shows, titles, and what a claim pays.
#include <gtest/gtest.h>

#include "EconomyScene.h"
#include "engine/Time.h"
#include "game/core/Balances.h"
#include "game/core/Banners.h"
#include "game/core/Buyables.h"
#include "game/core/Clock.h"
#include "game/core/Difficulty.h"
#include "game/core/QuestTable.h"
#include "game/core/WindowState.h"
#include "game/defences/EnergyTube.h"
#include "game/defences/Walls.h"
#include "game/economy/Earnings.h"
#include "game/economy/Minter.h"
#include "game/economy/Quests.h"
#include "game/economy/Researcher.h"
#include "game/economy/SpeedUps.h"
#include "game/persistence/LoadState.h"
#include "game/tutorial/Objectives.h"
#include "game/zombies/ZombieSpawner.h"
#include "rules/Ids.h"

using namespace Passive;

namespace {

// Lets a test choose its own short quest line in place of the game's table.
class Questing : public EconomyScene {
  protected:
    /// A quest line of these rows alone; the rest of the table is claimed already.
    static void Line(std::vector<Quest> rows) {
        // Rows already claimed are passed over by the checks and by the choice of the current
        // quest, so only the rows put in front can affect a test. There must be no more of these
        // than the table has places.
        for (Quest& quest : quests) quest.doneState = QDONE;
        for (size_t i = 0; i < rows.size(); ++i) quests[i] = rows[i];
    }
};

// With 25 zombies killed, the rows for 10 and 20 are met and the one for 99 is not. Two quests
// complete in one check, but the message left standing is that of the later row.
TEST_F(Questing, ACheckMarksEveryMetRowOfItsTypeAndAnnouncesTheLast) {
    Line({{.type = QKILL, .needed = 10},
          {.type = QKILL, .needed = 20},
          {.type = QKILL, .needed = 99},
          {.type = QPAUSE, .needed = 1}});
    zombiesKilled = 25;
    // Enough to meet the pause quest as well, so that row stays open only because its type was not
    // asked for.
    playTime = 100;
    CheckQuestComplete(QKILL);
    EXPECT_EQ(quests[0].doneState, QCLAIMING);
    EXPECT_EQ(quests[1].doneState, QCLAIMING);
    EXPECT_EQ(quests[2].doneState, QNOTDONE);
    EXPECT_EQ(quests[3].doneState, QNOTDONE) << "another type is not looked at";
    EXPECT_TRUE(questComplete);
    EXPECT_EQ(broadcastMessage, "Quest Complete: Kill 20 Zombies");
}

// A check that is blocked loses nothing: the kill count stays, so the first check allowed
// afterwards completes the quest. Loading and the tutorial are tried separately, as either one
// must block it.
TEST_F(Questing, NothingIsCheckedWhileABaseLoadsOrBeforeTheTutorial) {
    Line({{.type = QKILL, .needed = 1}});
    zombiesKilled = 5;
    SaveLoad::isLoading = true;
    CheckQuestComplete(QKILL);
    SaveLoad::isLoading = false;
    Objectives::objective = -1;
    CheckQuestComplete(QKILL);
    EXPECT_EQ(quests[0].doneState, QNOTDONE);
    Objectives::objective = 75;
    CheckAllQuests();
    EXPECT_EQ(quests[0].doneState, QCLAIMING);
}

// A build quest counts the objects standing, an upgrade quest needs one object at the level, and
// the QUPGRADE3 type needs three. New minters start below level 1, so the third minter's first
// upgrade is what completes that row.
TEST_F(Questing, BuildingAndUpgradingMeetTheirQuests) {
    Line({{.type = QBUILD, .object = MINTER, .needed = 2},
          {.type = QUPGRADE, .object = MINTER, .needed = 2},
          {.type = QUPGRADE3, .object = MINTER, .needed = 1},
          {.type = QBUILD, .object = RESEARCHER, .needed = 7}});
    Minter& first = Build<Minter>(MINTER);
    CheckQuestComplete(QBUILD);
    EXPECT_EQ(quests[0].doneState, QNOTDONE);
    Minter& second = Build<Minter>(MINTER, 10);
    Minter& third = Build<Minter>(MINTER, 20);
    CheckQuestComplete(QBUILD);
    EXPECT_EQ(quests[0].doneState, QCLAIMING);
    EXPECT_EQ(quests[3].doneState, QNOTDONE) << "no lab stands";

    first.Upgrade();  // an upgrade checks both upgrade types itself
    second.Upgrade();
    EXPECT_EQ(quests[2].doneState, QNOTDONE);
    third.Upgrade();
    EXPECT_EQ(quests[2].doneState, QCLAIMING);
    EXPECT_EQ(quests[1].doneState, QNOTDONE);
    // The first minter reaches level 2, which is enough for the single upgrade quest although the
    // others are still at 1.
    first.Upgrade();
    EXPECT_EQ(quests[1].doneState, QCLAIMING);
}

// The bar passes over an open quest the player cannot act on yet. An upgrade quest needs its
// object standing and a difficulty no more than one step below the upgrade's requirement, so one
// step below shows it and two steps below moves on to the kill quest.
TEST_F(Questing, TheBarShowsTheFirstOpenQuestThePlayerCanWorkOn) {
    Line({{.type = QUPGRADE, .object = MINTER, .needed = 2}, {.type = QKILL, .needed = 5}});
    SetCurrentQuest();
    EXPECT_EQ(currentQuest, 1) << "no minter stands to upgrade";
    EXPECT_FALSE(finishedQuests);

    Build<Minter>(MINTER);
    difficulty = buyables[MINTER].upgradeReqs[1] - 1;  // one step before the upgrade is allowed
    SetCurrentQuest();
    EXPECT_EQ(currentQuest, 0);
    difficulty = buyables[MINTER].upgradeReqs[1] - 2;
    SetCurrentQuest();
    EXPECT_EQ(currentQuest, 1);

    quests[1].doneState = QDONE;
    SetCurrentQuest();
    // The minter quest is still open but out of reach, so the bar asks for a level up.
    // finishedQuests stays false until every row is claimed, which tells the two cases with the
    // same currentQuest apart.
    EXPECT_EQ(currentQuest, QLEVELUP);
    EXPECT_FALSE(finishedQuests);
    quests[0].doneState = QDONE;
    SetCurrentQuest();
    EXPECT_EQ(currentQuest, QLEVELUP);
    EXPECT_TRUE(finishedQuests);
}

// Both rows are completed before the first is claimed, so the window has a reason to stay open
// after one claim and to close after the other.
TEST_F(Questing, ClaimingPaysItsRewardsAndTalliesThemForTheSync) {
    Line({{.type = QKILL, .needed = 1, .gold = 500, .gems = 7, .energy = 3, .time = 720},
          {.type = QKILL, .needed = 2, .gold = 1}});
    // The energy reward goes into the tube, so one has to be there.
    InitTube();
    zombiesKilled = 5;
    CheckQuestComplete(QKILL);
    windowState = QUESTS;
    const int64_t money0 = money;
    const int64_t gems0 = gems;
    // The first waiting row is the one offered for claiming.
    ASSERT_EQ(ClaimableQuest(), 0);
    ClaimQuest(0);
    RunFor(10);  // the money and gems fly to their bars, the energy into the tube
    EXPECT_EQ(money, money0 + 500);
    EXPECT_EQ(gems, gems0 + 7);
    EXPECT_EQ(energy, 3);
    // The 720 minutes name the 12-hour speed-up, and the quest pays three of them.
    EXPECT_EQ(num12HSpeeds, 3);
    EXPECT_EQ(questTally.questMoney, 500);
    EXPECT_EQ(questTally.questGems, 7);
    EXPECT_EQ(questTally.questEnergy, 3);
    EXPECT_EQ(questTally.questSpeeds[5], 3);
    EXPECT_EQ(questTally.questsCompleted, 1);
    EXPECT_TRUE(moneyChanged && gemsChanged && timeChanged);
    EXPECT_EQ(windowState, QUESTS) << "another waits";
    EXPECT_TRUE(questComplete);

    ClaimQuest(0);  // claimed already: pays nothing
    EXPECT_EQ(money, money0 + 500);
    ClaimQuest(1);
    // With nothing left to claim, the window closes and the mark for a waiting quest goes out.
    EXPECT_EQ(windowState, NONE);
    EXPECT_FALSE(questComplete);
    EXPECT_FLOAT_EQ(questFlashEnd, Time::Now() + 10.2f);
}

// The titles are compared to the letter, including their quirks. A build title keeps its plural
// for one, the article follows the name's first letter, and the pause title turns 600 seconds into
// 10:00 with a space after it. A plain wall at level 1 is built rather than upgraded, and a single
// win is worded without a number. Research titles use only the object, so those rows give no
// needed value.
TEST_F(Questing, TitlesReadAsTheGameWritesThem) {
    Line({{.type = QBUILD, .object = MINTER, .needed = 1},
          {.type = QUPGRADE, .object = CANNON, .needed = 3},
          {.type = QUPGRADE, .object = MINTER, .needed = 2},
          {.type = QUPGRADE3, .object = SPRING, .needed = 4},
          {.type = QWALL, .object = NONE, .needed = 1},
          {.type = QWALL, .object = NONE, .needed = 4},
          {.type = QWALL, .object = DEFENCE_SPIKES, .needed = 2},
          {.type = QPAUSE, .needed = 600},
          {.type = QBEAT, .needed = 1},
          {.type = QBEAT, .needed = 3},
          {.type = QTUBE, .needed = 5},
          {.type = QDIFFICULTY, .needed = 12},
          {.type = QRESEARCH, .object = 1},
          {.type = QRESEARCH, .object = 0}});
    const std::vector<std::string> titles{"Build 1 Minters",
                                          "Upgrade an Air Cannon to 3",
                                          "Upgrade a Minter to 2",
                                          "Upgrade x3 Springs to 4",
                                          "Build Wall",
                                          "Upgrade Wall to 4",
                                          "Upgrade Spikes to 2",
                                          "Stay Unpaused for 10:00 ",
                                          "Beat another player",
                                          "Beat 3 players",
                                          "Upgrade Energy Tube to 5",
                                          "Reach Difficulty 12",
                                          "Research Sniper 2",
                                          "Research SAM"};
    // The index is printed on a failure, since it is the row in both lists.
    for (size_t i = 0; i < titles.size(); ++i) EXPECT_EQ(GetQuestTitle(static_cast<int>(i)), titles[i]) << i;
}

// The second argument limits how many are returned, counted from the front of the table. Row 3 is
// of the right type but already waits to be claimed, so it is not open.
TEST_F(Questing, OpenQuestsAreListedByTypeInTableOrder) {
    Line({{.type = QKILL, .needed = 1},
          {.type = QPAUSE, .needed = 1},
          {.type = QKILL, .needed = 2},
          {.type = QKILL, .needed = 3, .doneState = QCLAIMING}});
    EXPECT_EQ(GetQuests(QKILL, 5), (std::vector<int>{0, 2}));
    EXPECT_EQ(GetQuests(QKILL, 1), (std::vector<int>{0}));
    EXPECT_TRUE(GetQuests(QBUILD, 5).empty());
}

// The animation is advanced by hand once a frame. The highest point is kept along the way, because
// the button must rise to about 20 and be back near its resting place when the 80 frames end.
TEST_F(Questing, TheButtonBobsWhileAQuestWaits) {
    questComplete = true;
    float highest = 0;
    for (int frame = 0; frame < 80; ++frame) {
        QuestAnimUpdate();
        highest = std::max(highest, questButton.y);
        Step();
    }
    EXPECT_GT(highest, 19);
    EXPECT_LT(highest, 21);
    EXPECT_LT(questButton.y, 1) << "it settles back";
}

}  // namespace
