// A zombie's life: its set-up, its tick and the states it walks through.
#include "game/zombies/Zombie.h"

#include <algorithm>
#include <cmath>

#include "engine/Renderer.h"
#include "engine/Time.h"
#include "game/core/Chicken.h"
#include "game/core/Difficulty.h"
#include "game/core/Prices.h"
#include "game/core/Randy.h"
#include "game/defences/WallDefences.h"
#include "game/defences/Walls.h"
#include "game/zombies/DistChecks.h"
#include "game/zombies/Emp.h"
#include "game/zombies/Ground.h"
#include "game/zombies/SmokeCover.h"
#include "game/zombies/SpeedBuffs.h"
#include "game/zombies/ZombieBody.h"
#include "game/zombies/ZombieLooks.h"

float Zombie::MaxSpeed() {
    const Rules::ZombieTuning& tuning = Passive::prices.zombies;
    // Walks are drawn below MAXWALK; a chase runs at CHASESPEED, a dog keeps its walk; a spike pulls at SPIKESLIDE.
    const float fastest = std::max({CHASESPEED, MAXWALK + tuning.dogSpeed, MAXWALK + tuning.cheetahSpeed,
                                    MAXWALK * tuning.giantSpeedMult, SPIKESLIDE});
    // A boost multiplies the walking speed, so the bound takes the factor on top of the fastest
    // base. A new kind or effect that moves zombies faster has to enter the maximum above.
    return fastest * SPEEDEFFECT;
}

// Starting health by kind, linear in difficulty except for gold: a shaman at difficulty 10 has
// 1000 + 600 * 10 = 7000. Knights need no case, since they are spawned as ordinary zombies and
// giants.
int Zombie::AdjustHealthForDifficulty(int type) {
    const Rules::ZombieTuning& tuning = Passive::prices.zombies;
    const int d = Passive::difficulty;
    switch (type) {
        case ZOMBIE:
        case LADDER: return tuning.zombieHealth + 15 * d;
        case BLOOD: return tuning.bloodHealth + 30 * d;
        case GIANT: return tuning.giantHealth + 150 * d;
        case DOG: return tuning.dogHealth + 2 * d;
        case CHEETAH: return tuning.cheetahHealth + 5 * d;
        case GOLD: return 10;
        case SHAMAN: return 1000 + 600 * d;
        default: return 0;
    }
}

// Changes the walking speed in place, so it may run only once for each fresh draw of that speed.
void Zombie::AdjustSpeedByZombieType() {
    const Rules::ZombieTuning& tuning = Passive::prices.zombies;
    if (zombieType == GIANT) myWalkSpeed *= tuning.giantSpeedMult;
    if (zombieType == DOG) myWalkSpeed += tuning.dogSpeed;
    if (zombieType == CHEETAH) myWalkSpeed += tuning.cheetahSpeed;
}

