// How a zombie meets the defence on its side of the wall: spikes, the fence, explosives and the grind wheel.
#include <algorithm>
#include <array>
#include <cmath>

#include "game/defences/WallDefences.h"
#include "game/defences/Walls.h"
#include "game/zombies/Ground.h"
#include "game/zombies/Zombie.h"
#include "game/zombies/ZombieBody.h"
#include "game/zombies/ZombieLooks.h"

namespace {

// A side outside 0 to 3 gives NONE instead of reading past the table, so the switches here fall to
// their default and CheckGrindWheel returns at once.
int DefenceOn(int side) { return side >= 0 && side < 4 ? Passive::defenceIndeces[side] : NONE; }

// The spike band of each side, and the line beyond which a zombie has got past the spikes.
constexpr std::array<float, 4> SPIKEBAND{52, 48, -52, -49};
constexpr std::array<float, 4> SPIKEPASS{44, 40, -44, -40};

/// How far the zombie is into its side, counted outward, so that one comparison serves all four sides.
float Outward(Vec3 p, int side) {
    // Sides 2 and 3 lie on the negative axes, so their coordinate is negated: a zombie at z = -50
    // on side 2 is 50 outward, inside the band at 52 but not yet past the line at 44.
    switch (side) {
        case 0: return p.z;
        case 1: return p.x;
        case 2: return -p.z;
        default: return -p.x;
    }
}

float OutwardOf(std::array<float, 4> lines, int side) { return side == 0 || side == 1 ? lines[side] : -lines[side]; }

}  // namespace

// All three checks are cleared before the new side arms its own, so the defence of the previous
// side cannot keep acting on the zombie.
void Zombie::InitDefences() {
    spikeChecking = electricityChecking = explosionChecking = false;
    if (HasModel()) {
        // ChangeZombieColour returns early for kinds it does not tint and then leaves the flag
        // alone, which is why the flag is cleared separately below.
        if (changedColour) Passive::ChangeZombieColour(*this, Passive::ORIGINAL);
        changedColour = false;
        ClearShock();
    }
    // Hounds leave with every check off, so spikes, fence and charges are not armed for them here.
    if (IsHound()) return;
    switch (DefenceOn(mapSide)) {
        case DEFENCE_SPIKES:
            spikeChecking = true;
            // The pieces are not picked here but in CheckSpikes, once the zombie has come near
            // enough for the nearest ones to matter.
            closeEnough = false;
            mySpikeDist = zombieType == GIANT ? GIANTSPIKEDDIST : SPIKEDDIST;
            break;
        case DEFENCE_ELECTRICITY:
            elecHitTime = 0;
            electricityChecking = true;
            break;
        case DEFENCE_EXPLOSIVES:
            GetClosestPosns(Passive::explosivePosns, 4);
            explosionChecking = true;
            break;
        default: break;
    }
}

void Zombie::GetClosestPosns(std::span<const Vec3> locations, int numWanted) {
    // The list has room for four; a longer wish is cut to fit rather than overrun it.
    numWanted = std::clamp(numWanted, 0, static_cast<int>(closestDefences.size()));
    // The count stays at the number wanted even when fewer places exist: four wanted from two
    // places may give 1, 0, 0, 0. Whoever reads the list must therefore check each index against
    // the current size.
    numClosestDefences = numWanted;
    closestDefences.fill(0);
    const int count = static_cast<int>(locations.size());
    for (int i = 0; i < numWanted; ++i) {
        int best = NONE;
        float bestDist = 0;
        for (int k = 0; k < count; ++k) {
            const auto chosen = closestDefences.begin();
            // Only the first i entries are searched. The later ones still hold the 0 of the fill
            // and would wrongly rule out place 0.
            if (std::find(chosen, chosen + i, k) != chosen + i) continue;
            const float d = GroundDistance(myPosition, locations[k]);
            if (best == NONE || d < bestDist) {
                best = k;
                bestDist = d;
            }
        }
        if (best == NONE) break;  // fewer than wanted: the rest stay 0
        closestDefences[i] = best;
    }
}

// Refills the same list that CheckSpikes reads, so a zombie still checking for spikes may find
// charge indices in it.
void Zombie::ArmAfterCorner() {
    switch (DefenceOn(mapSide)) {
        case DEFENCE_EXPLOSIVES:
            GetClosestPosns(Passive::explosivePosns, 1);
            explosionChecking = true;
            break;
        case DEFENCE_ELECTRICITY:
            electricityChecking = true;
            elecHitTime = 0;
            break;
        default: break;
    }
}

