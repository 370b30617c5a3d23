/*
 * Checks a zombie's way from its pool to the live list and back, and the defence pieces it is tied
 * to meanwhile. Spawn reuses a pooled zombie or makes one, and removal fills the hole in the live
 * list and returns the zombie to its pool. The tests compare addresses to be sure that the same
 * zombie came back, then look for traces of its last life. The spike, fence and charge tests
 * follow the indices and counts that link a zombie to global lists, which have to stay right when
 * it dies, chooses again or the list shrinks.
 */
#include <gtest/gtest.h>

#include "ZombieField.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "game/core/Clock.h"
#include "game/defences/WallDefences.h"
#include "game/defences/Walls.h"
#include "game/zombies/SpeedBuffs.h"
#include "game/zombies/ZombieBody.h"
#include "game/zombies/ZombieSpawner.h"

namespace {

using Pools = ZombieField;

// A blast counts in smoke too, where a shot would be lost, and the amount is far above the health
// of these zombies even after armour.
void Kill(Zombie& zombie) { zombie.Damage(Zombie::EXPLODE, 1e6f); }

TEST_F(Pools, AZombieComesBackFromItsPoolWithNothingOfItsLastLife) {
    // Coming from this side gives mapSide 3 and a wall numbered 10 or higher, so a leftover would
    // differ from the 0 and NONE that the next life has to show.
    Zombie& first = Spawn(Zombie::ZOMBIE, {-60, 0, 0});
    first.slowedByTar = true;
    first.tarEndTime = now + 5;
    first.speedTimer = now + 5;
    first.closestBreak = 7;
    ASSERT_EQ(first.mapSide, 3);
    ASSERT_GE(first.targetWall, 10);
    Kill(first);

    Passive::wallLevel = 0;  // the new life chooses no wall, so whatever it holds is what it kept
    Zombie& again = Spawn(Zombie::GOLD, {0, 0, 64});
    EXPECT_EQ(&again, &first) << "the shared pool serves ordinary and gold zombies alike";
    EXPECT_EQ(again.zombieType, Zombie::GOLD);
    EXPECT_EQ(again.mapSide, 0);
    EXPECT_EQ(again.targetWall, NONE);
    EXPECT_EQ(again.closestBreak, NONE);
    EXPECT_EQ(again.tarEndTime, NONE);
    EXPECT_EQ(again.speedTimer, NONE);
    EXPECT_FALSE(again.slowedByTar);
    EXPECT_FALSE(again.dead);
    EXPECT_EQ(again.myHealth, 10);
    EXPECT_EQ(again.myIndex, 0);
}

TEST_F(Pools, EachFigureHasItsOwnPool) {
    Zombie& giant = Spawn(Zombie::GIANT, {0, 0, 64});
    Kill(giant);
    // An ordinary zombie is asked for while the dead giant waits. With one pool for both it would
    // get the giant's figure.
    Zombie& plain = Spawn(Zombie::ZOMBIE, {0, 0, 64});
    EXPECT_NE(&plain, &giant);
    EXPECT_EQ(&Spawn(Zombie::GIANT, {0, 0, 64}), &giant);
}

TEST_F(Pools, ARemovedZombieLeavesItsBagAndWoundsBehind) {
    GiveModels();
    Zombie& gold = Spawn(Zombie::GOLD, {0, 0, 64});
    ASSERT_TRUE(gold.myRenderer);
    const Object& model = gold.myRenderer->Owner();
    ASSERT_NE(model.Child("Gold bag"), nullptr);
    const ZombieBody& plainBody = ZombieSpawner::bodies[ZombieBody::PLAIN];
    // A gold zombie has 10 health, so this leaves 4.
    gold.Damage(Zombie::SHOT, 6);  // under half, but a gold zombie keeps its look
    EXPECT_EQ(gold.myRenderer->mesh, plainBody.regularMesh);
    // BoostZombie hangs a decal made from this template on the zombie. Its name is what the search
    // for a leftover child goes by in the next life.
    Passive::aSpeedEffect =
        Template("Speed", [mesh = gold.myRenderer->mesh](Object& decal) { decal.Add<Renderer>(mesh); });
    Passive::BoostZombie(gold, now + 30);
    ASSERT_TRUE(gold.mySpeedEffect);
    gold.dead = true;
    gold.RemoveZombie();
    Step();  // the frame ends, and what was destroyed goes

    Zombie& plain = Spawn(Zombie::ZOMBIE, {0, 0, 64});
    // Without the same zombie in hand, the checks that follow would pass and prove nothing.
    ASSERT_EQ(&plain, &gold);
    EXPECT_EQ(plain.myRenderer->Owner().Child("Gold bag"), nullptr);
    EXPECT_EQ(plain.myRenderer->mesh, plainBody.regularMesh);
    EXPECT_FALSE(plain.mySpeedEffect);
    EXPECT_EQ(plain.myTransform->Child("Speed"), nullptr);
    EXPECT_EQ(plain.speedTimer, NONE);
    EXPECT_TRUE(plain.myTransform->active);
    // Losing 60 percent leaves it under half, where an ordinary zombie changes its mesh.
    plain.Damage(Zombie::SHOT, static_cast<float>(plain.myHealth) * 0.6f);
    EXPECT_EQ(plain.myRenderer->mesh, plainBody.damagedMesh) << "an ordinary zombie shows its wounds";

    plain.dead = true;
    plain.RemoveZombie();
    Step();
    Zombie& bagged = Spawn(Zombie::GOLD, {0, 0, 64});
    int bags = 0;
    // The bags are counted one by one, because a lookup by name would be content with the first
    // and not show a second.
    for (const Object* child : bagged.myRenderer->Owner().Children()) bags += child->name == "Gold bag";
    EXPECT_EQ(bags, 1) << "a new gold life gets one bag of its own";
    EXPECT_EQ(bagged.myRenderer->mesh, plainBody.regularMesh);
}

TEST_F(Pools, ACatchUpRunsWithoutModelsAndGivesThemBackAtItsEnd) {
    GiveModels();
    Zombie& gold = Spawn(Zombie::GOLD, {0, 0, 64});
    ASSERT_TRUE(gold.myRenderer);
    gold.Damage(Zombie::EXPLODE, 1e6f);
    Step();

    SaveLoad::fastForwarding = true;
    Zombie& reused = Spawn(Zombie::GOLD, {0, 0, 64});
    ASSERT_EQ(&reused, &gold);
    EXPECT_TRUE(reused.efficientZombie);
    EXPECT_FALSE(reused.myRenderer) << "its model went when the catch-up took it from the pool";
    // No dead zombie is left to reuse, so this one is made during the catch-up and has had no
    // model at all, while the other had one and lost it. Both have to end up with one.
    Zombie& made = Spawn(Zombie::LADDER, {0, 0, 64});
    EXPECT_TRUE(made.efficientZombie);
    Step();

    SaveLoad::fastForwarding = false;
    ZombieSpawner::EfficientToReal();
    for (Zombie* zombie : {&reused, &made}) {
        EXPECT_FALSE(zombie->efficientZombie);
        ASSERT_TRUE(zombie->myRenderer);
    }
    EXPECT_NE(reused.myRenderer->Owner().Child("Gold bag"), nullptr);
    EXPECT_NE(made.myRenderer->Owner().Child("Carried ladder"), nullptr) << "still on its way, it carries it";
}

TEST_F(Pools, TheLiveListIsFullAtItsLimitAndRefusesTheRest) {
    // The limit holds for the live list as a whole, not for each figure: dogs fill it and an
    // ordinary zombie is refused with null. The group spawn below has to cope with that refusal
    // ten times.
    for (int i = 0; i < Zombie::MAXZOMBIES; ++i) ZombieSpawner::SpawnZombie(Zombie::DOG, {0, 0, 64});
    EXPECT_EQ(Zombie::numZombies, Zombie::MAXZOMBIES);
    EXPECT_EQ(ZombieSpawner::SpawnZombie(Zombie::ZOMBIE, {0, 0, 64}), nullptr);
    ZombieSpawner::SpawnZombiesAtLoc(10, {0, 0, 64});
    EXPECT_EQ(Zombie::numZombies, Zombie::MAXZOMBIES);
}

TEST_F(Pools, ClearingTheMapEmptiesAListThatOthersWroteToAndPoolsOnlyTheSpawnersZombies) {
    Zombie& spawned = Spawn(Zombie::ZOMBIE, {0, 0, 64});
    // Stand-ins written into the list by hand, as a showcase does: one in its place, one that names another.
    Zombie standIn;
    Zombie stray;
    standIn.myIndex = Zombie::numZombies;
    Zombie::spawnedZombieScripts[Zombie::numZombies++] = &standIn;
    // This one sits in entry 2 but names 7, so a clearing that went by myIndex alone would miss it
    // or touch the wrong entry.
    stray.myIndex = 7;
    Zombie::spawnedZombieScripts[Zombie::numZombies++] = &stray;
    Passive::ClearZombies();
    EXPECT_EQ(Zombie::numZombies, 0);
    EXPECT_EQ(&Spawn(Zombie::ZOMBIE, {0, 0, 64}), &spawned);
    const Zombie* next = &Spawn(Zombie::ZOMBIE, {0, 0, 64});
    EXPECT_NE(next, &standIn) << "a stand-in is not handed out as a new zombie";
    EXPECT_NE(next, &stray);
}

TEST_F(Pools, RemovalMovesTheLastEntryIntoTheHole) {
    Zombie& a = Spawn(Zombie::ZOMBIE, {0, 0, 64});
    Zombie& b = Spawn(Zombie::ZOMBIE, {0, 0, 64});
    Zombie& c = Spawn(Zombie::ZOMBIE, {0, 0, 64});
    // The list goes from a, b, c to c, b: c takes entry 0 and its myIndex has to follow, while b
    // keeps its place and is now the last.
    Kill(a);
    EXPECT_EQ(Zombie::numZombies, 2);
    EXPECT_EQ(Zombie::spawnedZombieScripts[0], &c);
    EXPECT_EQ(c.myIndex, 0);
    EXPECT_EQ(Zombie::spawnedZombieScripts[1], &b);
    Kill(b);
    EXPECT_EQ(Zombie::spawnedZombieScripts[0], &c) << "the last entry leaves without moving anything";
}

// A field with two spike pieces, at x -1 and 1. Position, rotation and the taken flag are three
// lists that share the piece's index, so a piece has to be added to all three.
class Spikes : public ZombieField {
  protected:
    Spikes() {
        Passive::defenceIndeces[0] = DEFENCE_SPIKES;
        Passive::defenceEffects[DEFENCE_SPIKES] = 2;
        for (float x : {-1.0f, 1.0f}) {
            Passive::spikePosns.emplace_back(x, Zombie::BASEHEIGHT, 48);
            Passive::spikeRotations.emplace_back();
            Passive::spikedZombies.push_back(false);
        }
    }

