#include "game/defences/turrets/Tar.h"

#include "engine/Object.h"
#include "engine/Renderer.h"
#include "game/core/Buyables.h"
#include "game/defences/turrets/Looks.h"

float Tar::Range() { return Passive::buyables[TAR].range; }

void Tar::MyStart() {
    if (initialized) return;
    TakeSlot();
    myPosition = Owner().Position();
    // The pool lies flat on the grass and shines the same in any light.
    if (Object* pool = Owner().Child("Pool")) {
        if (Renderer* rend = pool->Get<Renderer>()) {
            for (Material& material : rend->materials) material.shader = Shader::UnlitTransparent;
        }
    }
    initialized = true;
}

void Tar::Upgrade() {
    // A slick's level is not one that the quests ask about, so it checks none.
    if (version >= MAXVERSION) return;
    ++version;
    float mult = 1;
    for (int i = 0; i < version; ++i) mult *= STICKINESS;
    mySpeedMult = mult * INITSPEEDMULT;
    Looks::SetMesh(Owner().Child("Rim"), upgradeRims[version - 1]);
}

void Tar::MyUpdate() {
    if (Idle()) return;
    const float now = Passive::SimTime();
    const float range = Range();
    ScanDue(now, [&](Zombie& zombie, float& nextCheck) {
        if (zombie.zombieType == Zombie::CHEETAH) return;
        const float d = Length(zombie.myPosition - myPosition);
        nextCheck = now + (d - range) / zombie.currentSpeed;
        if (d >= range && zombie.inTar) {
            zombie.inTar = false;
            zombie.currentSpeed = zombie.myWalkSpeed * mySpeedMult * AFTERMULT;
            zombie.tarEndTime = now + AFTERSECONDS;
        } else if (d < range && !zombie.inTar) {
            zombie.inTar = true;
            zombie.tarEndTime = NONE;
            zombie.currentSpeed = zombie.myWalkSpeed * mySpeedMult;
            if (!SaveLoad::fastForwarding && !zombie.slowedByTar) zombie.ShowTar();
            zombie.slowedByTar = true;
        }
    });
    // Only a zombie that comes due can go into the tar or out of it.
    Rest(-FOREVER, FOREVER);
}
