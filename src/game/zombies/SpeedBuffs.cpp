/*
 * Keeps a list of boosted zombies. An entry is added with an end time, and the tick then derives
 * the raised speed afresh from the walking speed until that time passes. The decal is display
 * only: a catch-up skips it, while speeds and timers run the same.
 */
#include "game/zombies/SpeedBuffs.h"

#include "engine/Object.h"
#include "engine/Renderer.h"
#include "game/core/Clock.h"
#include "game/core/Rotations.h"

void Passive::BoostZombie(Zombie& zombie, float endTime) {
    if (numFastZombies >= static_cast<int>(fastZombies.size())) return;
    if (!SaveLoad::fastForwarding) ShowSpeedEffect(zombie, aSpeedEffect);
    zombie.speedTimer = endTime;
    fastZombies[numFastZombies++] = &zombie;
}

void Passive::ShowSpeedEffect(Zombie& zombie, const Template& effect) {
    if (zombie.mySpeedEffect || !effect || !zombie.myTransform) return;
    Object& decal = effect.Spawn({zombie.myPosition.x, 0.2f, zombie.myPosition.z}, MAXROT);
    if (zombie.zombieType == Zombie::GIANT) decal.localScale *= 2.5f;
    decal.SetParent(zombie.myTransform);
    zombie.mySpeedEffect = decal.GetInChildren<Renderer>();
}

namespace {

void EndBoost(Zombie& zombie) {
    zombie.currentSpeed = zombie.myWalkSpeed;
    // `NONE` marks a zombie without a boost, which is what lets a cheetah's aura boost it again.
    zombie.speedTimer = NONE;
    if (SaveLoad::fastForwarding) return;
    if (zombie.mySpeedEffect) Destroy(zombie.mySpeedEffect->Owner());
    zombie.mySpeedEffect = nullptr;
}

void FadeBoost(const Zombie& zombie, float remaining) {
    if (SaveLoad::fastForwarding || remaining >= Passive::SPEEDFADE || !zombie.mySpeedEffect) return;
    Renderer& decal = *zombie.mySpeedEffect;
    // With 0.1 s left the alpha is 0.1 / 0.4 = 0.25.
    if (!decal.materials.empty()) decal.materials[0].color.a = remaining / Passive::SPEEDFADE;
}

}  // namespace

void Passive::ZombieBuffsUpdate() {
    if (numFastZombies < 1) return;
    const float now = SimTime();
    for (int i = 0; i < numFastZombies; ++i) {
        Zombie& zombie = *fastZombies[i];
        if (now >= zombie.speedTimer || zombie.dead || zombie.justSpawned) {
            // The entry moved in from the end waits for the next tick.
            --numFastZombies;
            if (i < numFastZombies) fastZombies[i] = fastZombies[numFastZombies];
            // `zombie` was bound before its slot was overwritten, so this still ends the expired
            // one.
            EndBoost(zombie);
            continue;
        }
        FadeBoost(zombie, zombie.speedTimer - now);
        // Set from the walking speed, not multiplied onto the current one, so repeated ticks do
        // not compound.
        zombie.currentSpeed = zombie.myWalkSpeed * Zombie::SPEEDEFFECT;
    }
}
