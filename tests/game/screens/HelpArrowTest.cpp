/*
 * Drives the guide that leads a player to a quest's goal, one update at a time. The tests fill the
 * first quest, start the guide or set its state directly, and then read the state, the arrow's
 * flag and its target. The guide lives in globals beside the open window, so a change of window
 * between two updates is what moves it on or ends it. The battle hall's tests build on the same
 * fixture with a hall already open.
 */
#include <gtest/gtest.h>

#include <utility>

#include "engine/Time.h"
#include "game/battle/Hall.h"
#include "game/core/Banners.h"
#include "game/core/QuestTable.h"
#include "game/core/Selection.h"
#include "game/core/WindowState.h"
#include "game/economy/Quests.h"
#include "game/screens/hud/HelpArrow.h"
#include "game/tutorial/Hints.h"
#include "game/ui/UiFixture.h"
#include "rules/Ids.h"

namespace {

using namespace Passive;

class HelpArrow : public UiFixture {
  protected:
    // The guide reads the current quest, so index 0 must be current and blank before a test fills
    // in its type and object.
    HelpArrow() {
        currentQuest = 0;
        quests[0] = Quest{};
    }

    static void AskForHelp(QuestType type, int object) {
        quests[0].type = type;
        quests[0].object = object;
        StartQuestHelp();
    }
};

TEST_F(HelpArrow, TheQuestTypeChoosesWhereTheGuideStarts) {
    struct Case {
        QuestType type;
        int help;
    };
    // The object is a machine gun throughout, so the type alone makes the difference. A kill quest
    // that names a turret starts as an upgrade does.
    for (const Case& c : {Case{QBUILD, HELP_SHOP}, Case{QWALL, HELP_WALL}, Case{QTUBE, HELP_TUBE},
                          Case{QUPGRADE, HELP_TURRET}, Case{QKILL, HELP_TURRET}}) {
        AskForHelp(c.type, MACHINEGUN);
        EXPECT_EQ(helpState, c.help) << c.type;
    }
}

TEST_F(HelpArrow, AQuestAboutNoObjectEndsTheGuide) {
    // Zombies killed or time played: there is nothing on the base to point at.
    for (const int object : {NONE, 0}) {
        AskForHelp(QKILL, object);
        // The update returns true although the guide has ended, unlike the research guide without
        // a lab below, which returns false.
        EXPECT_TRUE(UpdateHelpArrow());
        EXPECT_EQ(helpState, NONE) << object;
        EXPECT_FALSE(Objectives::GUIArrow);
    }
}

TEST_F(HelpArrow, TheResearchGuideWithoutALabStopsThePass) {
    // A tip about research, with the 3D arrow already hovering: the lab has been taken away meanwhile.
    AskForHelp(QRESEARCH, 0);
    // The arrow has to exist beforehand, or its absence after the update would prove nothing.
    Objectives::greenArrow = Object::Create("Arrow");
    EXPECT_FALSE(UpdateHelpArrow());
    EXPECT_EQ(helpState, NONE);
    EXPECT_EQ(Objectives::greenArrow.Get(), nullptr);
}

TEST_F(HelpArrow, OpeningAnyOtherWindowEndsTheShopGuide) {
    AskForHelp(QBUILD, MACHINEGUN);
    EXPECT_TRUE(UpdateHelpArrow());
    EXPECT_TRUE(Objectives::GUIArrow) << "pointing at the shop button";
    windowState = MENU;
    UpdateHelpArrow();
    EXPECT_EQ(helpState, NONE);
    EXPECT_FALSE(Objectives::GUIArrow);
}

TEST_F(HelpArrow, TheWallGuidePointsAtTheWallWindowsUpgradeButtonOnScreensOfAnyShape) {
    const Rect upgrade{582, 500, 110, 40};
    for (const auto& [width, height] : {std::pair{1024, 600}, {2560, 1080}, {1024, 768}}) {
        Screen(width, height);
        // The previous shape left the wall window open, so it is closed before the guide starts
        // again and opened only afterwards.
        windowState = NONE;
        AskForHelp(QWALL, NONE);
        windowState = WALL;
        UpdateHelpArrow();
        ASSERT_TRUE(Objectives::GUIArrow);
        // The tip comes down from the upper right onto the button's corner.
        const Vec2 tip = Objectives::ScaleTarget(Objectives::GUIArrowTarget);
        // Target and button are both brought to screen positions before they are compared, since
        // the scale and the side margins differ with the shape.
        const Rect button = RectBuilderConstrainW(Grown(upgrade, 0, 20), BOXPOS);
        EXPECT_TRUE(button.Contains(tip)) << width << "x" << height << ": " << tip.x << ", " << tip.y;
    }
}

/// The battle hall's window open on its main page, the guide already inside it.
class HallHelp : public HelpArrow {
  protected:
    HallHelp() : hall(Object::Create("Hall").Add<BattleHall>()) {
        MyArena = hall;
        interacting = true;
        // An opening time in the past lets the slide-in count as over, so the arrow may show at
        // the first update.
        openWindowTime = -1;
        helpState = HELP_ARENA;
    }

