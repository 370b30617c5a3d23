/*
 * Checks the eggs that ripen with play time, from the draw of their waiting time to the reward
 * they deliver. PresentsUpdate starts an egg in currentReward and, once nextRewardTime has passed,
 * lays it at the end of rewards. OpenReward and OpenAllRewards draw the kind and size of an egg
 * only when it is opened, then deliver it and count it in presentTally for the sync. The draws
 * depend on global seeds and on the tables in prices.presents, so the fixture fixes the seeds and
 * the tests fill in the tables they need.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/Time.h"
#include "game/battle/Opponents.h"
#include "game/core/Balances.h"
#include "game/core/Clock.h"
#include "game/core/Prices.h"
#include "game/core/Randy.h"
#include "game/core/WindowState.h"
#include "game/economy/Earnings.h"
#include "game/economy/Gifts.h"
#include "game/economy/Presents.h"
#include "game/economy/SpeedUps.h"
#include "game/server/Account.h"
#include "game/server/Friends.h"
#include "game/tutorial/Objectives.h"
#include "support/SceneFixture.h"

namespace {

using namespace Passive;

// Puts the game in a state where eggs can ripen: not paused, no window open and the bonus visible.
// The reward tables start empty, so a test that opens eggs must fill them first, usually with
// OnlyKind.
class Presents : public SceneFixture {
  protected:
    void SetUp() override {
        ResetRewards();
        presentTally = {};
        prices.presents = {};
        // Fixed seeds make the random draws the same on every run, so the tests that compare
        // frequencies cannot fail by chance.
        Randy::randomSeed = Randy::rewardSeed = Randy::rewardSpaceSeed = 0;
        Objectives::canSeeBonus = true;
        paused = false;
        windowState = NONE;
        money = gems = mana = 0;
        numFriends = 0;
    }

    /// Every egg holds the kind given, and each size table one value, so that the draws decide nothing.
    static void OnlyKind(int kind, int baseSize) {
        prices.presents.rewardDistribution = {};
        // The distribution holds one weight per kind, indexed by the kind. With a single weight
        // above zero, that kind is always drawn.
        prices.presents.rewardDistribution[kind] = 1;
        prices.presents.moneyRewards.fill(baseSize);
        prices.presents.gemRewards.fill(baseSize);
        prices.presents.energyRewards.fill(baseSize);
        prices.presents.manaRewards.fill(baseSize);
    }

    // Makes a shut egg of the given level. An empty gifter marks one the player laid; a name marks
    // a friend's.
    static Present Egg(int level, std::string gifter = "") {
        Present egg = CreateReward(level);
        egg.gifterName = std::move(gifter);
        return egg;
    }
};

// The weights are 2 for 60 seconds and 1 for each of 120, 900 and 1800. Of 5000 draws about 2000
// should be 60 and about 1000 each of the others, a ratio of 2.
TEST_F(Presents, NextEggComesAfterOneOfFourTimesAndAMinuteTwiceAsOften) {
    std::map<int, int> seen;
    for (int i = 0; i < 5000; ++i) ++seen[SetNextRewardTime()];
    ASSERT_EQ(seen.size(), 4u);
    for (const int seconds : {120, 900, 1800}) {
        ASSERT_TRUE(seen.contains(seconds)) << seconds;
        EXPECT_NEAR(static_cast<float>(seen[60]) / static_cast<float>(seen[seconds]), 2.0f, 0.25f) << seconds;
    }
}

// Sizes are multiplied by 1 + 2 x (level - 1) / 19, which runs from 1 at level 1 to 3 at level 20.
// Speed-ups take their minutes from the level alone, stepping up at levels 6, 11 and 16, and
// potions and gifts count as one, so the base plays no part for these.
TEST_F(Presents, SizeGrowsWithTheLevelAndIsTidied) {
    struct Case {
        int kind, base, level, value;
    } cases[] = {
        {REWARDMONEY, 1234, 1, 1200},  // scale 1, two significant digits
        {REWARDMONEY, 100, 10, 190},   // 100 x (1 + 18/19) = 194.7, cut to 194, tidied
        {REWARDGEMS, 100, 20, 300},    // three times at the top level
        {REWARDENERGY, 40, 1, 40},     // below 100 nothing is tidied
        {REWARDMANA, 7, 2, 8},         // 7 x (1 + 2/19) = 7.7, rounded up
        {REWARDTIME, 0, 5, 15},       {REWARDTIME, 0, 6, 30},  {REWARDTIME, 0, 11, 60},
        {REWARDTIME, 0, 16, 180},     {REWARDPOTION, 0, 9, 1}, {REWARDGIFT, 0, 9, 1},
    };
    for (const Case& c : cases) {
        OnlyKind(c.kind, c.base);
        Present egg = Egg(c.level);
        SetRewardValue(egg, c.level);
        EXPECT_EQ(egg.type, c.kind) << c.base << " at level " << c.level;
        EXPECT_EQ(egg.value, c.value) << c.base << " at level " << c.level;
    }
}

TEST_F(Presents, KindFollowsTheWeights) {
    prices.presents.rewardDistribution = {0, 3, 0, 1, 0, 0, 0};  // money three times as often as mana
    std::map<int, int> seen;
    for (int i = 0; i < 4000; ++i) {
        Present egg = Egg(1);
        SetRewardValue(egg, 1);
        ++seen[egg.type];
    }
    // Two kinds only: a weight of zero is never drawn. Of 4000 eggs about 3000 should hold money
    // and 1000 mana.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NEAR(static_cast<float>(seen[REWARDMONEY]) / static_cast<float>(seen[REWARDMANA]), 3.0f, 0.3f);
}

TEST_F(Presents, EggRipensWhilePlayingAndJoinsTheEndOfTheList) {
    SetClock(10);
    windowState = QUESTS;
    PresentsUpdate();
    EXPECT_FALSE(currentReward) << "no egg starts while a window is open";
    windowState = NONE;
    playTimeBonus = 3;
    PresentsUpdate();
    ASSERT_TRUE(currentReward);
    EXPECT_EQ(currentReward->level, 3);
    const float due = nextRewardTime;
    // The egg starts at 10, so it is due 60, 120, 900 or 1800 seconds after that.
    EXPECT_TRUE(due == 70 || due == 130 || due == 910 || due == 1810) << due;
    const std::string colour = currentReward->colour;

    playTimeBonus = 1;  // a pause in between does not lower the egg that ripens
    SetClock(due);
    PresentsUpdate();
    EXPECT_TRUE(rewards.empty()) << "laid only once its time has passed";
    SetClock(due + 0.1f);
    PresentsUpdate();
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].level, 3);
    EXPECT_EQ(rewards[0].colour, colour);
    EXPECT_FALSE(rewards[0].opened);
    ASSERT_TRUE(currentReward);
    // The next egg starts in the same update and takes the bonus of that moment, now 1.
    EXPECT_EQ(currentReward->level, 1);
    // The new wait counts from the time of laying, due + 0.1, and lasts at least 60 seconds.
    EXPECT_GT(nextRewardTime, due + 60);
}

TEST_F(Presents, PauseHoldsTheTimeLeft) {
    SetClock(0);
    PresentsUpdate();
    paused = true;
    // While paused, every update sets the due time to now plus the time left, so it slides along
    // with the clock: 40 seconds left at 5000 gives 5040. With nothing or less than nothing left,
    // a full 1800 seconds is used instead, giving 6800.
    for (const auto& [left, expected] : std::vector<std::pair<float, float>>{{40, 40}, {0, 1800}, {-5, 1800}}) {
        nextRewardTimeDiff = left;
        SetClock(500);
        PresentsUpdate();
        SetClock(5000);
        PresentsUpdate();
        EXPECT_EQ(nextRewardTime, 5000 + expected) << left;
    }
    EXPECT_TRUE(rewards.empty());
}

TEST_F(Presents, OpeningDeliversAndCountsForTheSync) {
    OnlyKind(REWARDMONEY, 100);
    rewards = {Egg(1), Egg(20)};
    OpenReward(1);
    EXPECT_TRUE(rewards[1].opened);
    // Level 20 triples the base of 100.
    EXPECT_EQ(rewards[1].value, 300);
    OpenReward(1);  // once only
    RunFor(5);
    EXPECT_EQ(money, 300);
    EXPECT_EQ(presentTally.openedRewards, 1);
    EXPECT_EQ(presentTally.openedLevels, 20);
    EXPECT_EQ(presentTally.rewardMoney, 300);
    EXPECT_EQ(presentTally.numMoneyRewards, 1);
    EXPECT_TRUE(moneyChanged);

    // Egg 0 was made while only money could be drawn, yet it opens as a speed-up, because its kind
    // is settled on opening.
    OnlyKind(REWARDTIME, 0);
    OpenReward(0);
    EXPECT_EQ(num15MSpeeds, 1);
    EXPECT_EQ(presentTally.rewardSpeeds[0], 1);
    EXPECT_TRUE(timeChanged);
    // The tally sums the levels of the opened eggs: 20 + 1.
    EXPECT_EQ(presentTally.openedLevels, 21);
}

// The override turns one egg into an hour's speed-up and is then used up. It passes over Ann's
// egg, and Egg(2) would have given 15 minutes at its own level.
TEST_F(Presents, TutorialEggIsTheFirstLaidOneEvenWhenGiftsComeFirst) {
    OnlyKind(REWARDGEMS, 5);
    timeRewardOverride = true;
    rewards = {Egg(10, "Ann"), Egg(2), Egg(3)};
    OpenAllRewards();
    EXPECT_EQ(rewards[0].type, REWARDGEMS) << "a friend's egg opens as drawn";
    EXPECT_EQ(rewards[1].type, REWARDTIME);
    EXPECT_EQ(rewards[1].value, 60);
    EXPECT_EQ(rewards[2].type, REWARDGEMS);
    EXPECT_FALSE(timeRewardOverride);
    EXPECT_EQ(num1HSpeeds, 1);
}

// Opening a gift inserts a level 10 egg in the player's name at index 1. The list shifts under
// OpenAllRewards as it works, so it must neither skip the eggs that were there nor open the ones
// it adds.
TEST_F(Presents, GoldenEggRewardPutsTheSendersEggSecondAndOpenAllLeavesItShut) {
    OnlyKind(REWARDGIFT, 0);
    Arena::myName = "Me";
    rewards = {Egg(10, "Ann"), Egg(1), Egg(2)};
    OpenAllRewards();
    // Three gifts opened, each adding an egg for the sender: those stay shut, as they were not there to open.
    ASSERT_EQ(rewards.size(), 6u);
    EXPECT_EQ(rewards[0].gifterName, "Ann");
    EXPECT_TRUE(rewards[0].opened);
    int shut = 0;
    for (const Present& egg : rewards) {
        if (!egg.opened) {
            ++shut;
            EXPECT_EQ(egg.gifterName, "Me");
            EXPECT_EQ(egg.level, 10);
        }
    }
    EXPECT_EQ(shut, 3);
    EXPECT_EQ(presentTally.numGiftRewards, 3);

    rewards = {Egg(10, "Ann"), Egg(1)};
    OpenReward(1);
    EXPECT_EQ(rewards[0].gifterName, "Ann") << "the first entry stays first";
    EXPECT_EQ(rewards[1].gifterName, "Me");
    // The opened egg has moved from index 1 to 2, pushed on by the insertion.
    EXPECT_TRUE(rewards[2].opened);
}

// Clearing removes only opened eggs. Loading cuts the list from its end down to MAXREWARDS, so of
// levels 1 to 103 the last three go, and an egg is left ripening.
TEST_F(Presents, ClearingKeepsTheShutEggsInOrderAndLoadingTrimsTheNewest) {
    rewards = {Egg(1), Egg(2), Egg(3), Egg(4)};
    rewards[0].opened = rewards[2].opened = true;
    ClearRewards();
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0].level, 2);
    EXPECT_EQ(rewards[1].level, 4);

    rewards.clear();
    for (int i = 0; i < 103; ++i) rewards.push_back(Egg(i + 1));
    LoadPresent();
    ASSERT_EQ(rewards.size(), MAXREWARDS);
    EXPECT_EQ(rewards.back().level, 100) << "the last laid go first";
    EXPECT_TRUE(currentReward);
}

}  // namespace
