// Learning and raising skills in the hall, and what the skills do to the next attack.
#include <gtest/gtest.h>

#include "engine/Time.h"
#include "game/battle/Attack.h"
#include "game/battle/HallScene.h"
#include "game/battle/Skills.h"
#include "game/core/Banners.h"
#include "game/core/Difficulty.h"
#include "game/core/Prices.h"
#include "game/core/WindowState.h"
#include "game/persistence/LocalStore.h"
#include "game/zombies/Emp.h"
#include "game/zombies/Zombie.h"

namespace {

using namespace Arena;

// Adds two helpers over the shared skill tables: one sets what the next raise will cost, the other
// completes the raise named in upgradingSkill and hands back its traces. Times follow the price
// and not the skill, so a test picks a price to get the duration it wants.
class Learning : public HallScene {
  protected:
    /// The price of the skill's next level.
    static void PriceNextLevel(int skill, int price) {
        std::vector<int>& costs = Passive::prices.skillCosts[skill];
        // A passive skill's next price lies one entry past its level: at level 3 that is entry 4.
        // For the others the level itself is the index, so an unlearnt skill reads entry 0.
        const size_t at = skillLevels[skill] + (IsPassive(skill) ? 1 : 0);
        // Grows the table when it is too short and never shrinks it, so later prices survive and
        // the write below stays in range.
        costs.resize(std::max(costs.size(), at + 1));
        costs[at] = price;
    }

    using News = std::pair<std::string, std::string>;

