#include "game/defences/turrets/Turret.h"

#include "game/core/QuestTable.h"
#include "game/defences/Turrets.h"
#include "game/economy/Quests.h"

float Turret::TurnToward(float angle, float target, float maxDegrees) {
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
    ScanDue(now, [&](Zombie& zombie, float& nextCheck) {
        dx = zombie.myPosition.x - myPosition.x;
        dz = zombie.myPosition.z - myPosition.z;
        d = std::sqrt(dx * dx + dz * dz);
        nextCheck = now + (d - range) / zombie.currentSpeed;
        if (d < best) {
            best = d;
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