// Starts a new life in an object that may have lived before. The old decals go first, while the
// old timers still tell what there is to remove.
void Zombie::Init() {
    if (!SaveLoad::fastForwarding && zombieType == CHEETAH) {
        if (cheetahRangeTime_ != NONE) {
            if (cheetahRange_) Destroy(cheetahRange_->Owner());
            cheetahRangeTime_ = NONE;
        }
        if (myHalo) myHalo->active = true;
    }
    if (speedTimer != NONE && mySpeedEffect) Destroy(mySpeedEffect->Owner());

    // Nothing of the last life may decide anything in this one: only where it stands and what it is carry over.
    const Vec3 position = myPosition;
    const int type = zombieType;
    // Assigns only the `ZombieLife` part. Fields outside it keep their values, so new state that
    // belongs to one life goes into that part or is cleared by hand here.
    static_cast<ZombieLife&>(*this) = ZombieLife{};
    myPosition = position;
    zombieType = type;
    shopPreview = false;
    bloodied_ = false;
    if (myIndex != NONE) nextDistChecks.ResetZombie(myIndex);

    if (!SaveLoad::fastForwarding) CrossFade(&ZombieBody::walkAnimation1);
    myPosition.y = BASEHEIGHT;
    if (HasModel()) {
        walkBehaviour = false;
        if (zombieType == ZOMBIE || zombieType == GIANT) {
            Place();
            GetWalkBehaviour();
        }
    }

    const int d = Passive::difficulty;
    // The lower bound of the random extra speed rises with difficulty while the upper one stays at
    // 2: at difficulty 5 the extra lies between 0.5 and 2, from 10 on between 1 and 2.
    const float least = d > 9 ? 1.0f : d > 6 ? 0.8f : d >= 4 ? 0.5f : 0.0f;
    myWalkSpeed = WALKSPEED + Randy::LessRandomFloat(least, 2, Randy::SEED_ZOMBIE);
    AdjustSpeedByZombieType();
    currentSpeed = myWalkSpeed;
    initHealth = myHealth = AdjustHealthForDifficulty(zombieType);

    // A shaman goes from point to point and never picks a wall segment here; the other kinds set
    // out for one.
    if (zombieType == SHAMAN) {
        gauguedSmoke = false;
        shamanStandTime = 0;
        CalcMapSideFromLoc();
        NewShamanPoint();
    } else {
        ChooseWall();
        InitDefences();
    }
}

void Zombie::Reload(int storedState, int storedSide) {
    mapSide = storedSide;
    state = storedState;
    // These states depend on a wall segment, which is chosen anew instead of being stored.
    if (state == NONE || state == ATTACKWALL || state == MOVETOWALL || state == SPIKED) ChooseWall();
    // A jump is not taken up in mid-air: the zombie comes back searching for the player.
    if (state == JUMPING) {
        GetFindPlayerPoint();
        state = FINDPLAYER;
    }
}

void Zombie::UpdateAll() {
    // By index, with the count read afresh: a zombie that dies moves the last one into its place, which then
    // waits for the next tick.
    for (int i = 0; i < numZombies; ++i) spawnedZombieScripts[i]->MyUpdate();
    CountWallZombies();
}

// Counts afresh after the whole list has moved, which drops zombies that died or left a segment
// since the last count. `AttackWall` adds to the same counts during the tick.
void Zombie::CountWallZombies() {
    if (SaveLoad::fastForwarding) return;
    Passive::wallZombies.fill(0);
    for (int i = 0; i < numZombies; ++i) {
        const Zombie& zombie = *spawnedZombieScripts[i];
        if (zombie.efficientZombie || zombie.state != ATTACKWALL || !zombie.arrivedAtWall) continue;
        // A zombie can be in this state without a segment, so the index is checked before it is
        // used.
        if (zombie.targetWall >= 0 && zombie.targetWall < Passive::NUMWALLS) ++Passive::wallZombies[zombie.targetWall];
    }
}

void Zombie::MyUpdate() {
    // Comes before the pause check, so the flag runs out during a pause too. While it is set, the
    // chip does not catch the zombie and a boost is ended.
    if (justSpawned) {
        if (spawnFrames == 1)
            justSpawned = false;
        else
            ++spawnFrames;
    }
    if (hitFlashEnd_ != NONE) FadeHitFlash();
    if (Passive::paused) {
        CrossFade(&ZombieBody::walkAnimation1);
        return;
    }
    const float theTime = Passive::SimTime();
    const float deltaTime = Passive::SimDelta();
    if (zombieType == CHEETAH)
        SpeedAura(theTime);
    else if (slowedByTar && tarEndTime != NONE && theTime > tarEndTime) {
        currentSpeed = myWalkSpeed;
        slowedByTar = false;
        tarEndTime = NONE;
        if (tarEffect) Destroy(tarEffect);
    }
    RunState(theTime, deltaTime);
}

