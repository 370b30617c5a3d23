#include "game/core/Simulation.h"

#include "engine/Time.h"
#include "game/defences/Turrets.h"
#include "game/defences/Walls.h"
#include "game/persistence/LoadState.h"
#include "game/zombies/Blasts.h"
#include "game/zombies/Emp.h"
#include "game/zombies/SmokeCover.h"
#include "game/zombies/SpeedBuffs.h"
#include "game/zombies/Waves.h"
#include "game/zombies/Zombie.h"
#include "game/zombies/ZombieStream.h"

void Passive::MasterUpdate() {
    // The battle log and the catch-up count in these frames; they stop once the chicken is caught.
    if (!caughtPlayer) ++SaveLoad::currentFrame;
    SmokeUpdate();
    EMPUpdate();
    TurretsUpdate();
    ZombieSpawner::MyUpdate();
    ZombieStreamsUpdate();
    Zombie::UpdateAll();
    FlyingZombiesUpdate();
    ZombieBuffsUpdate();
    ExplosivesUpdate();
}

void Passive::ZombiesCaughtYou() {
    caughtPlayer = true;
    caughtTime = Time::Now();
}
