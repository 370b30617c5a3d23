/*
 * Drives the skills bar and the battle clock through a scripted GUI: a test sets slots, levels,
 * cooldowns and window state as globals, draws frames, and reads back the draw list and the same
 * globals. The fixture's constructor gives every test an empty bar in the picking phase, with no
 * skill learned. Time moves only as a test says, so a press, a drag or a growing panel can be
 * caught at a chosen moment. Pointer events are followed by a draw, which lets the bar act on
 * them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Time.h"
#include "game/battle/Attack.h"
#include "game/battle/Skills.h"
#include "game/core/Banners.h"
#include "game/core/Clock.h"
#include "game/core/WindowState.h"
#include "game/screens/battle/BattleReadouts.h"
#include "game/ui/UiFixture.h"
#include "rules/BattleRules.h"
#include "rules/Ids.h"

namespace {

using namespace Passive;

class SkillsBar : public UiFixture {
  protected:
    SkillsBar() {
        // The hall draws the skill icons; here each is a plain picture of its name.
        for (int skill = 0; skill < NUMSKILLS; ++skill) GuiHarness::AddPictureStyle(Rules::GetSkillInfo(skill).name);
        SetClock(50);
        windowState = PICKING;
        numSlots = 3;
        // The bar's state lives in globals that outlive a test, so what one test leaves in a slot
        // would otherwise reach the next.
        attackSkills = {NONE, NONE, NONE};
        attackCooldowns = {NONE, NONE, NONE};
        selectedSkill = NONE;
        Arena::skillLevels.fill(0);
        error.clear();
    }

    static void Draw() {
        GuiHarness::Frame([] { BattleSkillsGUI(); });
    }

    // Press and release get a frame each, since the bar looks at the pointer only while it is
    // being drawn.
    static void Tap(Vec2 at) {
        GuiHarness::Down(at);
        Draw();
        GuiHarness::Up(at);
        Draw();
    }

    static std::vector<Rect> RectsOf(std::string_view style) {
        std::vector<Rect> found;
        for (const GuiDrawCommand& c : Pictures()) {
            if (c.style == style) found.push_back(c.rect);
        }
        return found;
    }

    static bool Shows(std::string_view text) {
        const std::vector<std::string> texts = GuiHarness::Texts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
};

TEST_F(SkillsBar, ThreeEmptySlotsSitUnderTheEditLabel) {
    Draw();
    EXPECT_TRUE(Shows("Edit Skills:"));
    const std::vector<Rect> slots = RectsOf("QuestionMark");
    ASSERT_EQ(slots.size(), 3u);
    // The slots start at 435, 525 and 615, so the taps at x 475, 565 and 655 in these tests land
    // 40 inside slots 0, 1 and 2.
    for (size_t i = 0; i < slots.size(); ++i) EXPECT_FLOAT_EQ(slots[i].x, 435 + 90 * static_cast<float>(i));
}

TEST_F(SkillsBar, ThePickerOffersOnlyLearnedSkillsThatNoSlotHolds) {
    for (int skill : {SKILL_ZOMBIES, SKILL_HORDE, SKILL_SPEED, SKILL_GIANT, SKILL_JUMP, SKILL_DOGS, SKILL_EMP}) {
        Arena::skillLevels[skill] = 1;
    }
    attackSkills[2] = SKILL_EMP;
    Tap({475, 555});
    EXPECT_EQ(selectedSkill, 0);
    SetClock(51);
    Draw();
    // Six to offer: four at a time, in a panel that has grown to its full height.
    const Rect* panel = nullptr;
    std::vector<Rect> windows = RectsOf("WindowColourDarkGrey");
    for (const Rect& r : windows) {
        if (r.width == 90) panel = &r;
    }
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ(panel->height, 380);
    EXPECT_TRUE(RectsOf("EMP").size() == 1u) << "only the slot's own, not the picker's";
    EXPECT_EQ(RectsOf("Dogs").size(), 1u);
}

TEST_F(SkillsBar, ChoosingFromThePickerFillsTheSlotAndClosesIt) {
    Arena::skillLevels[SKILL_GIANT] = 2;
    Tap({565, 555});
    SetClock(51);
    Draw();
    // The one skill on offer stands at the top of the picker, over the slot.
    Tap({565, 510 - 110 + 45});
    EXPECT_EQ(attackSkills[1], SKILL_GIANT);
    EXPECT_EQ(selectedSkill, NONE);
}

TEST_F(SkillsBar, WithEverySkillInASlotATapTellsThePlayerToLearnMore) {
    Arena::skillLevels[SKILL_GIANT] = 1;
    attackSkills[0] = SKILL_GIANT;
    Tap({565, 555});
    EXPECT_EQ(selectedSkill, NONE);
    EXPECT_EQ(error, "Learn more Skills at the Battle Hall.");
}

TEST_F(SkillsBar, DraggingASlotOntoAnotherSwapsThem) {
    Arena::skillLevels[SKILL_GIANT] = Arena::skillLevels[SKILL_DOGS] = 1;
    attackSkills = {SKILL_GIANT, NONE, SKILL_DOGS};
    GuiHarness::Down({475, 555});
    Draw();
    // Moving 5 to the side 0.2 s after the press makes it a drag while the pointer is still on
    // slot 0. The release over slot 2 then swaps the two, and the empty slot passed on the way
    // stays empty.
    SetClock(50.2f);
    GuiHarness::Move({480, 555});
    Draw();
    EXPECT_EQ(draggingSkill, 0);
    GuiHarness::Move({655, 555});
    Draw();
    GuiHarness::Up({655, 555});
    Draw();
    EXPECT_EQ(attackSkills, (std::vector<int>{SKILL_DOGS, NONE, SKILL_GIANT}));
    EXPECT_EQ(draggingSkill, NONE);
}

TEST_F(SkillsBar, ASlotThatShowsZeroIsStillCooling) {
    windowState = ATTACKING;
    Arena::skillLevels[SKILL_GIANT] = 1;
    attackSkills = {SKILL_GIANT, NONE, NONE};
    // The readout rounds to the nearest second: 0.6 s left shows 1 and 0.4 s shows 0. A tap while
    // 0 is shown still chooses nothing; the one 0.6 s after the end is taken.
    attackCooldowns[0] = Time::Now() + 0.6f;
    Draw();
    EXPECT_TRUE(Shows("1"));
    attackCooldowns[0] = Time::Now() + 0.4f;
    Tap({475, 555});
    EXPECT_TRUE(Shows("0"));
    EXPECT_EQ(selectedSkill, NONE);
    attackCooldowns[0] = Time::Now() - 0.6f;
    Tap({475, 555});
    EXPECT_EQ(selectedSkill, 0);
    EXPECT_FALSE(selectingArea) << "a giant has no target circle";
}

TEST_F(SkillsBar, DuringAnAttackAnEmptySlotIsNoSkill) {
    windowState = ATTACKING;
    Tap({565, 555});
    EXPECT_EQ(selectedSkill, NONE);
    EXPECT_EQ(error, "Learn more Skills at the Battle Hall.");
}

TEST_F(SkillsBar, WhileASkillIsPlacedOnlyTheCancelZoneShows) {
    windowState = ATTACKING;
    attackSkills = {SKILL_SPEED, NONE, NONE};
    placingSkill = true;
    placingSkillTime = Time::Now() - 0.4f;
    Draw();
    EXPECT_FALSE(Shows("CANCEL"));
    placingSkillTime = Time::Now() - 0.6f;
    GuiHarness::Move({512, 555});
    Draw();
    EXPECT_TRUE(Shows("CANCEL"));
    EXPECT_TRUE(overCancelButton);
    EXPECT_TRUE(RectsOf("Accelerate").empty());
    // The constructor does not reset placingSkill, so the test has to put it back itself.
    placingSkill = false;
}

TEST_F(SkillsBar, TheClockBlinksRedOnOddSecondsOfTheLastTen) {
    struct Case {
        float left;
        const char* style;
    };
    // The time left is rounded before its parity is taken, halves to the even side: 9.5 gives 10
    // and 8.5 gives 8, both white, while 9.4 gives 9, which is red.
    for (const Case& c : {Case{9.5f, "Font24WhiteBoldC"}, Case{8.5f, "Font24WhiteBoldC"}, Case{9.4f, "Font24RedBoldC"},
                          Case{30, "Font24WhiteBoldC"}}) {
        battleStart = Time::Now() - (BATTLEDURATION - c.left);
        GuiHarness::Frame([] { ShowBattleTime(0); });
        bool found = false;
        for (const GuiDrawCommand& command : Gui::DrawList()) {
            if (command.kind == GuiDrawCommand::Kind::Text) found = found || command.style == c.style;
        }
        EXPECT_TRUE(found) << c.left;
    }
}

TEST_F(SkillsBar, AReplaysClockFollowsTheReplay) {
    SaveLoad::fixedFrameRate = true;
    // At 100 s of the replay 20 s are left. Time::Now() stands at 50 and would leave 70, so the
    // readout shows which clock was used.
    SaveLoad::fakeTime = 100;
    battleStart = 0;
    GuiHarness::Frame([] { ShowBattleTime(30); });
    EXPECT_TRUE(Shows("00:20"));
    SaveLoad::fixedFrameRate = false;
}

}  // namespace