// Runs one state a tick. A handler that changes `state` hands over to the next handler on the
// following tick, so whatever that one reads must be set at the change.
void Zombie::RunState(float theTime, float deltaTime) {
    switch (state) {
        case MOVETOWALL: MoveToWall(theTime, deltaTime); break;
        case ATTACKWALL: AttackWall(theTime, deltaTime); break;
        case JUMPING: Jump(theTime, deltaTime); break;
        case FINDPLAYER: FindPlayer(theTime, deltaTime); break;
        case FOLLOWING: Follow(deltaTime); break;
        case CHASING: Chase(deltaTime); break;
        case STILL: StopAnimating(); break;
        case CLONING: SlideClone(theTime, deltaTime); break;
        case SPIKED: HoldOnSpike(theTime, deltaTime); break;
        case SHAMANMOVE: ShamanMove(theTime, deltaTime); break;
        case SHAMANSTAND: ShamanStand(theTime); break;
        case SHAMANSMOKE: ShamanSmoke(theTime); break;
        default: break;  // FLYING: the flight moves it.
    }
}

void Zombie::SpeedAura(float theTime) {
    const Rules::ZombieTuning& tuning = Passive::prices.zombies;
    if (!SaveLoad::fastForwarding) FadeAura();
    const float range2 = tuning.cheetahRange * tuning.cheetahRange;
    for (int i = 0; i < numZombies; ++i) {
        Zombie& other = *spawnedZombieScripts[i];
        // A zombie with a boost still running is passed over; otherwise each tick in range would
        // give it another entry in the list.
        if (other.IsHound() || other.speedTimer != NONE) continue;
        if (SqrLength(other.myPosition - myPosition) >= range2) continue;
        Passive::BoostZombie(other, theTime + tuning.cheetahSpeedDuration);
        if (!SaveLoad::fastForwarding) ShowAura();
    }
}

// Takes one straight step over the ground and leaves the height alone. It sets `arrivedAtTarget`
// but never clears it: the caller does that before the next target.
inline void Zombie::MoveToTarget(Vec3 target, float arrivedDist, float deltaTime) {
    const float dx = target.x - myPosition.x;
    const float dz = target.z - myPosition.z;
    const float leng = std::sqrt(dx * dx + dz * dz);
    // A zombie exactly on its target has length 0 and ends here for any `arrivedDist` from 0 up,
    // so the division below does not meet zero.
    if (arrivedDist >= leng) {
        arrivedAtTarget = true;
    } else {
        // The share of the remaining way covered in this tick: 4 away at speed 2 with a delta of
        // 0.05 gives 0.025, a step of 0.1.
        const float amount = currentSpeed * deltaTime / leng;
        myPosition.x += amount * dx;
        myPosition.z += amount * dz;
    }
    if (!SaveLoad::fastForwarding) ShowStep(dx, dz, deltaTime);
}

void Zombie::MoveToWall(float theTime, float deltaTime) {
    if (walkBehaviour && HasModel()) AnimChange();
    // The way round a corner comes first; the segment is approached only after the waypoint is
    // reached and `mapSide` has changed.
    if (moveToCorner) {
        MoveToTarget(cornerWaypoint, ARRIVEDCORNER, deltaTime);
        if (arrivedAtTarget) {
            arrivedAtTarget = false;
            moveToCorner = false;
            mapSide = nextMapSide;
            ArmAfterCorner();
        }
    } else if (targetWall >= 0 && targetWall < Passive::NUMWALLS) {
        const Vec3& wall = Passive::wallPosns[targetWall];
        if (IsHound()) {
            MoveToTarget(wall, JUMPSTART, deltaTime);
            if (arrivedAtTarget) {
                arrivedAtTarget = false;
                state = JUMPING;
                CrossFade(&ZombieBody::jumpAnimation);
                // Lands at six tenths of the segment's distance from the origin, thus inside the
                // ring: a segment at x = 10 gives x = 6.
                jumpTarget = {0.6f * wall.x, BASEHEIGHT, 0.6f * wall.z};
                grindHit = false;
                jumpStart = theTime;
            }
        } else {
            MoveToTarget(wall, ARRIVEDWALL, deltaTime);
            if (arrivedAtTarget) ReachWall(theTime);
        }
    }
    if (spikeChecking) CheckSpikes(theTime);
}

