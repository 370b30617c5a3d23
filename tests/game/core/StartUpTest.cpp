/*
 * Starts the game as a device would, with a controller on the main camera, and checks what state
 * it leaves behind. The fixture supplies settings held in memory, and StartScene runs the first
 * frames and a new base. Tests that care just about the settings skip the scene and call
 * Passive::StartUp directly, after writing the stored values it reads.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "content/Assets.h"
#include "content/Scenes.h"
#include "content/Styles.h"
#include "engine/Devices.h"
#include "engine/Object.h"
#include "engine/Services.h"
#include "engine/Time.h"
#include "game/battle/Skills.h"
#include "game/core/Balances.h"
#include "game/core/Buyables.h"
#include "game/core/Controller.h"
#include "game/core/Difficulty.h"
#include "game/core/Notifications.h"
#include "game/core/Randy.h"
#include "game/core/Shadows.h"
#include "game/core/WindowState.h"
#include "game/persistence/GamePrices.h"
#include "game/persistence/LocalStore.h"
#include "game/screens/hud/HelpArrow.h"
#include "game/tutorial/Objectives.h"
#include "game/ui/Animations.h"
#include "platform/FilePreferences.h"
#include "rules/Ids.h"
#include "support/NewBase.h"
#include "support/SceneFixture.h"

namespace {

class StartingUp : public SceneFixture {
  protected:
    // The settings must be reachable before the controller's first frame, since starting up reads
    // them.
    StartingUp() { Devices::preferences = &preferences; }
    ~StartingUp() override { Devices::preferences = nullptr; }

    /// The main camera with the controller on it, through the first frame.
    void StartScene() {
        // The new base counts as loaded, so the HUD draws from the frame after the scene's first.
        Content::InstallSkin(Content::FindAssetFolder(std::filesystem::path(__FILE__).parent_path()));
        // The order matters here: the first step starts the controller, PlayNewBase then supplies
        // the base, and the second step runs a frame with that base in place.
        Object& camera = Object::Create("Main Camera", {0, 43, 0});
        camera.Add<Passive::Controller>();
        Step();
        PlayNewBase();
        Step();
    }

    MemoryPreferences preferences;
};

TEST_F(StartingUp, AFreshDeviceStartsANewGame) {
    // These globals outlive a test, so each gets a value that a new game does not have. If the
    // start failed to reset one, the leftover would show up below.
    Passive::money = 5;
    Passive::difficulty = 9;
    Passive::windowState = Passive::SHOP;
    Randy::randomSeed = 77;
    Randy::rewardSeed = 77;
    Passive::helpState = Passive::HELP_SHOP;
    Passive::selectedSkill = 1;
    Passive::eggScale = 0.3f;
    StartScene();

    EXPECT_EQ(Passive::money, 200);
    EXPECT_EQ(Passive::gems, 150);
    EXPECT_EQ(Passive::mana, 50);
    EXPECT_EQ(Passive::difficulty, 1);
    EXPECT_EQ(Passive::windowState, NONE);
    EXPECT_TRUE(Passive::showingZombieShadows);
    EXPECT_TRUE(Passive::notificationsEnabled);
    EXPECT_EQ(Passive::unlockedResearch, NONE);
    // Both streams restart at 0; the first frame then starts an egg, which draws its picture and its time once each.
    constexpr int32_t FIRSTDRAW = 28411;
    EXPECT_EQ(Randy::randomSeed, FIRSTDRAW);
    EXPECT_EQ(Randy::rewardSeed, FIRSTDRAW);
    EXPECT_EQ(Passive::helpState, NONE);
    EXPECT_EQ(Passive::selectedSkill, NONE);
    // The tolerance allows for the bobbing, yet the 0.3 set above lies far outside it, so a scale
    // that was not reset still fails.
    EXPECT_NEAR(Passive::eggScale, 1.0f, 0.1f);  // the present has begun to bob
    // Nothing stands on the base but the gun that the tutorial puts down.
    for (int type = 0; type < NUMOBJECTTYPES; ++type) {
        EXPECT_EQ(Passive::placedObjects[type].size(), type == MACHINEGUN ? 1u : 0u) << "type " << type;
    }
}

TEST_F(StartingUp, OnlyAnOffSwitchTurnsASettingOff) {
    struct Case {
        std::string stored;
        bool on;
    };
    // The match is exact: "F" and "false" both leave the setting on, and just the single
    // lower-case letter turns it off.
    for (const Case& c : {Case{"f", false}, Case{"", true}, Case{"F", true}, Case{"false", true}}) {
        preferences.entries[SaveLoad::SHADOWS] = c.stored;
        preferences.entries[SaveLoad::NOTIFICATIONS] = c.stored;
        Passive::StartUp();
        EXPECT_EQ(Passive::showingZombieShadows, c.on) << '"' << c.stored << '"';
        EXPECT_EQ(Passive::notificationsEnabled, c.on) << '"' << c.stored << '"';
    }
}

TEST_F(StartingUp, AResearchThatWaitsToBeAnnouncedIsRemembered) {
    Passive::unlockedResearch = NONE;
    preferences.entries[SaveLoad::UNLOCKEDRESEARCH] = "12";
    Passive::StartUp();
    EXPECT_EQ(Passive::unlockedResearch, 12);

    // Cleared again so that the 12 from the first half cannot pass for a result of the second.
    Passive::unlockedResearch = NONE;
    // The whole text has to be a number. A parser that stopped at the first odd character would
    // take this for 12 and announce a research.
    preferences.entries[SaveLoad::UNLOCKEDRESEARCH] = "12x";
    Passive::StartUp();
    EXPECT_EQ(Passive::unlockedResearch, NONE) << "a damaged setting announces nothing";
}

TEST_F(StartingUp, LoadingAGameLeavesARunningDifficultyClockAlone) {
    StartScene();
    // An arbitrary time that a restarted clock would be unlikely to hit, so any change by
    // LoadObjective shows.
    Passive::nextDifficultyTime = 500;
    Objectives::LoadObjective();
    EXPECT_EQ(Passive::nextDifficultyTime, 500);
    EXPECT_TRUE(Objectives::complete);
}

}  // namespace
