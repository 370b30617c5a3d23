/*
 * Saves per-player state through SaveLoad, changes the globals in memory and loads again, to show
 * that what comes back is from the store. The fixture lends its in-memory store to
 * Devices::preferences for the length of one test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Devices.h"
#include "game/battle/Hall.h"
#include "game/battle/Skills.h"
#include "game/persistence/LoadState.h"
#include "game/persistence/LocalStore.h"
#include "game/server/Session.h"
#include "platform/FilePreferences.h"
#include "rules/Ids.h"

namespace {

class LocalStore : public ::testing::Test {
  protected:
    void SetUp() override { Devices::preferences = &store_; }
    void TearDown() override { Devices::preferences = nullptr; }

    MemoryPreferences store_;
};

TEST_F(LocalStore, TheSkillSlotsComeBackAsTheyWereLeft) {
    using namespace Passive;
    // A fresh install has the new account's three empty slots.
    SaveLoad::LoadAttackSkills();
    EXPECT_EQ(numSlots, INITSLOTS);
    EXPECT_EQ(attackSkills, std::vector<int>(INITSLOTS, NONE));

    numSlots = 4;
    attackSkills = {SKILL_JUMP, NONE, SKILL_DOGS, NONE};
    SaveLoad::SaveAttackSkills();
    // Each slot is written with a comma after it and an empty one as -1, so four slots give four
    // entries.
    EXPECT_EQ(SaveLoad::LoadLocal(SaveLoad::ATTACKSKILLS), "4,-1,7,-1,");
    // Overwritten so that the values expected below can come only from the stored text.
    numSlots = INITSLOTS;
    attackSkills.assign(INITSLOTS, NONE);
    SaveLoad::LoadAttackSkills();
    EXPECT_EQ(numSlots, 4);
    EXPECT_EQ(attackSkills, (std::vector<int>{SKILL_JUMP, NONE, SKILL_DOGS, NONE}));
    EXPECT_EQ(attackCooldowns, std::vector<float>(4, NONE));

    // A damaged text changes nothing but the slots, which start empty again.
    SaveLoad::SaveLocal(SaveLoad::ATTACKSKILLS, "4,zz,");
    SaveLoad::LoadAttackSkills();
    // The readable 4 before "zz" is dropped too: one bad entry discards the whole list.
    EXPECT_EQ(attackSkills, std::vector<int>(INITSLOTS, NONE));
}

TEST_F(LocalStore, TheDummyRejectBelongsToTheAccountInUse) {
    SaveLoad::ID = "A1";
    Arena::myReject = "base of a";
    SaveLoad::SaveReject();
    SaveLoad::debugName = "someone";
    // With a debug name set, debugID replaces ID as the account; nothing was saved for B2, so
    // loading clears the text in memory.
    SaveLoad::debugID = "B2";
    SaveLoad::LoadReject();
    EXPECT_EQ(Arena::myReject, "");
    SaveLoad::debugName = SaveLoad::DEBUGNAMEUNSET;
    SaveLoad::LoadReject();
    EXPECT_EQ(Arena::myReject, "base of a");
}

}  // namespace