// Needs a valid `targetWall`, which `MoveToWall` has checked.
void Zombie::ReachWall(float theTime) {
    arrivedAtTarget = false;
    if (Passive::wallHealths[targetWall] != 0) {
        if (zombieType == LADDER) {
            GetStandPoint();
            // The zombie's position mirrored in the stand point, which must therefore be found
            // first: from z = 20 with the stand point at 18 it comes down at 16.
            jumpTarget = 2.0f * myStandPoint - myPosition;
            state = JUMPING;
            SetDownLadder();
        } else {
            arrivedAtWall = false;
            state = ATTACKWALL;
            GetStandPoint();
            wallHitTimer = theTime + FIRSTHITDELAY;
        }
    } else {
        // The segment is already down, so the zombie walks through the gap and searches inside
        // until `wallPassedTime`.
        state = FINDPLAYER;
        findPlayerPoint = Passive::wallPosns[targetWall];
        wallPassedTime = theTime + BREACHWALK;
    }
}

void Zombie::AttackWall(float theTime, float deltaTime) {
    if (targetWall < 0 || targetWall >= Passive::NUMWALLS) {
        ChooseWall();  // nothing to hit: a clone of a zombie that had no segment, say
        return;
    }
    if (!arrivedAtTarget) MoveToTarget(myStandPoint, 1, deltaTime);
    if (electricityChecking) CheckFence(theTime);
    // The timer alone decides when a blow falls, even if the stand point is not reached yet.
    if (theTime <= wallHitTimer) return;
    if (HasModel()) {
        // Only the first blow adds the zombie to the segment's count, so this has to come before
        // the flag is set below.
        if (!arrivedAtWall) {
            ++Passive::wallZombies[targetWall];
            Passive::shakingWall = true;
        }
        CrossFade(&ZombieBody::hitAnimation);
    }
    arrivedAtWall = true;
    wallHitTimer = theTime + WALLHITFREQ;
    Passive::wallHealths[targetWall] -= wallHitDamage;
    if (Passive::wallHealths[targetWall] > 0) return;
    BreachWall();
}

void Zombie::BreachWall() {
    arrivedAtWall = false;
    // Set to exactly 0, as the last blow may have taken it below: `ReachWall` takes any other
    // value for a standing segment.
    Passive::wallHealths[targetWall] = 0;
    Passive::BreakWall(targetWall);
    arrivedAtTarget = false;
    state = FOLLOWING;
    if (HasModel()) {
        Passive::wallZombies[targetWall] = 0;
        CrossFade(&ZombieBody::walkAnimation1);
        if (electricityChecking) ClearShock();
    }
    // All zombies bound for a wall choose again, whichever segment they had. Clearing
    // `arrivedAtWall` makes their first blow on the next one count afresh.
    for (int i = 0; i < numZombies; ++i) {
        Zombie& other = *spawnedZombieScripts[i];
        if (&other == this) continue;
        if (other.HasModel() && other.electricityChecking) {
            other.ClearShock();
            if (other.changedColour) Passive::ChangeZombieColour(other, Passive::ORIGINAL);
        }
        if (other.state == ATTACKWALL) {
            other.arrivedAtWall = false;
            other.ChooseWall();
            other.CrossFade(&ZombieBody::walkAnimation1);
        } else if (other.state == MOVETOWALL) {
            other.ChooseWall();
            other.CrossFade(&ZombieBody::walkAnimation1);
        }
    }
}