    // Fills the quest without starting the guide, unlike AskForHelp, so the state set by the
    // fixture stands.
    static void Quest(QuestType type, int object, int needed) {
        quests[0].type = type;
        quests[0].object = object;
        quests[0].needed = needed;
    }

    BattleHall& hall;
};

TEST_F(HallHelp, ALearningQuestLeadsToTheLearnTabThenPutsItsSkillFirst) {
    Quest(QLEARN, 7, 1);
    hall.currentTab = Arena::MYSKILLS;
    EXPECT_TRUE(UpdateHelpArrow());
    EXPECT_EQ(helpState, HELP_ARENA);
    EXPECT_TRUE(Objectives::GUIArrow);
    EXPECT_EQ(Objectives::GUIArrowTarget, (Vec2{410, 225})) << "the learn tab";

    // On the tab the skill comes to the head of the strip, by a swap with the skill that was there.
    hall.currentTab = Arena::LEARNSKILLS;
    hall.skillsInWindow = {3, 5, 7};
    UpdateHelpArrow();
    // The 7 moves from the last place to the first and the 3 takes the place it left, while the 5
    // stays.
    EXPECT_EQ(hall.skillsInWindow, (std::vector<int>{7, 5, 3}));
    EXPECT_EQ(Objectives::GUIArrowTarget, (Vec2{140, 300}));

    // A skill that the strip lacks takes the head's place.
    Quest(QLEARN, 9, 2);
    UpdateHelpArrow();
    // The 7 at the head is overwritten rather than moved along, so the strip keeps its length of
    // three.
    EXPECT_EQ(hall.skillsInWindow, (std::vector<int>{9, 5, 3}));
    EXPECT_EQ(helpState, HELP_ARENA);
}

TEST_F(HallHelp, TheArrowWaitsForTheWindowToSlideIn) {
    Quest(QBEAT, NONE, 1);
    // The window is opened at this very moment, so its age is zero and the arrow must hold back.
    // At an age of 0.3 seconds it shows.
    openWindowTime = Time::Now();
    UpdateHelpArrow();
    EXPECT_FALSE(Objectives::GUIArrow);
    openWindowTime = Time::Now() - 0.3f;
    UpdateHelpArrow();
    EXPECT_TRUE(Objectives::GUIArrow);
    EXPECT_EQ(Objectives::GUIArrowTarget, (Vec2{440, 380})) << "the battle button";
}

TEST_F(HallHelp, TheGuideEndsWhenThePlayerTurnsElsewhere) {
    struct Case {
        const char* what;
        void (*turn)(BattleHall&);
    };
    for (const Case& c : {
             Case{"an error shows", [](BattleHall&) { error = "No"; }},
             Case{"another page", [](BattleHall& h) { h.window = Arena::CHOOSE; }},
             Case{"a skill picked", [](BattleHall& h) { h.selectedSkill = 2; }},
             Case{"the hall left", [](BattleHall&) { interacting = false; }},
             Case{"the hall gone", [](BattleHall&) { MyArena = Ref<BattleHall>(); }},
         }) {
        // Whatever a case may have changed is put back first, so that a single turn away is tested
        // at a time.
        Quest(QBEAT, NONE, 1);
        error = "";
        hall.window = Arena::MAIN;
        hall.selectedSkill = NONE;
        interacting = true;
        MyArena = hall;
        helpState = HELP_ARENA;
        UpdateHelpArrow();
        // The guide must survive an update before the turn, or its end afterwards could have
        // another cause.
        ASSERT_EQ(helpState, HELP_ARENA) << c.what;
        c.turn(hall);
        UpdateHelpArrow();
        EXPECT_EQ(helpState, NONE) << c.what;
        EXPECT_FALSE(Objectives::GUIArrow) << c.what;
    }
}

}  // namespace
