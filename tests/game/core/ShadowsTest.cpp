/*
 * Checks that Passive::ZombieShadows keeps a shadow under each of the first hundred zombies and
 * gives the shadows up when the game runs slowly. The fixture points the game's globals at its own
 * zombies and settings. A test then sets numZombies or myFramerate, calls ZombieShadows, and reads
 * the outcome from the counters, the scene's roots and the stored setting.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Devices.h"
#include "engine/Scene.h"
#include "engine/Services.h"
#include "engine/Template.h"
#include "game/core/Banners.h"
#include "game/core/Shadows.h"
#include "game/persistence/LocalStore.h"
#include "game/zombies/Zombie.h"
#include "platform/FilePreferences.h"
#include "support/SceneFixture.h"

namespace {

using Settings = MemoryPreferences;

class ZombieShadows : public SceneFixture {
  protected:
    ZombieShadows() : zombies(150) {
        // ResetShadows reads the stored switch, so the preferences must be in place before it
        // runs.
        Devices::preferences = &settings;
        Passive::aShadow = Template("Shadow", [](Object&) {});
        Passive::ResetShadows();
        Passive::manualOverride = false;
        Passive::broadcastMessage.clear();
        for (size_t i = 0; i < zombies.size(); ++i) {
            zombies[i].myPosition = {static_cast<float>(i), 1.8f, 2.0f * static_cast<float>(i)};
            // The table holds bare pointers into the vector, which must therefore keep its size
            // while a test runs.
            Zombie::spawnedZombieScripts[i] = &zombies[i];
        }
    }
    ~ZombieShadows() override {
        // The table still points at zombies that die with the fixture, so the count drops to zero
        // to leave none to visit.
        Zombie::numZombies = 0;
        Devices::preferences = nullptr;
    }

    static int ShadowsInScene() {
        int count = 0;
        for (const Object* root : Scene::Roots()) count += root->name == std::string_view("Shadow");
        return count;
    }

    Settings settings;
    std::vector<Zombie> zombies;
};

TEST_F(ZombieShadows, TheFirstHundredZombiesHaveOneEach) {
    Zombie::numZombies = 150;
    Passive::ZombieShadows();
    EXPECT_EQ(Passive::numShadows, Passive::MAXSHADOWS);
    EXPECT_EQ(ShadowsInScene(), 100);
    EXPECT_EQ(Passive::zombieShadows[99]->Position(), zombies[99].myPosition);

    Zombie::numZombies = 40;
    Passive::ZombieShadows();
    EXPECT_EQ(Passive::numShadows, 40);
    EXPECT_EQ(ShadowsInScene(), 40);
    EXPECT_EQ(Passive::zombieShadows[39]->Position(), zombies[39].myPosition);
}

TEST_F(ZombieShadows, ASlowGameGivesThemUpForGoodUnlessThePlayerWantsThem) {
    Zombie::numZombies = 10;
    Passive::myFramerate = 24.9f;
    Passive::manualOverride = true;
    Passive::ZombieShadows();
    EXPECT_TRUE(Passive::showingZombieShadows);

    Passive::manualOverride = false;
    Passive::ZombieShadows();
    EXPECT_FALSE(Passive::showingZombieShadows);
    EXPECT_EQ(settings.entries[SaveLoad::SHADOWS], "f");
    EXPECT_EQ(Passive::broadcastMessage, "Disabled Shadows to speed things up");

    Passive::ZombieShadows();
    EXPECT_EQ(Passive::numShadows, 0);
    EXPECT_EQ(ShadowsInScene(), 0);
    // This reads the "f" back from the settings, so the switch stays off across a reset.
    Passive::ResetShadows();
    EXPECT_FALSE(Passive::showingZombieShadows) << "the next run remembers";
}

}  // namespace
