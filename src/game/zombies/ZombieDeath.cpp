// Hits, kills and their rewards, and the zombie that reaches the chicken.
#include <cmath>

#include "engine/Object.h"
#include "engine/Renderer.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "game/battle/Attack.h"
#include "game/core/Chicken.h"
#include "game/core/Difficulty.h"
#include "game/core/Prices.h"
#include "game/core/Randy.h"
#include "game/core/Rotations.h"
#include "game/core/Simulation.h"
#include "game/core/Sounds.h"
#include "game/core/WindowState.h"
#include "game/defences/TapSelection.h"
#include "game/defences/Walls.h"
#include "game/economy/Pickups.h"
#include "game/persistence/LoadState.h"
#include "game/screens/shop/ShopAnim.h"
#include "game/server/Sync.h"
#include "game/tutorial/Objectives.h"
#include "game/ui/Animations.h"
#include "game/zombies/Capture.h"
#include "game/zombies/DistChecks.h"
#include "game/zombies/Ground.h"
#include "game/zombies/SmokeCover.h"
#include "game/zombies/Zombie.h"
#include "game/zombies/ZombieSpawner.h"
#include "game/zombies/effects/Explosion.h"

namespace {

constexpr int MAXENERGIES = 200;
constexpr size_t MAXGOLDS = 3;
constexpr int MAXBITS = 13;  ///< Death effects are made only while no more than this many play.

}  // namespace

void Zombie::Damage(int damageType, float amount) {
    const float taken = armoured ? amount / 3 : amount;
    const int healthBefore = myHealth;
    switch (damageType) {
        case SHOT:
            if (!inSmoke) {
                myHealth = static_cast<int>(static_cast<float>(myHealth) - taken);
            } else if (!SaveLoad::fastForwarding && mySmokeIndex >= 0 && mySmokeIndex < Passive::MAXSMOKERS) {
                Passive::animatingSmokers[mySmokeIndex] = true;
            }
            break;
        case EXPLODE: myHealth = static_cast<int>(static_cast<float>(myHealth) - taken); break;
        case LOG:
            myHealth = static_cast<int>(static_cast<float>(myHealth) - taken);
            if (myHealth >= 1) {
                // Knocked back from the middle of the map: every turret must look at it again.
                myPosition *= 1.03f;
                if (myIndex != NONE) nextDistChecks.ResetZombie(myIndex);
                if (stone && !SaveLoad::fastForwarding) Place();
            }
            break;
        default: break;  // FIRE does nothing.
    }
    if (armoured && static_cast<float>(myHealth) < static_cast<float>(initHealth) * 0.25f) {
        if (!efficientZombie && myArmour) Destroy(myArmour);
        armoured = false;
    }
    if (myHealth <= 0) {
        KillZombie();
        return;
    }
    if (SaveLoad::fastForwarding) return;
    ShowWounds();
    // A shot lost in smoke, or fire, leaves it as it was.
    if (myHealth < healthBefore) FlashHit();
}

void Zombie::KillZombie() {
    if (dead) return;
    // An offline defeat plays back as it happened: from the frame before it, nobody dies.
    if (Passive::windowState == Passive::REPLAY && SaveLoad::currentFrame >= SaveLoad::savedKilledFrame - 1) return;
    dead = true;
    if (SaveLoad::fastForwarding) {
        RemoveZombie();
        ++SaveLoad::ffZombiesKilled;
        return;
    }
    DropRewards();
    if (state == ATTACKWALL && arrivedAtWall) {
        if (targetWall >= 0 && Passive::wallZombies[targetWall] > 0) --Passive::wallZombies[targetWall];
        arrivedAtWall = false;
    }
    if (zombieType == ZOMBIE && !Passive::loadedOtherPlayer) ++Passive::zombiesKilled;
    if (ZombieExplosion::totalBits <= MAXBITS) MakeDeathEffect();
    if (shopPreview) {
        HideModel();
        return;
    }
    RemoveZombie();
}

void Zombie::DropRewards() {
    // The rival's kills in the intro are not the new player's to pick up.
    if (static_cast<int>(Passive::spawnedEnergies.size()) < MAXENERGIES && !shopPreview &&
        !Passive::loadedOtherPlayer && !Objectives::IntroPlaying()) {
        Passive::SpawnEnergy({myPosition.x, 0.5f, myPosition.z}).energyValue = 1;
    }
    if (zombieType != GOLD) return;
    if (myGold_) Destroy(myGold_);
    // Two draws from the main stream, in this order: the size of the chest, then which way it lies.
    const bool small = Randy::RandomFloat(0, 1) >= 0.2f;
    const bool left = Randy::RandomFloat(0, 1) > 0.5f;
    const Template& chest = small ? Passive::mySmallGold : Passive::myBigGold;
    if (!chest) return;
    Object& dropped = chest.Spawn(AtHeight(myPosition, 0), Passive::MAXROT);
    dropped.Rotate(0, 0, left ? 170.0f : 190.0f);
    if (Gold* gold = dropped.Get<Gold>()) {
        gold->zombieDropped = true;
        gold->mintedValue = small ? Passive::prices.smallGoldValue : Passive::prices.bigGoldValue;
        if (Passive::spawnedGolds.size() >= MAXGOLDS) {
            Destroy(Passive::spawnedGolds.front() ? &Passive::spawnedGolds.front()->Owner() : nullptr);
            Passive::spawnedGolds.erase(Passive::spawnedGolds.begin());
        }
        Passive::spawnedGolds.emplace_back(*gold);
    }
}

void Zombie::KillPlayer() {
    using namespace Passive;
    // The trailer's hordes reach the farm's chicken while the film runs on: nothing may stop it.
    if (windowState == NOWINDOW) return;
    if (windowState == REPLAY) {
        if (paused) return;
        Pause(true);
        ZombiesCaughtYou();
        return;
    }
    SaveLoad::playerKilled = true;
    if (SaveLoad::fastForwarding) return;
    switch (windowState) {
        case ATTACKING:
            EndBattle(true);
            windowState = VICTORY;
            Pause(true);
            battleEndTime = Time::Now();
            Sounds::PlaySound(Sounds::WOW);
            iWon = true;
            return;
        case BATTLEREPLAY:
            ClearAttackObjects();
            SaveLoad::fixedFrameRate = false;
            windowState = VICTORY;
            Pause(true);
            battleEndTime = Time::Now();
            Sounds::PlaySound(Sounds::ERROR);
            iWon = false;
            return;
        case OFFLINEBATTLE:
        case GOTYOU:
        case VICTORY:
        case TIMEOUT: return;
        default: break;
    }
    Pause(true);
    if (ShopAnim* shop = shopAnim.Get()) shop->DestroyMe();
    cursor::target = chickenPos;
    SelectChicken(false);
    windowState = GOTYOU;
    reviveTimer = Time::Now() + CalcReviveTime(difficulty);
    Launch(FadeScreen("FadeBlack", true, 2));
    // The caught screen runs its blood on the engine's clock, as it is drawn, whatever the simulation's says.
    bloodEndTime = Time::Now() + BLOODFALLSPEED;
    SyncWithServer();
}
