/*
 * Plays attack mode with a simulated pointer and checks when a skill is placed, logged or given
 * up, and how battleSkills is written as text. AttackUpdate works on globals, which the
 * constructor sets to a battle ten seconds old with skills in the first two of three slots. A
 * press and its release take separate frames, so a test can change the state between them.
 */
#include <gtest/gtest.h>

#include "BattleField.h"
#include "content/Assets.h"
#include "content/Styles.h"
#include "engine/InputFeed.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "game/battle/Attack.h"
#include "game/battle/Skills.h"
#include "game/core/Pointer.h"
#include "game/core/WindowState.h"
#include "rules/BattleVideo.h"
#include "rules/Ids.h"

namespace {

using namespace Passive;

/// The attack log's text as it goes into the battle video.
std::string LogText() {
    Rules::BattleVideo video;
    video.skillsUsed = battleSkills;
    const std::string text = Rules::WriteBattleVideo(video);
    // The log is the last field before the first '!', with '/' between fields. Without a slash,
    // rfind gives npos and adding 1 wraps it to 0, so the text is taken from its start.
    const size_t start = text.rfind('/', text.find('!')) + 1;
    return text.substr(start, text.find('!') - start);
}

TEST(AttackLog, EntriesReadTypePointLevelAndTimeInOrder) {
    battleSkills.clear();
    SaveSkill(SKILL_DOGS, {-12.34f, 40.5f}, 17.48302f, 3);
    SaveSkill(SKILL_GIANT, {0.125f, -0.0f}, 30, 1);
    // The time is passed before the level but written after it, negative zero comes out as 0, and
    // a % closes the last entry too.
    EXPECT_EQ(LogText(), "7,-12.34,40.5,3,17.48302%3,0.125,0,1,30%");
}

TEST(AttackLog, ASkillPlacedInTheFirstFrameAfterGoFitsItsField) {
    battleSkills.clear();
    SaveSkill(SKILL_HORDE, {1, 2}, 1.0f / 30, 1);
    Rules::BattleVideo video;
    video.attackerName = video.defenderName = "Hen";
    video.attackerTitle = video.defenderTitle = video.attackerDifficulty = video.attackerWallDamage = 1;
    video.skillsUsed = battleSkills;
    video.scrambledBase = "0/";
    const std::string text = Rules::WriteBattleVideo(video);
    const auto parsed = Rules::ParseBattleVideo(text);
    ASSERT_TRUE(parsed.has_value()) << text;
    EXPECT_NEAR(parsed->skillsUsed[0].time, 1.0f / 30, 1e-6f);
}

class AttackMode : public BattleField {
  protected:
    AttackMode() {
        SaveLoad::fastForwarding = false;
        SaveLoad::fixedFrameRate = false;
        SetClock(100);
        windowState = ATTACKING;
        attackInitialized = true;
        battleStart = 90;
        battleSkills.clear();
        numSlots = 3;
        attackSkills = {SKILL_SPEED, SKILL_GIANT, NONE};
        attackCooldowns = {NONE, NONE, NONE};
        Arena::skillLevels[SKILL_SPEED] = 2;
        Arena::skillLevels[SKILL_GIANT] = 2;
    }

    static void Select(int slot) {
        selectedSkill = slot;
        // The skill is looked up by its type, so the slot must hold one; the fixture leaves slot 2
        // empty.
        selectingArea = Rules::GetSkillInfo(attackSkills[slot]).area != NONE;
    }

    /// One frame of the game's update as the controller runs it for an attack.
    void Frame(InputEvent::Kind kind) {
        // The event is queued before Step so that AttackUpdate can act on it in the same frame.
        // The point is the middle of the 1024 x 600 canvas.
        InputFeed::Push({.kind = kind, .position = {512, 300}});
        Step();
        AttackUpdate();
    }

    void Tap() {
        Frame(InputEvent::Kind::PointerDown);
        Frame(InputEvent::Kind::PointerUp);
    }
};

TEST_F(AttackMode, ASkillIsPlacedWhereThePointerWasLetGoAndItsSlotWaits) {
    Select(1);
    Tap();
    ASSERT_EQ(battleSkills.size(), 1u);
    EXPECT_EQ(battleSkills[0].type, SKILL_GIANT);
    EXPECT_EQ(battleSkills[0].level, 2);
    // The log keeps the time since battleStart: two frames after 100, that is about 10.07.
    EXPECT_NEAR(battleSkills[0].time, Time::Now() - 90, 1e-4f);
    // A giant's wait is its effect, "25s" at level 2.
    EXPECT_FLOAT_EQ(attackCooldowns[1], Time::Now() + 25);
    EXPECT_EQ(selectedSkill, NONE);
    EXPECT_EQ(Zombie::numZombies, 1);
}

TEST_F(AttackMode, AUseThatFoundNothingGivesTheSlotBackAndIsNotLogged) {
    // No zombie has been spawned for the speed skill to affect, so this use finds nothing.
    Select(0);
    Tap();
    EXPECT_TRUE(battleSkills.empty());
    EXPECT_EQ(attackCooldowns[0], NONE);
    EXPECT_EQ(selectedSkill, NONE);
}

TEST_F(AttackMode, AReleaseOnTheSkillsBarKeepsTheSkillSelected) {
    Select(1);
    Frame(InputEvent::Kind::PointerDown);
    clickedTime = Time::Now() + 1;
    Frame(InputEvent::Kind::PointerUp);
    EXPECT_EQ(selectedSkill, 1);
    EXPECT_TRUE(battleSkills.empty());
}

TEST_F(AttackMode, AReleaseOverTheCancelZonePlacesNothing) {
    Select(1);
    Frame(InputEvent::Kind::PointerDown);
    overCancelButton = true;
    Frame(InputEvent::Kind::PointerUp);
    EXPECT_EQ(selectedSkill, NONE);
    EXPECT_TRUE(battleSkills.empty());
    EXPECT_EQ(attackCooldowns[1], NONE);
}

TEST_F(AttackMode, TheAttackTimesOutWhenNoTimeIsLeftAndNotBefore) {
    // AttackUpdate is called without Step, so the clock stands still and the limit is exact: with
    // one frame left the attack goes on, with none left it times out.
    battleStart = Time::Now() - BATTLEDURATION + 1.0f / 30;
    AttackUpdate();
    EXPECT_EQ(windowState, ATTACKING);
    battleStart = Time::Now() - BATTLEDURATION;
    Select(1);
    AttackUpdate();
    EXPECT_EQ(windowState, TIMEOUT);
    EXPECT_FALSE(iWon);
    EXPECT_FALSE(surrendered);
    EXPECT_FLOAT_EQ(battleEndTime, Time::Now());
    EXPECT_EQ(selectedSkill, 1) << "the frame of the time-out takes no input";
}

TEST_F(AttackMode, NothingIsPlacedWhileTheCountDownRuns) {
    Content::InstallSkin(Content::FindAssetFolder(std::filesystem::current_path()));
    Launch(CountDown());
    EXPECT_EQ(countDown, "Get Ready!");
    EXPECT_EQ(battleStart, NONE);
    Select(1);
    Tap();
    EXPECT_TRUE(battleSkills.empty());
    // The count-down began at 100 and takes five seconds, so battleStart lands near 105. The tap
    // has already used two frames of it.
    RunFor(5.1f);
    EXPECT_EQ(countDown, "GO!");
    EXPECT_NEAR(battleStart, 105, 0.1f);
    RunFor(4);
    EXPECT_EQ(countDown, "");
}

}  // namespace
