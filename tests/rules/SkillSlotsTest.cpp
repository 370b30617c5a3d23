#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/Ids.h"
#include "rules/None.h"
#include "rules/SkillSlots.h"

namespace Rules {
namespace {

TEST(SkillSlots, WriteEachSlotOrNAndReadThemBack) {
    EXPECT_EQ(FormatSkillSlots({SKILL_JUMP, NONE, SKILL_DOGS}), "4,-1,7,");
    EXPECT_EQ(FormatSkillSlots({NONE, NONE, NONE}), "n");
    EXPECT_EQ(ParseSkillSlots("4,-1,7,"), (std::vector<int>{SKILL_JUMP, NONE, SKILL_DOGS}));
    EXPECT_EQ(ParseSkillSlots("4,,7"), (std::vector<int>{SKILL_JUMP, NONE, SKILL_DOGS}));
    EXPECT_EQ(ParseSkillSlots("n"), std::vector<int>{});
}

TEST(SkillSlots, RefuseWhatNoSlotCanHold) {
    // Nothing stored, a passive skill, a skill past the table, a stray letter, and more slots than the device keeps.
    for (const std::string& text : {std::string(), std::string("11,"), std::string("3,99,"), std::string("3,x,"),
                                    std::string(MAXSKILLSLOTS + 1, ',')}) {
        EXPECT_FALSE(ParseSkillSlots(text).has_value()) << text;
    }
}

}  // namespace
}  // namespace Rules