    /// The news line that the raise put up, and the record on the device.
    static std::pair<std::string, std::string> Complete() {
        Passive::broadcastMessage.clear();
        Passive::broadcastQueue.clear();
        UpgradeSkill();
        // A quest that the raise completes may have the ticker first.
        std::string line;
        // A line may wait in the queue, so both places are searched. If neither holds one, the
        // result is empty, which is how a raise without an announcement shows up.
        for (const std::string& shown : {Passive::broadcastMessage, Passive::broadcastQueue}) {
            if (!shown.empty() && !shown.starts_with("Quest Complete")) line = shown;
        }
        return {line, SaveLoad::LoadLocal(SaveLoad::LEARNCLAIM + SaveLoad::ID)};
    }
};

// The cases straddle two borders: a price of 24 takes no time while 25 takes 502 seconds, and the
// reminder starts somewhere between 53925 and 54046 seconds.
TEST_F(Learning, TheTimeGrowsWithThePriceAndLongOnesAreRemindedOf) {
    const struct {
        int price;
        int seconds;
        bool reminded;
    } cases[] = {{24, 0, false}, {25, 502, false}, {100, 2295, false}, {735, 53925, false}, {736, 54046, true}};
    for (const auto& c : cases) {
        reminders.scheduled.clear();
        upgradingSkill = NONE;
        PriceNextLevel(SKILL_HORDE, c.price);
        StartUpgrading(SKILL_HORDE);
        EXPECT_EQ(upgradeTime, c.seconds) << c.price;
        EXPECT_FLOAT_EQ(readyTime, Time::Now() + static_cast<float>(c.seconds)) << c.price;
        EXPECT_EQ(Hall().currentTab, c.seconds == 0 ? MYSKILLS : UPGRADING) << c.price;
        EXPECT_EQ(Hall().selectedSkill, SKILL_HORDE);
        EXPECT_TRUE(Hall().skillsInWindow.empty());
        EXPECT_EQ(reminders.scheduled.size(), c.reminded ? 1u : 0u) << c.price;
    }
    EXPECT_EQ(reminders.scheduled.back(), "Upgraded Horde Skill/Let's find someone to attack!/54046");
}

TEST_F(Learning, ACheapRaiseEndsInTheNextFrameAndTheOpenHallShowsTheSkillsLearnt) {
    PriceNextLevel(SKILL_ZOMBIES, 10);
    Hall().Interact(true);
    ASSERT_EQ(Hall().currentTab, LEARNSKILLS);
    StartUpgrading(SKILL_ZOMBIES);
    // Even a raise this cheap is not applied by the call itself; the level changes in the next
    // frame.
    EXPECT_EQ(skillLevels[SKILL_ZOMBIES], 0);
    Step();
    EXPECT_EQ(skillLevels[SKILL_ZOMBIES], 1);
    EXPECT_EQ(upgradingSkill, NONE);
    EXPECT_EQ(Hall().currentTab, MYSKILLS);
    EXPECT_EQ(Hall().skillsInWindow, std::vector<int>{SKILL_ZOMBIES});
}

TEST_F(Learning, AnErrorBannerLeavesTheWindowAsItIs) {
    Hall().Interact(true);
    Passive::error = "Need more Mana!!";
    PriceNextLevel(SKILL_HORDE, 100);
    StartUpgrading(SKILL_HORDE);
    // The raise itself has begun; the banner only holds back the change of tab and selection.
    EXPECT_EQ(upgradingSkill, SKILL_HORDE);
    EXPECT_EQ(Hall().currentTab, LEARNSKILLS);
    EXPECT_EQ(Hall().selectedSkill, NONE);
}

TEST_F(Learning, EachRaiseIsAnnouncedOnceByItsOwnNumber) {
    upgradingSkill = SKILL_ZOMBIES;
    // An attack skill is announced one below its stored level: the first raise stores 1 and
    // records 0|0, the second is called Level 1. A passive skill is announced by the stored level,
    // so 3 raised to 4 gives 11|4.
    EXPECT_EQ(Complete(), News("Learned Zombies Skill!", "0|0"));
    upgradingSkill = SKILL_HORDE;
    EXPECT_EQ(Complete(), News("Learned Horde Skill!", "1|0"));
    upgradingSkill = SKILL_ZOMBIES;
    EXPECT_EQ(Complete(), News("Upgraded Zombies Skill to Level 1", "0|1"));
    skillLevels[SKILL_WALLDAMAGE] = 3;
    upgradingSkill = SKILL_WALLDAMAGE;
    EXPECT_EQ(Complete(), News("Upgraded Big-Biceps Skill to Level 4", "11|4"));
    EXPECT_EQ(skillLevels[SKILL_WALLDAMAGE], 4);

    // The same raise once more, after a reload that the server had not heard of: no second line.
    skillLevels[SKILL_WALLDAMAGE] = 3;
    upgradingSkill = SKILL_WALLDAMAGE;
    // The device already holds 11|4, the same skill and level, so the news stays silent while the
    // level still goes up.
    EXPECT_EQ(Complete(), News("", "11|4"));
    EXPECT_EQ(skillLevels[SKILL_WALLDAMAGE], 4);
}

TEST_F(Learning, BigBicepsIsPricedOneEntryAhead) {
    skillLevels[SKILL_WALLDAMAGE] = 3;
    Passive::prices.skillCosts[SKILL_WALLDAMAGE] = {0, 0, 0, 0, 100};
    EXPECT_EQ(NextPrice(SKILL_WALLDAMAGE), 100);
    StartUpgrading(SKILL_WALLDAMAGE);
    EXPECT_EQ(upgradeTime, 2295);
    // Before any price table, nothing is for sale.
    Passive::prices.skillCosts[SKILL_WALLDAMAGE].clear();
    EXPECT_EQ(NextPrice(SKILL_WALLDAMAGE), std::nullopt);
}

TEST_F(Learning, ThePaidFinishEndsTheRaiseUnlessTheClockHasAlready) {
    PriceNextLevel(SKILL_EXTRASLOT, 500);
    StartUpgrading(SKILL_EXTRASLOT);
    QuickFinish();
    EXPECT_EQ(skillLevels[SKILL_EXTRASLOT], 2);
    EXPECT_EQ(Hall().currentTab, LEARNSKILLS);
    // Nothing is being raised any more, so the second call must not add another level.
    QuickFinish();
    EXPECT_EQ(skillLevels[SKILL_EXTRASLOT], 2);
}

TEST_F(Learning, TheClockWaitsWhileADefeatIsReplayed) {
    PriceNextLevel(SKILL_HORDE, 100);
    StartUpgrading(SKILL_HORDE);
    Passive::windowState = Passive::REPLAY;
    // The raise is a second overdue, yet it is held and not lost: the first frame after the replay
    // completes it.
    SetClock(readyTime + 1);
    Step();
    EXPECT_EQ(skillLevels[SKILL_HORDE], 0);
    Passive::windowState = NONE;
    Step();
    EXPECT_EQ(skillLevels[SKILL_HORDE], 1);
}

TEST_F(Learning, TheStripListsWhatEachTabIsFor) {
    const std::vector<int> unlearnt{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    Passive::difficulty = 0;
    Hall().PutSkillsInWindow(LEARNSKILLS);
    EXPECT_EQ(Hall().skillsInWindow, unlearnt);
    // Once it can be raised, the extra slot comes first.
    Passive::difficulty = 12;
    Hall().PutSkillsInWindow(LEARNSKILLS);
    EXPECT_EQ(Hall().skillsInWindow, (std::vector<int>{12, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));

    skillLevels[SKILL_GIANT] = 2;
    skillLevels[SKILL_DOGS] = 1;
    upgradingSkill = SKILL_HORDE;
    Hall().PutSkillsInWindow(MYSKILLS);
    EXPECT_EQ(Hall().skillsInWindow, (std::vector<int>{SKILL_GIANT, SKILL_DOGS}));
    Hall().PutSkillsInWindow(LEARNSKILLS);
    // Missing are 1, which is being raised, and 3 and 7, which are learnt. The passive 11 and 12
    // stay here and do not appear under MYSKILLS.
    EXPECT_EQ(Hall().skillsInWindow, (std::vector<int>{12, 0, 2, 4, 5, 6, 8, 9, 10, 11}));
    Hall().PutSkillsInWindow(UPGRADING);
    EXPECT_TRUE(Hall().skillsInWindow.empty());
}

TEST_F(Learning, BeforeAnAttackThePassiveSkillsSetTheSlotsAndTheWallDamage) {
    skillLevels[SKILL_EXTRASLOT] = 3;
    skillLevels[SKILL_WALLDAMAGE] = 8;
    skillLevels[SKILL_HORDE] = 1;
    Passive::attackSkills = {SKILL_HORDE, NONE, SKILL_HORDE};
    ValidateSavedSkills();
    EXPECT_EQ(Passive::numSlots, 5);
    EXPECT_EQ(Zombie::wallHitDamage, 25);
    // Three saved slots are padded with NONE to the five that level 3 of the extra slot gives; a
    // skill entered twice stays in both places.
    EXPECT_EQ(Passive::attackSkills, (std::vector<int>{SKILL_HORDE, NONE, SKILL_HORDE, NONE, NONE}));
    EXPECT_EQ(Passive::attackCooldowns, std::vector<float>(5, NONE));

    // A skill unlearnt since, by a log-in elsewhere, or a number that is no skill, empties every slot.
    for (const int bad : {static_cast<int>(SKILL_GIANT), 13, -7}) {
        Passive::attackSkills = {SKILL_HORDE, bad, NONE, NONE, NONE};
        ValidateSavedSkills();
        EXPECT_EQ(Passive::attackSkills, std::vector<int>(5, NONE)) << bad;
    }
}

TEST_F(Learning, TheEmpCircleFollowsTheLevel) {
    Passive::empExists = true;
    SetEMPArea();
    EXPECT_FLOAT_EQ(empArea, 5);
    EXPECT_TRUE(Passive::empExists);
    skillLevels[SKILL_EMP] = 6;
    SetEMPArea();
    EXPECT_FLOAT_EQ(empArea, 10);
    // Growing the circle from 5 to 10 also drops the emp that stood, which the first call left
    // alone.
    EXPECT_FALSE(Passive::empExists);
    // A recorded attack takes the attacker's level, not the defender's.
    EXPECT_FLOAT_EQ(EMPArea(3), 7);
}

// Each digit after the first adds one amount: 999 has three digits and gives 2 x 10 = 20. Negative
// numbers and single digits give 0, and ten digits still stop at 50.
TEST(PriceText, MovesLeftOneAmountPerDigitUpToFive) {
    const std::pair<int, int> cases[] = {{-5, 0},    {9, 0},      {10, 10},     {999, 20},
                                         {9999, 30}, {10000, 40}, {100000, 50}, {2000000000, 50}};
    for (const auto& [num, shift] : cases) EXPECT_EQ(GetOffset(num, 10), shift) << num;
}

}  // namespace