    // Sends a zombie at piece 0 and ticks until it is held. The bound of 400 ticks ends the loop
    // if it is not caught, and the check then reports it.
    Zombie& Caught() {
        Zombie& zombie = Spawn(Zombie::ZOMBIE, {-1, 0, 56});
        for (int i = 0; i < 400 && zombie.state != Zombie::SPIKED; ++i) Tick();
        EXPECT_EQ(zombie.state, Zombie::SPIKED);
        return zombie;
    }
};

TEST_F(Spikes, APieceHoldsOneZombieHurtsItAndLetsItGoAfterAMinute) {
    Zombie& held = Caught();
    EXPECT_EQ(held.mySpike, 0);
    EXPECT_TRUE(Passive::spikedZombies[0]);
    Tick();
    // A strength of 2 costs 4 points a time: once in the first tick, and once more within the next
    // 2.1 seconds, which makes 8.
    EXPECT_EQ(held.myHealth, held.initHealth - 4) << "twice the spikes' strength, at once";
    TickFor(2.1f);
    EXPECT_EQ(held.myHealth, held.initHealth - 8);
    // With the 2.1 seconds before, this comes to 60.1, just past the minute.
    TickFor(58);
    EXPECT_NE(held.state, Zombie::SPIKED);
    EXPECT_EQ(held.mySpike, NONE);
    EXPECT_FALSE(Passive::spikedZombies[0]);
}

TEST_F(Spikes, AHeldZombieThatIsMadeToChooseAgainFreesItsPiece) {
    Zombie& held = Caught();
    held.ChooseWall();  // as when the spikes are rebuilt or the walls repaired
    EXPECT_EQ(held.mySpike, NONE);
    EXPECT_FALSE(Passive::spikedZombies[0]) << "the piece can catch the next one";
    // Standing on its piece, it may well be caught again: a piece is taken exactly while a zombie names it.
    for (int i = 0; i < 40; ++i) {
        Tick();
        ASSERT_EQ(Passive::spikedZombies[0], held.mySpike == 0);
        ASSERT_EQ(Passive::spikedZombies[1], held.mySpike == 1);
    }
}

TEST_F(Spikes, AHeldZombieThatDiesFreesItsPiece) {
    Zombie& held = Caught();
    held.Damage(Zombie::SHOT, 1e6f);
    EXPECT_FALSE(Passive::spikedZombies[0]);
}

TEST_F(ZombieField, AnAttackerKilledOnTheFenceNoLongerShakesTheWall) {
    Passive::defenceIndeces[0] = DEFENCE_ELECTRICITY;
    Passive::defenceEffects[DEFENCE_ELECTRICITY] = 100;
    Zombie& zombie = Spawn(Zombie::ZOMBIE, {0, 0, 46});
    ASSERT_TRUE(zombie.electricityChecking);
    for (int i = 0; i < 200 && !zombie.dead; ++i) Tick();
    ASSERT_TRUE(zombie.dead);
    // The dead zombie has no more ticks in which to sign off, so its death has to take it out of
    // the wall's count.
    EXPECT_EQ(Passive::wallZombies[2], 0);
    EXPECT_LT(Passive::wallHealths[2], 1000) << "the hit that was due as it died still landed";
}

TEST_F(ZombieField, AZombieListsTheNearestChargesNearestFirstHoweverManyThereAre) {
    Passive::defenceIndeces[0] = DEFENCE_EXPLOSIVES;
    for (int i = 0; i < 80; ++i)
        Passive::explosivePosns.emplace_back(static_cast<float>(i) - 40, Zombie::BASEHEIGHT, 40);
    Zombie& zombie = Spawn(Zombie::ZOMBIE, {30.2f, 0, 64});
    ASSERT_TRUE(zombie.explosionChecking);
    // Charge i lies at x = i - 40, so 70 is at 30, only 0.2 away. Then come 71 at 0.8, 69 at 1.2
    // and 72 at 1.8.
    EXPECT_EQ(zombie.closestDefences, (std::array<int, 4>{70, 71, 69, 72}));
}

TEST_F(ZombieField, DefenceListsNeverReachPastTheirPieces) {
    Passive::defenceIndeces[0] = DEFENCE_EXPLOSIVES;
    Passive::explosivePosns = {{0, Zombie::BASEHEIGHT, 40}};  // one charge where four are asked for
    Passive::explosivesArmed = true;
    Zombie& zombie = Spawn(Zombie::ZOMBIE, {0, 0, 64});
    EXPECT_EQ(zombie.numClosestDefences, 4);
    // The count stays at four with a single charge, so the spare entries repeat piece 0 instead of
    // naming pieces that do not exist.
    for (int i = 0; i < zombie.numClosestDefences; ++i) EXPECT_EQ(zombie.closestDefences[i], 0);
    // The zombie's entries still say 0 while the list is now empty, so an index has to be held
    // against the list's size before a position is read.
    Passive::explosivePosns.clear();
    zombie.state = Zombie::FINDPLAYER;
    zombie.wallPassedTime = now + 10;
    Tick();  // names a charge that is gone: nothing happens
    EXPECT_EQ(zombie.state, Zombie::FINDPLAYER);
}

}  // namespace
