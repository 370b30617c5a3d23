// The lessons' arrow on the real screen: for each step that points at a button of the main screen, the tip that the
// player sees lands on the picture of that button, on screens of every shape the game is played on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/GuiDraw.h"
#include "engine/InputFeed.h"
#include "engine/Time.h"
#include "game/battle/Hall.h"
#include "game/battle/Skills.h"
#include "game/core/Balances.h"
#include "game/core/Buyables.h"
#include "game/core/Difficulty.h"
#include "game/core/Rotations.h"
#include "game/core/WindowState.h"
#include "game/defences/Placement.h"
#include "game/defences/Walls.h"
#include "game/economy/Presents.h"
#include "game/persistence/LoadState.h"
#include "game/tutorial/Hints.h"
#include "game/tutorial/Objectives.h"
#include "game/ui/Layout.h"
#include "game/zombies/Zombie.h"
#include "rules/Ids.h"
#include "support/HomeScene.h"
#include "support/SceneFixture.h"

namespace {

using namespace Objectives;

class ArrowOnScreen : public SceneFixture {
  protected:
    ArrowOnScreen() {
        LoadHomeScene();
        Step();
        SaveLoad::loadState = SaveLoad::LOADED;
    }
    void TearDown() override {
        SaveLoad::ClearMap();
        Screen(1024, 600);
        SceneFixture::TearDown();
    }

    static void Screen(int width, int height) {
        InputFeed::SetScreenSize(width, height);
        Passive::screenWidth = width;
        Passive::screenHeight = height;
    }

    /// The last paint's picture in one of the styles, in screen pixels.
    static const GuiDrawCommand* Drawn(const std::vector<std::string_view>& styles) {
        const GuiDrawCommand* found = nullptr;
        for (const GuiDrawCommand& command : Gui::DrawList()) {
            if (command.kind != GuiDrawCommand::Kind::Picture) continue;
            for (const std::string_view style : styles) {
                if (command.style == style) found = &command;
            }
        }
        return found;
    }

    static Rect OnScreen(const GuiDrawCommand& command) {
        const Vec2 a = command.matrix.Apply({command.rect.x, command.rect.y});
        const Vec2 b =
            command.matrix.Apply({command.rect.x + command.rect.width, command.rect.y + command.rect.height});
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }

