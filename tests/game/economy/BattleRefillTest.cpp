/*
 * Checks that the daily battle refill waits for a set time, fires only after that time has passed,
 * and then schedules the next one. The clock is moved by hand between calls to the update, which
 * does nothing while no time is set.
 */
#include <gtest/gtest.h>

#include "game/economy/BattleRefill.h"
#include "game/economy/Presents.h"
#include "support/SceneFixture.h"

namespace {

using namespace Passive;

class BattleRefill : public SceneFixture {
  protected:
    void SetUp() override { ResetRewards(); }
};

TEST_F(BattleRefill, NeverWithoutATimeAndThenEveryDayOnTheDot) {
    battlesLeft = 1;
    SetClock(1e6f);
    BattleResetUpdate();
    EXPECT_EQ(battlesLeft, 1) << "no refill is pending";

    battlesResetTime = 1000;
    SetClock(1000);
    BattleResetUpdate();
    EXPECT_EQ(battlesLeft, 1) << "due only once its time has passed";
    SetClock(1000.5f);
    BattleResetUpdate();
    EXPECT_EQ(battlesLeft, DAILYBATTLES);
    // The next day counts from the moment of the refill, 1000.5, and not from the due time of
    // 1000, giving 87400.5.
    EXPECT_EQ(battlesResetTime, 1000.5f + 86400);

    battlesLeft = 9;  // more than a day gives: the refill sets, it does not add
    SetClock(1000.5f + 86400.5f);
    BattleResetUpdate();
    EXPECT_EQ(battlesLeft, DAILYBATTLES);
    EXPECT_EQ(battlesResetTime, 1000.5f + 86400.5f + 86400);
}

}  // namespace