void Zombie::Jump(float theTime, float deltaTime) {
    // The arrival is noted at the end of one tick's move and the landing follows on the next.
    if (arrivedAtTarget) {
        CrossFade(&ZombieBody::runAnimation);
        state = FOLLOWING;
        arrivedAtTarget = false;
        myPosition.y = BASEHEIGHT;
        return;
    }
    float y;
    if (IsHound()) {
        MoveToTarget(jumpTarget, ARRIVEDJUMP, deltaTime);
        const float s = (theTime - jumpStart) / JUMPDURATION;
        // A tent over the jump's time: a quarter of the way through gives half the height, the
        // middle gives all of it, and past the end it stays at the ground.
        y = BASEHEIGHT + JUMPHEIGHT * std::max(0.0f, 2 * (0.5f - std::abs(s - 0.5f)));
    } else {
        MoveToTarget(jumpTarget, 1, deltaTime);
        if (zombieType == LADDER && HasModel()) LowerLadder(7 * deltaTime);
        const float k = GroundDistance(myPosition, myStandPoint);
        // A climber's height depends on place, not time: full at the stand point, half at half of
        // `CLIMBREACH`, and none beyond it on either side.
        if (k > CLIMBREACH) {
            myPosition.y = BASEHEIGHT;
            return;
        }
        y = BASEHEIGHT + CLIMBHEIGHT * (1 - k / CLIMBREACH);
    }
    myPosition.y = y;
    // Tested only while the height is falling, that is on the way down.
    if (y < lastHeight) CheckGrindWheel();
    lastHeight = y;
}

void Zombie::FindPlayer(float theTime, float deltaTime) {
    if (HasModel()) {
        if (walkBehaviour) AnimChange();
        if (electricityChecking) {
            if (colourFlip_) Passive::ChangeZombieColour(*this, Passive::ORIGINAL);
            changedColour = false;
            ClearShock();
        }
    }
    if (explosionChecking) CheckExplosives();
    if (theTime >= wallPassedTime) {
        // A flag left set would make `Follow` begin the chase on its first tick, however far away
        // the player is.
        arrivedAtTarget = false;
        state = FOLLOWING;
        return;
    }
    if (arrivedAtTarget) {
        GetFindPlayerPoint();
        arrivedAtTarget = false;
    }
    MoveToTarget(findPlayerPoint, 2, deltaTime);
}

void Zombie::Follow(float deltaTime) {
    if (walkBehaviour && HasModel()) AnimChange();
    // The chip, while it attracts, takes the player's place as the target. It catches at a
    // distance of 2, so a zombie is normally held before it arrives here.
    if (Passive::empAttracting)
        MoveToTarget(Passive::empLoc, 0.1f, deltaTime);
    else
        MoveToTarget(Passive::chickenPos, CHASEDIST, deltaTime);
    if (!arrivedAtTarget) return;
    arrivedAtTarget = false;
    state = CHASING;
    if (zombieType != DOG) currentSpeed = CHASESPEED;
    CrossFade(&ZombieBody::runAnimation);
}

void Zombie::Chase(float deltaTime) {
    // A chase heads for the player even while a chip attracts; the chip draws only zombies that
    // follow.
    MoveToTarget(Passive::chickenPos, catchPlayerDist, deltaTime);
    if (arrivedAtTarget) {
        KillPlayer();
        state = STILL;
    }
    // Beyond the distance at which `Follow` started the chase, the zombie drops back to its
    // walking speed.
    if (Length(myPosition - Passive::chickenPos) > CHASEDIST) {
        currentSpeed = myWalkSpeed;
        state = FOLLOWING;
        CrossFade(&ZombieBody::walkAnimation1);
    }
}

