#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "engine/Time.h"
#include "game/battle/Attack.h"
#include "game/battle/Hall.h"
#include "game/battle/Opponents.h"
#include "game/battle/Skills.h"
#include "game/core/Banners.h"
#include "game/core/WindowState.h"
#include "game/screens/Windows.h"
#include "game/ui/Layout.h"
#include "game/ui/UiFixture.h"
#include "rules/BattleRules.h"
#include "rules/Ids.h"

namespace {

using namespace Passive;

class AttackScreens : public UiFixture {
  protected:
    AttackScreens() {
        for (int skill = 0; skill < NUMSKILLS; ++skill) GuiHarness::AddPictureStyle(Rules::GetSkillInfo(skill).name);
        SetClock(50);
        Arena::nameArray = {"reject1", "Peckham"};
        Arena::titleArray = {0, 6};
        Arena::moneyArray = {150, 4200};
        Arena::manaArray = {5, 31};
        Arena::revengeAttack = false;
        Arena::rejectWins = 0;
        numSlots = 3;
        attackSkills = {SKILL_GIANT, NONE, NONE};
        attackCooldowns = {NONE, NONE, NONE};
        Arena::skillLevels.fill(0);
        Arena::skillLevels[SKILL_GIANT] = 1;
        error.clear();
        attackInitialized = false;
        battleStart = NONE;
    }

    static void Picking() {
        GuiHarness::Frame([] { DrawPickingWindow(); });
    }
    static void Attacking() {
        GuiHarness::Frame([] { DrawAttackingWindow(); });
    }

    static void PressAttack() {
        windowState = PICKING;
        GuiHarness::Down({305, 110});
        Picking();
        GuiHarness::Up({305, 110});
        Picking();
    }

    static bool Shows(std::string_view text) {
        const std::vector<std::string> texts = GuiHarness::Texts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
};

TEST_F(AttackScreens, AnOpponentShowsItsSpoilsAndARevengeTargetNone) {
    Arena::rejectWins = 4;
    Arena::opponent = 1;
    windowState = PICKING;
    Picking();
    EXPECT_TRUE(Shows("Peckham"));
    EXPECT_TRUE(Shows("4200"));
    EXPECT_TRUE(Shows("31"));

    Arena::revengeAttack = true;
    SaveLoad::attackerName = "Bantam";
    Picking();
    EXPECT_TRUE(Shows("Bantam"));
    EXPECT_FALSE(Shows("4200"));
}

TEST_F(AttackScreens, TheSpoilsStandInsideTheOpponentsPanelOnEveryScreen) {
    Arena::rejectWins = 4;
    Arena::opponent = 1;
    windowState = PICKING;
    for (const auto& [width, height] : {std::pair{1024, 600}, {800, 600}, {1366, 768}, {1920, 1080}}) {
        Screen(width, height);
        Picking();
        const Rect panel = Grown(Place({0, 0, 360, 140}, 0.005f), 0.5f, 0.5f);
        const auto inside = [&panel](const Rect& r) {
            return r.x >= panel.x && r.Right() <= panel.Right() && r.y >= panel.y && r.Bottom() <= panel.Bottom();
        };
        int spoils = 0;
        for (const GuiDrawCommand& c : Gui::DrawList()) {
            const bool picture = c.style == "DollarSign" || c.style == "Mana";
            if (!picture && c.text != "4200" && c.text != "31") continue;
            ++spoils;
            EXPECT_TRUE(inside(c.rect)) << width << "x" << height << ": " << c.style << " " << c.text << " at "
                                        << c.rect.x << ", " << c.rect.y << " beyond the panel's bottom at "
                                        << panel.Bottom();
        }
        EXPECT_EQ(spoils, 4) << width << "x" << height;
    }
}

TEST_F(AttackScreens, AnUnassignedSkillKeepsThePreviewOpen) {
    Arena::skillLevels[SKILL_DOGS] = 1;
    PressAttack();
    EXPECT_EQ(windowState, PICKING);
    EXPECT_EQ(error, "You have unassigned skills!");

    // Once every learned skill has a slot, empty slots are no obstacle.
    error.clear();
    attackSkills[2] = SKILL_DOGS;
    PressAttack();
    EXPECT_EQ(windowState, ATTACKING);
    EXPECT_FALSE(Arena::canFight);
}

TEST_F(AttackScreens, APracticeBaseIsFoughtWithoutAskingTheServer) {
    Arena::opponent = 0;
    PressAttack();
    // The frame's first pass grants the fight, and the next starts it.
    Attacking();
    EXPECT_TRUE(Arena::canFight);
    EXPECT_TRUE(attackInitialized);
    EXPECT_EQ(countDown, "Get Ready!");
    EXPECT_EQ(Arena::saveCalls, 1);
    EXPECT_TRUE(battleSkills.empty());
}

TEST_F(AttackScreens, ARankedOpponentIsAskedForAgainLaterEachTimeUntilGranted) {
    Arena::opponent = 1;
    PressAttack();
    Attacking();
    EXPECT_EQ(Arena::saveCalls, 1);
    EXPECT_FLOAT_EQ(Arena::saveRequestTime, 56);
    Attacking();
    EXPECT_EQ(Arena::saveCalls, 1) << "one request for each due time";
    EXPECT_FALSE(loading);
    SetClock(54.5f);
    Attacking();
    EXPECT_TRUE(loading) << "the loading text stands in from two seconds before the next request";
    SetClock(56.1f);
    Attacking();
    EXPECT_EQ(Arena::saveCalls, 2);
    EXPECT_FLOAT_EQ(Arena::saveRequestTime, 56.1f + 8);
    EXPECT_FALSE(attackInitialized);
}

TEST_F(AttackScreens, SurrenderIsOfferedOnlyOnceTheClockRunsAndAsksFirst) {
    Arena::opponent = 0;
    PressAttack();
    Attacking();
    EXPECT_FALSE(FirstPicture("Surrender"));
    battleStart = Time::Now();
    Attacking();
    ASSERT_TRUE(FirstPicture("Surrender"));
    GuiHarness::Down({40, 560});
    Attacking();
    GuiHarness::Up({40, 560});
    Attacking();
    EXPECT_TRUE(confirmSurrender);
    EXPECT_TRUE(Shows("Confirm surrender?"));
    GuiHarness::Down({522, 339});
    Attacking();
    GuiHarness::Up({522, 339});
    Attacking();
    EXPECT_EQ(windowState, TIMEOUT);
    EXPECT_TRUE(surrendered);
    EXPECT_FALSE(iWon);
}

class CountDownSizes : public AttackScreens {
  protected:
    using Sizes = std::map<std::string, float>;

