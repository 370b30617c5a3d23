/*
 * Checks what a hit does to a zombie's health, armour, place, life and looks, and what follows
 * when a zombie reaches the chicken. The tests put zombies on the field with Spawn, strike them
 * with Damage or let Tick walk them, and then read the zombie and the global counters. Flags for a
 * catch-up, another player's base or a replay are set before the hit they are meant to affect,
 * since Damage settles a kill on the spot.
 */
#include <gtest/gtest.h>

#include "ZombieField.h"
#include "engine/Renderer.h"
#include "engine/Time.h"
#include "game/core/Chicken.h"
#include "game/core/Clock.h"
#include "game/core/Difficulty.h"
#include "game/core/WindowState.h"
#include "game/defences/Walls.h"
#include "game/persistence/LoadState.h"
#include "game/zombies/Capture.h"
#include "game/zombies/SmokeCover.h"
#include "game/zombies/ZombieLooks.h"
#include "game/zombies/ZombieSpawner.h"

namespace {

using Damage = ZombieField;

TEST_F(Damage, EachKindOfHitTakesItsShare) {
    struct Case {
        const char* what;
        int type;
        float amount;
        bool armoured;
        bool inSmoke;
        int health;  // left of 250
    };
    // Health starts at 250. Armour lets a third of a shot or a log through, so 30 costs 10 and
    // leaves 240, and a hit of 0.9 still costs a whole point and leaves 249.
    for (const Case& c : {
             Case{"a shot", Zombie::SHOT, 30, false, false, 220},
             Case{"a shot on armour", Zombie::SHOT, 30, true, false, 240},
             Case{"a shot into smoke", Zombie::SHOT, 30, false, true, 250},
             Case{"a blast in smoke", Zombie::EXPLODE, 30, false, true, 220},
             Case{"a log on armour", Zombie::LOG, 30, true, false, 240},
             Case{"fire", Zombie::FIRE, 30, false, false, 250},
             Case{"a fraction", Zombie::SHOT, 0.9f, false, false, 249},
         }) {
        Zombie& zombie = Spawn(Zombie::ZOMBIE, {0, 0, 64});
        zombie.armoured = c.armoured;
        zombie.inSmoke = c.inSmoke;
        zombie.Damage(c.type, c.amount);
        EXPECT_EQ(zombie.myHealth, c.health) << c.what;
        // These hits leave the zombie alive, so it is marked dead and taken off by hand; otherwise
        // the cases would pile up in the live list.
        zombie.dead = true;
        zombie.RemoveZombie();
    }
}

TEST_F(Damage, ALogKnocksASurvivorOutwardButNotTheDead) {
    Zombie& survivor = Spawn(Zombie::ZOMBIE, {0, 0, 50});
    survivor.Damage(Zombie::LOG, 10);
    // The push is 1.5 along z, away from the middle. It depends on outliving the hit: 10 of 250
    // does, the 1000 below does not.
    EXPECT_FLOAT_EQ(survivor.myPosition.z, 51.5f);
    Zombie& victim = Spawn(Zombie::ZOMBIE, {0, 0, 50});
    victim.Damage(Zombie::LOG, 1000);
    EXPECT_FLOAT_EQ(victim.myPosition.z, 50);
}

TEST_F(Damage, ArmourFallsBelowAQuarterOfFullHealth) {
    Zombie& knight = Spawn(Zombie::ZOMBIE, {0, 0, 64});
    knight.armoured = true;
    // A quarter of 250 is 62.5. The factor 3 makes up for the third that armour lets through, so
    // the first hit leaves 63, just above the line, and the next takes one more point.
    knight.Damage(Zombie::EXPLODE, 3 * 187);  // 250 - 187 = 63: still a quarter
    EXPECT_TRUE(knight.armoured);
    knight.Damage(Zombie::EXPLODE, 3);
    EXPECT_EQ(knight.myHealth, 62);
    EXPECT_FALSE(knight.armoured);
}

TEST_F(Damage, AKillEndsTheLifeOnceAndCountsOnlyOrdinaryZombies) {
    const int types[] = {Zombie::ZOMBIE, Zombie::GIANT, Zombie::DOG, Zombie::GOLD, Zombie::LADDER, Zombie::BLOOD};
    for (int type : types) {
        Zombie& zombie = Spawn(type, {0, 0, 64});
        zombie.Damage(Zombie::SHOT, 1e6f);
        EXPECT_TRUE(zombie.dead);
        // The first hit has already taken the zombie off the live list, but the reference still
        // reaches it. Running the death twice would count the kill or shrink the list once too
        // often.
        zombie.Damage(Zombie::SHOT, 1e6f);  // a second hit in the same tick changes nothing
    }
    EXPECT_EQ(Passive::zombiesKilled, 1);
    EXPECT_EQ(Zombie::numZombies, 0);

    Passive::loadedOtherPlayer = true;
    Spawn(Zombie::ZOMBIE, {0, 0, 64}).Damage(Zombie::SHOT, 1e6f);
    EXPECT_EQ(Passive::zombiesKilled, 1) << "a kill on another player's base is not ours";
}

TEST_F(Damage, ACatchUpOnlyCountsItsKills) {
    SaveLoad::fastForwarding = true;
    Spawn(Zombie::GIANT, {0, 0, 64}).Damage(Zombie::SHOT, 1e6f);
    Spawn(Zombie::ZOMBIE, {0, 0, 64}).Damage(Zombie::SHOT, 1e6f);
    // The giant counts here too, though it adds nothing to zombiesKilled in live play.
    EXPECT_EQ(SaveLoad::ffZombiesKilled, 2);
    EXPECT_EQ(Passive::zombiesKilled, 0);
}

TEST_F(Damage, NobodyDiesInTheLastFrameOfAReplayedDefeat) {
    Passive::windowState = Passive::REPLAY;
    SaveLoad::savedKilledFrame = 100;
    SaveLoad::currentFrame = 99;
    Zombie& zombie = Spawn(Zombie::ZOMBIE, {0, 0, 64});
    zombie.Damage(Zombie::SHOT, 1e6f);
    EXPECT_FALSE(zombie.dead);
    EXPECT_EQ(Zombie::numZombies, 1);
}

TEST_F(Damage, TheCaughtChickenBleedsOnTheEnginesClockWhateverTheSimulationSays) {
    now = 50000;  // a replay's clock, far from the engine's
    Passive::wallLevel = 0;
    Zombie& zombie = Spawn(Zombie::ZOMBIE, {0, 0, 5});
    for (int i = 0; i < 100 && zombie.state != Zombie::STILL; ++i) Tick();
    ASSERT_EQ(zombie.state, Zombie::STILL);
    EXPECT_EQ(Passive::windowState, Passive::GOTYOU);
    EXPECT_TRUE(Passive::paused);
    EXPECT_TRUE(SaveLoad::playerKilled);
    EXPECT_FLOAT_EQ(Passive::bloodEndTime, Time::Now() + Passive::BLOODFALLSPEED);
    EXPECT_FLOAT_EQ(Passive::reviveTimer, Time::Now() + Passive::CalcReviveTime(Passive::difficulty));
}

TEST_F(Damage, ACatchWhileTheCaughtScreenIsUpOnlyStopsTheRun) {
    // With the screen already up, a second catch must not pause again or start the revive
    // countdown anew.
    Passive::windowState = Passive::GOTYOU;
    Passive::wallLevel = 0;
    Zombie& zombie = Spawn(Zombie::ZOMBIE, {0, 0, 2});
    Tick();
    Tick();
    EXPECT_EQ(zombie.state, Zombie::STILL);
    EXPECT_TRUE(SaveLoad::playerKilled);
    EXPECT_FALSE(Passive::paused);
    EXPECT_EQ(Passive::reviveTimer, NONE);
}

TEST_F(Damage, AHitBrightensTheZombieForAMomentAndAShotLostInSmokeDoesNot) {
    GiveModels();
    Zombie& zombie = Spawn(Zombie::ZOMBIE, {0, 0, 64});
    ASSERT_TRUE(zombie.myRenderer);
    const auto paint = [&zombie] { return zombie.myRenderer->materials.at(0).paint; };
    const Color own = paint();
    zombie.inSmoke = true;
    zombie.Damage(Zombie::SHOT, 10);
    EXPECT_EQ(paint(), own);
    zombie.inSmoke = false;
    zombie.Damage(Zombie::SHOT, 10);
    EXPECT_GT(paint().r, own.r * 1.5f);
    // A second hit while it shows brightens it no further, and a tint put on meanwhile leaves it lit.
    zombie.Damage(Zombie::SHOT, 10);
    Passive::ChangeZombieColour(zombie, Passive::SELECTED);
    // Two hits leave red at 1.9 times its own, not at 1.9 * 1.9 = 3.61.
    EXPECT_FLOAT_EQ(paint().r, own.r * 1.9f);
    for (int frame = 0; frame < 6; ++frame) {
        Step();
        Tick();
    }
    // The paint has to return to exactly its own value: neither the second hit nor the tint may
    // have stored the lit colour as the one to go back to.
    EXPECT_EQ(paint(), own);
}

}  // namespace
