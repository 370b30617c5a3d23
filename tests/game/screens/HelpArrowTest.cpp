#include <gtest/gtest.h>

#include "game/core/QuestTable.h"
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
        EXPECT_TRUE(UpdateHelpArrow());
        EXPECT_EQ(helpState, NONE) << object;
        EXPECT_FALSE(Objectives::GUIArrow);
    }
}

TEST_F(HelpArrow, TheResearchGuideWithoutALabStopsThePass) {
    // A tip about research, with the 3D arrow already hovering: the lab has been taken away meanwhile.
    AskForHelp(QRESEARCH, 0);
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

}  // namespace
