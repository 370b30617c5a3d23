// Energy and coins on their way to the HUD: each pays once, on arrival.
#include <gtest/gtest.h>

#include "EconomyScene.h"
#include "content/Styles.h"
#include "engine/Skin.h"
#include "game/core/Balances.h"
#include "game/core/Clock.h"
#include "game/defences/EnergyTube.h"
#include "game/economy/Earnings.h"
#include "game/economy/Pickups.h"

using namespace Passive;

namespace {

// Gives the energy tests a tube to fly to, with no energy counted yet.
class Pickups : public EconomyScene {
  protected:
    Pickups() {
        InitTube();
        // Zeroed after InitTube, so the count starts at 0 whatever that call leaves in it.
        energy = 0;
    }

    /// Frames until the pickup has gone, or 20 seconds.
    template <class T>
    bool RunUntilGone(const Ref<T>& pickup) {
        // The Ref tests false once its pickup is destroyed, which ends the loop early. The limit
        // of 600 frames keeps a pickup that never arrives from hanging the run.
        for (int frame = 0; frame < 20 * 30 && pickup; ++frame) Step();
        return !pickup;
    }
};

TEST_F(Pickups, APickedEnergyFliesSinksAndCountsOnce) {
    Energy& pickup = SpawnEnergy({10, 0.5f, 10});
    const Ref<Energy> handle(pickup);
    Step(5);
    EXPECT_EQ(pickup.state, Energy::ONFLOOR) << "it waits to be picked";
    pickup.Pick();
    // Picking twice must not pay twice: the energy ends at 1.
    pickup.Pick();
    bool sank = false;
    float lowestScale = 1;
    // The handle is tested before each reading because a Step may destroy the pickup, after which
    // the plain reference must not be used.
    for (int frame = 0; frame < 20 * 30 && handle; ++frame) {
        lowestScale = std::min(lowestScale, handle->Owner().localScale.x);
        sank = sank || handle->state == Energy::SWALLOWING;
        Step();
    }
    EXPECT_FALSE(handle);
    EXPECT_TRUE(sank);
    EXPECT_GE(lowestScale, 0.1f - 1e-4f);
    EXPECT_EQ(energy, 1);
    EXPECT_TRUE(spawnedEnergies.empty());
    EXPECT_FLOAT_EQ(energyCapY, 0);
}

TEST_F(Pickups, EnergyFreezesDuringACatchUp) {
    Energy& pickup = SpawnEnergy({10, 0.5f, 10});
    Step();
    pickup.Pick();
    const Vec3 before = pickup.Owner().Position();
    SaveLoad::fastForwarding = true;
    Step(10);
    // Lowered again before the check, so the global flag does not carry over into other tests.
    SaveLoad::fastForwarding = false;
    EXPECT_EQ(pickup.Owner().Position(), before);
}

TEST_F(Pickups, AZombiesCoinCountsForTheSyncWhenItArrives) {
    Object& chest = mySmallGold.Spawn({5, 0, 5});
    Gold& coin = *chest.Get<Gold>();
    coin.mintedValue = 40;
    coin.zombieDropped = true;
    Skin::Add(*Content::ParseFontStyle("Font20YellowC"));  // its value shows as it flies
    // Spawned straight from its pool, so the test enters the coin in the list itself.
    spawnedGolds.emplace_back(coin);
    const int64_t before = money;
    coin.Pick();
    EXPECT_TRUE(coin.flying);
    ASSERT_TRUE(RunUntilGone(Ref<Gold>(coin)));
    EXPECT_EQ(money, before + 40);
    EXPECT_EQ(productionTally.goldCollected, 40);
    EXPECT_EQ(productionTally.goldChests, 1);
}

TEST_F(Pickups, ClearingDropsWhatLiesAround) {
    SpawnEnergy({1, 0.5f, 1});
    SpawnEnergy({2, 0.5f, 2});
    Object& chest = mySmallGold.Spawn({5, 0, 5});
    spawnedGolds.emplace_back(*chest.Get<Gold>());
    ClearEnergies();
    ClearGolds();
    EXPECT_TRUE(spawnedEnergies.empty());
    EXPECT_TRUE(spawnedGolds.empty());
    // The lists are empty at once; the scene is searched only after a frame, when removed objects
    // have had time to go.
    Step();
    EXPECT_FALSE(FindObject("Energy"));
}

}  // namespace