    /// Where the drawn arrow's tip is: the middle of its box's right end, turned with it.
    static Vec2 Tip(const GuiDrawCommand& arrow) {
        return arrow.matrix.Apply({arrow.rect.x + arrow.rect.width, arrow.rect.y + arrow.rect.height / 2});
    }
};

TEST_F(ArrowOnScreen, EachStepsArrowTouchesTheButtonItMeansOnScreensOfAnyShape) {
    struct Case {
        const char* what;
        int step;  // whose end turns the arrow on
        std::function<void()> ready;
        std::vector<std::string_view> button;
    };
    const Case cases[] = {
        {"pause", 9, [] { nextButton = NONE; }, {"Pause", "Play", "PlayLight"}},
        {"shop", 10, [] { forceShowPause = false; }, {"ButtonShop"}},
        {"play", 15, [] {}, {"Play", "PlayLight", "Pause"}},
        {"difficulty meter", 16, [] { Passive::Pause(false); }, {"ZombieDifficulty"}},
        {"egg",
         19,
         [] {
             nextButton = NONE;
             Passive::Pause(false);
         },
         {"Egg1", "Egg2", "Egg3", "Egg4", "Egg5"}},
        {"quest button",
         26,
         [] {
             if (Passive::placedObjects[MINTER].empty()) {
                 ++Passive::buyables[MINTER].maxOwned;
                 SaveLoad::SpawnByPosn(MINTER, -20, -20);
             }
         },
         {"ButtonQuest"}},
        {"energy tube", 31, [] { nextButton = NONE; }, {"EnergyTop"}},
    };
    for (const auto& [width, height] : {std::pair{1024, 600}, {1920, 1080}, {2560, 1080}, {1024, 768}}) {
        Screen(width, height);
        for (const Case& c : cases) {
            const std::string at = std::string(c.what) + " at " + std::to_string(width) + "x" + std::to_string(height);
            Passive::windowState = NONE;
            Passive::Pause(true);
            objective = c.step;
            c.ready();
            Step();
            ASSERT_EQ(objective, c.step + 1) << at;
            ASSERT_TRUE(GUIArrow) << at;
            // The next step would move on by itself here and there: hold the lesson while the arrow slides in.
            objective = NONE;
            Step(25);
            const GuiDrawCommand* arrow = Drawn({"guiArrow"});
            const GuiDrawCommand* button = Drawn(c.button);
            ASSERT_NE(arrow, nullptr) << at;
            ASSERT_NE(button, nullptr) << at;
            // The tip stops at the button's edge or inside it: within a third of its size of the picture.
            const Rect picture = OnScreen(*button);
            const Rect near = Passive::Grown(picture, picture.width / 3, picture.height / 3);
            const Vec2 tip = Tip(*arrow);
            EXPECT_TRUE(near.Contains(tip))
                << at << ": tip " << tip.x << ", " << tip.y << " and the button at " << picture.x << ", " << picture.y
                << " " << picture.width << " x " << picture.height;
        }
    }
}

// The wall window keeps its metal stock in the screen's top-left corner, above the window: on squarer screens too the
// lesson on hot pots points there and not at the grass below it.
TEST_F(ArrowOnScreen, TheHotPotsLessonPointsAtTheWallsMetalOnScreensOfAnyShape) {
    for (const auto& [width, height] : {std::pair{1024, 600}, {1920, 1080}, {2560, 1080}, {1024, 768}}) {
        Screen(width, height);
        const std::string at = std::to_string(width) + "x" + std::to_string(height);
        Passive::wallLevel = 1;
        Passive::wallUpgrader = false;
        Passive::windowState = Passive::WALL;
        nextButton = NONE;
        objective = 69;
        Step();
        ASSERT_EQ(objective, 70) << at;
        ASSERT_TRUE(GUIArrow) << at;
        objective = NONE;
        Step(25);
        const GuiDrawCommand* arrow = Drawn({"guiArrow"});
        const GuiDrawCommand* icon = Drawn({"MetalIcon"});
        ASSERT_NE(arrow, nullptr) << at;
        ASSERT_NE(icon, nullptr) << at;
        const GuiDrawCommand* reading = nullptr;
        for (const GuiDrawCommand& command : Gui::DrawList()) {
            if (command.kind == GuiDrawCommand::Kind::Text && command.text.starts_with("= ")) reading = &command;
        }
        ASSERT_NE(reading, nullptr) << at;
        // The icon and the reading beside it make one row; the tip lands on it.
        const Rect picture = OnScreen(*icon);
        const Rect row{picture.x, picture.y, OnScreen(*reading).x + OnScreen(*reading).width - picture.x,
                       picture.height};
        const Vec2 tip = Tip(*arrow);
        EXPECT_TRUE(row.Contains(tip)) << at << ": tip " << tip.x << ", " << tip.y << " and the metal at " << row.x
                                       << ", " << row.y << " " << row.width << " x " << row.height;
    }
}

// The opponent's preview keeps to the screen's left edge, and its Attack button with it: the prompt to press it points
// there however the lessons before it left the arrow's scaling.
TEST_F(ArrowOnScreen, TheAttackPromptPointsAtThePreviewsAttackButtonOnScreensOfAnyShape) {
    constexpr float PREVIEWEDGE = 0.005f;
    for (const auto& [width, height] : {std::pair{1024, 600}, {1920, 1080}, {2560, 1080}, {1024, 768}}) {
        Screen(width, height);
        const std::string at = std::to_string(width) + "x" + std::to_string(height);
        constrain = NONE;
        Passive::windowState = Passive::PICKING;
        objective = 43;
        changeTime = Time::Now() - 31;
        Step();
        ASSERT_EQ(Objectives::objectiveText, "When you are ready press Attack!") << at;
        ASSERT_TRUE(GUIArrow) << at;
        const Rect button = Passive::RectBuilderConstrainW({265, 90, 80, 40}, PREVIEWEDGE);
        const Vec2 tip = ScaleTarget(GUIArrowTarget);
        EXPECT_TRUE(Passive::Grown(button, 1, 1).Contains(tip))
            << at << ": tip " << tip.x << ", " << tip.y << " and the button at " << button.x << ", " << button.y;
        objective = NONE;
        Passive::windowState = NONE;
    }
}

// The lesson that teaches the giant points at the giant's icon in the hall's list, wherever the list has put it: past
// difficulty 12 the extra slot comes first.
TEST_F(ArrowOnScreen, TheGiantsLessonPointsAtTheGiantWhereverTheListPutsIt) {
    Object& building = Passive::buyableObjects[ARENA].Spawn({10, 0, 20}, Passive::INITROT);
    Passive::placedObjects[ARENA].emplace_back(building);
    Step();
    BattleHall* hall = Passive::MyArena.Get();
    ASSERT_NE(hall, nullptr);
    Arena::skillLevels.fill(0);
    for (const int learnt : {SKILL_ZOMBIES, SKILL_HORDE, SKILL_SPEED}) Arena::skillLevels[learnt] = 1;
    Arena::skillLevels[SKILL_WALLDAMAGE] = Arena::skillLevels[SKILL_EXTRASLOT] = 1;
    Arena::rejectWins = 2;
    Passive::mana = 1e6f;
    for (const int difficulty : {3, 12}) {
        for (const auto& [width, height] : {std::pair{1024, 600}, {1920, 1080}, {2560, 1080}, {1024, 768}}) {
            Screen(width, height);
            const std::string at = "difficulty " + std::to_string(difficulty) + " at " + std::to_string(width) + "x" +
                                   std::to_string(height);
            Passive::difficulty = difficulty;
            Arena::Interact(true);
            objective = 56;
            Step();
            ASSERT_EQ(objective, 57) << at;
            ASSERT_EQ(hall->skillsInWindow.front() == SKILL_EXTRASLOT, difficulty >= 12) << at;
            Step(25);
            const GuiDrawCommand* arrow = Drawn({"guiArrow"});
            const GuiDrawCommand* giant = Drawn({"Giant"});
            ASSERT_NE(arrow, nullptr) << at;
            ASSERT_NE(giant, nullptr) << at;
            const Rect picture = OnScreen(*giant);
            const Rect near = Passive::Grown(picture, picture.width / 3, picture.height / 3);
            const Vec2 tip = Tip(*arrow);
            EXPECT_TRUE(near.Contains(tip))
                << at << ": tip " << tip.x << ", " << tip.y << " and the giant at " << picture.x << ", " << picture.y
                << " " << picture.width << " x " << picture.height;
            Arena::Interact(false);
            objective = NONE;
            Step();
        }
    }
}

}  // namespace