void Zombie::SlideClone(float theTime, float deltaTime) {
    // Level with the goal first, so that the slide runs along the ground only.
    myPosition.y = cloneLoc.y;
    const Vec3 v = cloneLoc - myPosition;
    const Vec3 step = Normalized(v) * (zombieType == GIANT ? 0.6f : 2.5f) * deltaTime;
    // Ends when the next step would reach or pass the goal, or when it is within about 0.32, the
    // root of 0.1. The clone then takes up `cloneState`.
    if (SqrLength(step) >= SqrLength(v) || SqrLength(v) < 0.1f) {
        myPosition = cloneLoc;
        arrivedAtTarget = false;
        state = cloneState;
        if (state == MOVETOWALL && myIndex != NONE) nextDistChecks.SetOutForWall(myIndex);
        if (state == ATTACKWALL) {
            GetStandPoint();
            // No first delay for a clone: its first blow falls on the next tick.
            wallHitTimer = theTime;
        } else {
            CrossFade(&ZombieBody::walkAnimation1);
        }
        if (HasModel()) Passive::ChangeZombieColour(*this, Passive::ORIGINAL);
        changedColour = false;
    } else {
        myPosition += step;
    }
    Place();
}

void Zombie::ShamanMove(float theTime, float deltaTime) {
    MoveToTarget(myStandPoint, 0.1f, deltaTime);
    // Measured again, because the call above has already moved the shaman.
    const float dx = myStandPoint.x - myPosition.x;
    const float dz = myStandPoint.z - myPosition.z;
    const float k = std::sqrt(dx * dx + dz * dz);
    if (k >= 0.1f) {
        // The shaman strides twice a tick: it covers twice its speed.
        const float amount = currentSpeed * deltaTime / k;
        myPosition.x += amount * dx;
        myPosition.z += amount * dz;
        if (HasModel()) ShamanTurn(k, dx, dz, deltaTime);
        return;
    }
    if (HasModel()) {
        CrossFade(&ZombieBody::stuckAnimation);
        Face(Passive::chickenPos);
    }
    gauguedSmoke = false;
    shamanStandTime = theTime + SHAMANSTANDTIME;
    state = SHAMANSTAND;
}

void Zombie::ShamanStand(float theTime) {
    if (theTime > shamanStandTime) {
        NewShamanPoint();
        return;
    }
    // One look for something to hide, in the last seconds of the stand.
    if (gauguedSmoke || theTime <= shamanStandTime - SHAMANSMOKEWINDOW) return;
    // Set before the search, so that a fruitless one is not repeated until the next stand.
    gauguedSmoke = true;
    const std::optional<Vec2> target = GetBestSmokeTarget();
    if (!target || Passive::numSmokers >= Passive::MAXSMOKERS) return;
    // This also gives every cloud already on the map the shaman's cover.
    if (!Passive::LaySmoke(*target, SHAMANCOVER)) return;
    state = SHAMANSMOKE;
    shamanStandTime = theTime + SHAMANSMOKETIME;
    if (HasModel()) {
        Face({target->x, 0, target->y});
        CrossFade(&ZombieBody::hitAnimation);
    }
}

void Zombie::ShamanSmoke(float theTime) {
    if (theTime > shamanStandTime) {
        NewShamanPoint();
        return;
    }
    // The cast began `SHAMANSMOKETIME` before `shamanStandTime`, so this holds once `CASTSECONDS`
    // have gone by. The flag, still set from the search, makes the change of animation happen
    // once.
    if (gauguedSmoke && theTime > shamanStandTime - (SHAMANSMOKETIME - CASTSECONDS)) {
        if (HasModel()) CrossFade(&ZombieBody::stuckAnimation);
        gauguedSmoke = false;
    }
}

// Runs on the engine's frame time instead of the simulation clock and leaves wall health alone.
void Zombie::ShopPreviewUpdate() {
    FadeHitFlash();
    CrossFade(&ZombieBody::walkAnimation1);
    Vec3 target = Passive::chickenPos;
    if (state == ATTACKWALL) {
        CrossFade(&ZombieBody::hitAnimation);
    } else {
        if (state == MOVETOWALL) target = myStandPoint;
        if (state != MOVETOWALL || !arrivedAtWall) MoveToTarget(target, 0, Time::Delta());
    }
    // The preview dies at its own health threshold, and `dead` keeps `Burst` from running again.
    if (!dead && myHealth <= PREVIEWDEATHHEALTH) {
        dead = true;
        Burst();
    }
}