void Zombie::CheckSpikes(float theTime) {
    if (mapSide < 0 || mapSide > 3) return;
    const float out = Outward(myPosition, mapSide);
    // The call that finds the zombie inside the band only picks its pieces; catching starts with
    // the next call.
    if (!closeEnough) {
        if (out < OutwardOf(SPIKEBAND, mapSide)) {
            closeEnough = true;
            GetClosestPosns(Passive::spikePosns, moveToCorner ? 4 : 2);
        }
        return;
    }
    // Past this line the check is switched off, so a zombie that slipped between the pieces is not
    // caught from behind.
    if (out < OutwardOf(SPIKEPASS, mapSide)) {
        spikeChecking = false;
        return;
    }
    const int pieces = static_cast<int>(std::min(Passive::spikePosns.size(), Passive::spikedZombies.size()));
    for (int i = 0; i < numClosestDefences; ++i) {
        // The list may name charges, after a corner, or pieces that no longer stand: those catch nothing.
        const int k = closestDefences[i];
        if (k < 0 || k >= pieces || Passive::spikedZombies[k]) continue;
        if (SqrGroundDistance(myPosition, Passive::spikePosns[k]) >= mySpikeDist) continue;
        Passive::spikedZombies[k] = true;
        mySpike = k;
        arrivedAtWall = true;
        // Both times start equal, so the first tick after this one already hurts, and later hits
        // follow at least 2 seconds apart.
        spikedTime = spikeDamageInterval = theTime;
        state = SPIKED;
        return;
    }
}

void Zombie::HoldOnSpike(float theTime, float deltaTime) {
    CrossFade(&ZombieBody::stuckAnimation);
    if (theTime < spikedTime + 3 && mySpike >= 0 && mySpike < static_cast<int>(Passive::spikePosns.size())) {
        const Vec3 v = Passive::spikePosns[mySpike] - myPosition;
        // The step is compared with the distance left, so a long tick lands the zombie on the
        // piece rather than beyond it.
        const Vec3 step = SPIKESLIDE * deltaTime * Normalized(v);
        if (SqrLength(step) <= SqrLength(v))
            myPosition += step;
        else
            myPosition = Passive::spikePosns[mySpike];
        if (Shows()) SlideOntoSpike(deltaTime);
    }
    if (theTime > spikeDamageInterval) {
        spikeDamageInterval = theTime + 2;
        // The hit is doubled because it falls every 2 seconds: an effect of 10 takes 20 each time,
        // about 10 a second.
        Damage(SHOT, 2.0f * static_cast<float>(Passive::defenceEffects[DEFENCE_SPIKES]));
    }
    if (theTime > spikedTime + SPIKEDDURATION) LeaveSpike();
}

void Zombie::LeaveSpike() {
    FreeSpike();
    spikeChecking = false;
    ChooseWall();
    CrossFade(&ZombieBody::walkAnimation1);
}

// RemoveZombie calls this too, so a piece is handed back when its victim leaves play. Resetting
// mySpike keeps a second call from freeing a piece that has since caught another zombie.
void Zombie::FreeSpike() {
    if (mySpike >= 0 && mySpike < static_cast<int>(Passive::spikedZombies.size())) {
        Passive::spikedZombies[mySpike] = false;
    }
    mySpike = NONE;
}

void Zombie::CheckFence(float theTime) {
    if (theTime > elecHitTime) {
        elecHitTime = theTime + 1;
        Damage(SHOT, static_cast<float>(Passive::defenceEffects[DEFENCE_ELECTRICITY]));
    } else if (Shows()) {
        ShowShock();
    }
}

void Zombie::CheckExplosives() {
    const int charges = static_cast<int>(Passive::explosivePosns.size());
    // The armed flag is read again before each charge, so the loop ends as soon as a detonation
    // clears it.
    for (int i = 0; i < numClosestDefences && Passive::explosivesArmed; ++i) {
        const int k = closestDefences[i];
        if (k < 0 || k >= charges) continue;
        if (SqrGroundDistance(myPosition, Passive::explosivePosns[k]) < EXPLOSIVESDIST) {
            Passive::DetonateExplosives(k);
        }
    }
}

void Zombie::CheckGrindWheel() {
    if (DefenceOn(mapSide) != DEFENCE_GRINDWHEEL || grindHit) return;
    Damage(SHOT, static_cast<float>(Passive::defenceEffects[DEFENCE_GRINDWHEEL]));
    grindHit = true;
    // Health is read after the damage, so a zombie killed by the wheel gives no spark.
    if (Shows() && myHealth > 0) ShowGrindSpark();
}