    /// The largest size at which each text of one count-down was drawn, frame by frame as the game plays it: the
    /// screen's size checked in the update, the attack screen drawn, and a rescaling of the fonts after the frame.
    /// The window takes the size `resized` at frame `resizeAt` of it.
    Sizes PlayCountDown(int resizeAt = -1, std::pair<int, int> resized = {}) {
        windowState = ATTACKING;
        Arena::canFight = true;
        attackInitialized = false;
        Sizes largest;
        for (int frame = 0; frame < 10 * 30; ++frame) {
            if (frame == resizeAt) InputFeed::SetScreenSize(resized.first, resized.second);
            CheckScreenSize();
            Attacking();
            for (const GuiDrawCommand& text : Gui::DrawList()) {
                if (text.kind != GuiDrawCommand::Kind::Text || text.style != "CountDownFont") continue;
                largest[text.text] = std::max(largest[text.text], text.size);
            }
            Step();
        }
        EXPECT_EQ(countDown, "");
        return largest;
    }

    /// The window opens at that size, and the game has played a moment before the attack.
    void OpenAt(int width, int height) {
        InputFeed::SetScreenSize(width, height);
        CheckScreenSize();
        Step(3);
    }

    /// The sizes that the 1024 x 600 game shows, in proportion to the screen.
    static Sizes InProportion(int width, int height) {
        const float scale = std::min(static_cast<float>(width) / 1024, static_cast<float>(height) / 600);
        const float full = std::trunc(CANVASSIZE * scale);
        return {{"Get Ready!", full}, {"3", full}, {"2", full}, {"1", full}, {"GO!", std::trunc(1.5f * full)}};
    }

    static constexpr float CANVASSIZE = 80;  // "CountDownFont" on the canvas
};

// The style is made when the first count-down asks for it, on a window that is not the canvas's size.
TEST_F(CountDownSizes, EveryCountDownOfEveryAttackIsDrawnAtTheScreensSize) {
    for (const auto& [width, height] : {std::pair{1920, 1080}, {800, 600}, {1024, 600}}) {
        SCOPED_TRACE(width);
        OpenAt(width, height);
        for (int attack = 1; attack <= 2; ++attack) EXPECT_EQ(PlayCountDown(), InProportion(width, height)) << attack;
    }
}

// The window changes its size while "Get Ready!" shows, in a game that started on the canvas's own size as well as on
// another one: what follows is drawn at the new size, and so is the next attack's count-down.
TEST_F(CountDownSizes, ACountDownThatTheWindowIsResizedInCarriesOnAtTheNewSize) {
    for (const auto& [from, to] : {std::pair{std::pair{1024, 600}, std::pair{1920, 1080}},
                                   {{1920, 1080}, {800, 600}},
                                   {{800, 600}, {1024, 600}}}) {
        SCOPED_TRACE(to.first);
        OpenAt(from.first, from.second);
        Sizes shown = PlayCountDown(20, to);
        shown.erase("Get Ready!");
        Sizes wanted = InProportion(to.first, to.second);
        wanted.erase("Get Ready!");
        EXPECT_EQ(shown, wanted);
        EXPECT_EQ(PlayCountDown(), InProportion(to.first, to.second)) << "the next attack";
    }
}

}  // namespace
