/*
 * Turns angles, claims a turret's slot in the zombies' distance checks and scans through it for
 * the nearest target.
 */
#include "game/defences/turrets/Turret.h"

#include "game/core/QuestTable.h"
#include "game/defences/Turrets.h"
#include "game/economy/Quests.h"

float Turret::TurnToward(float angle, float target, float maxDegrees) {
    // The result isn't wrapped: from 350 toward 10 by at most 5, delta goes from -340 to 20 and
    // gives 355, but from 358 it gives 363.
    float delta = std::fmod(target - angle, 360.0f);
    if (delta > 180) delta -= 360;
    if (delta <= -180) delta += 360;
    if (std::abs(delta) < maxDegrees) return target;
    return angle + (delta > 0 ? maxDegrees : -maxDegrees);
}

void Turret::TakeSlot() {
    if (nextDistCheckIndex != NONE || Passive::numTurrets >= Passive::MAXTURRETS) return;
    nextDistCheckIndex = Passive::numTurrets++;
    nextDistChecks.ResetSlot(nextDistCheckIndex);
}

Zombie* Turret::ScanNearest(float range, float now) {
    Zombie* nearest = nullptr;
    float best = range;
    const Vec3 at = myPosition;
    ScanDue(now, [&](Zombie& zombie, float& nextCheck) {
        const float toX = zombie.myPosition.x - at.x;
        const float toZ = zombie.myPosition.z - at.z;
        const float dist = std::sqrt(toX * toX + toZ * toZ);
        // At distance 30, range 20 and speed 2, the zombie is looked at again in 5 seconds; inside
        // the range the time isn't after now, so it stays due.
        nextCheck = now + (dist - range) / zombie.currentSpeed;
        if (dist < best) {
            best = dist;
            nearest = &zombie;
        }
    });
    return nearest;
}

bool Turret::RaiseLevel() {
    if (version >= MAXVERSION) return false;
    ++version;
    Passive::CheckQuestComplete(Passive::QUPGRADE);
    Passive::CheckQuestComplete(Passive::QUPGRADE3);
    return true;
}
