/*
 * Drives an arm that throws bunches of logs at zombies making for the wall. MyUpdate switches
 * between reloading, where LoadLog fills the arm and LookForAim then settles the landing points,
 * and launching, where Release sends the logs off one by one until EndBunch starts the next
 * reload. FlyLogs follows the released logs in both phases, through per-log arrays that share one
 * index. Models are left out while fast-forwarding, and EfficientToReal rebuilds them from the
 * timers and counters.
 */
#include "game/defences/turrets/LogThrower.h"

#include <string>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "game/core/Rotations.h"
#include "game/core/Sounds.h"
#include "game/defences/Walls.h"
#include "game/defences/turrets/Looks.h"
#include "game/persistence/LoadState.h"

namespace {

constexpr float FAR_FUTURE = 1e8f;  // a launch that never comes: the next tick starts a reload instead
constexpr float FIRSTLOG = 3;       // from the end of a bunch to the first log back on the arm
constexpr float NEXTLOG = 0.4f;
constexpr float LANDED_SECONDS = 0.5f;
constexpr float ARC_HEIGHT = 40;
constexpr float DUST_SECONDS = 0.3f;
constexpr float LOG_STACK = 0.2f;  // each log lies this much below the one in front

float SqrGroundDistance(Vec3 a, Vec3 b) { return SqrLength(Vec2{a.x - b.x, a.z - b.z}); }

/// The segment nearest a point: where a zombie that has chosen none would be heading.
int NearestWall(Vec3 at) {
    int nearest = 0;
    for (int w = 1; w < Passive::NUMWALLS; ++w) {
        if (SqrGroundDistance(at, Passive::wallPosns[w]) < SqrGroundDistance(at, Passive::wallPosns[nearest])) {
            nearest = w;
        }
    }
    return nearest;
}

}  // namespace

void LogThrower::MyStart() {
    if (initialized) return;
    initialized = true;
    TakeSlot();
    empDisabled = false;
    deflectedSomething_ = false;
    dustTimer_ = NONE;
    startTimes.fill(NONE);
    struck.fill(false);
    deflected.fill(false);
    Object& thrower = Owner();
    rotatingBit_ = thrower.Child("Arm");
    if (Object* arm = rotatingBit_.Get()) {
        upRot_ = arm->Rotation();
        armRight = arm->Right();
        downRot_ = upRot_;
        if (Object* marker = thrower.Child("LoadMarker")) {
            downRot_ = marker->Rotation();
            Destroy(marker);
        }
        // The log places are marked on the arm; they are wanted where they lie with the arm down.
        arm->SetRotation(downRot_);
        for (int i = 0; i < MAXLOGS; ++i) {
            if (Object* marker = arm->Child("Log" + std::to_string(i))) {
                logPosns_[i] = marker->Position();
                logLocal_[i] = marker->localPosition;
                Destroy(marker);
            }
        }
        arm->SetRotation(upRot_);
    }
    if (aLogShadow) initShadowScale_ = aLogShadow.Specimen().localScale;
    launchLoc_ = thrower.Position();
    if (Object* marker = thrower.Child("LaunchMarker")) {
        launchLoc_ = marker->Position();
        Destroy(marker);
    }
    ammo = 0;
    ready = false;
    // The flight time is measured to myTarget once and used for every log, wherever its own target
    // lies, so logs land in the order they leave.
    journeyTime = Length(thrower.Position() - myTarget) / LOGSPEED;
    // launching without ready is the starting state: launchTime won't come, so the next working
    // MyUpdate ends this empty bunch and begins a reload. ResetThrower goes back to the same
    // state.
    launching = true;
    launchTime = Time::Now() + FAR_FUTURE;
}

void LogThrower::Upgrade() {
    if (!RaiseLevel()) return;
    numLogs = version + 1;
    Looks::SetMesh(Owner().Child("Frame"), upgradeFrames[version - 1]);
    ResetThrower();
    zombieOffset = static_cast<float>(numLogs) + 10;
}

void LogThrower::Jam(bool jammed) {
    empDisabled = jammed;
    Wake();
    if (jammed) ResetThrower();
}

// Models and dust go here, while flight times, flags and counters stay, which lets EfficientToReal
// rebuild the logs from them.
void LogThrower::ClearLogs() {
    for (int i = 0; i < MAXLOGS; ++i) {
        Destroy(logObjects_[i]);
        Destroy(logShadows_[i]);
        logObjects_[i] = nullptr;
        logShadows_[i] = nullptr;
    }
    Destroy(myDustKick_);
    myDustKick_ = nullptr;
    dustTimer_ = NONE;
}

void LogThrower::ResetThrower() {
    if (SaveLoad::isLoading || !initialized) return;
    ClearLogs();
    if (Object* arm = rotatingBit_.Get()) arm->SetRotation(upRot_);
    ready = false;
    launching = true;
    launched = 0;
    launchTime = Time::Now() + FAR_FUTURE;
}

Object* LogThrower::MakeLog(int place, float drop) {
    Object* arm = rotatingBit_.Get();
    if (!aLog || !arm) return nullptr;
    return &aLog.SpawnUnder(*arm, logLocal_[place] - Vec3{0, drop, 0});
}

Object* LogThrower::MakeLooseLog() {
    Object* arm = rotatingBit_.Get();
    if (!aLog || !arm) return nullptr;
    return &Adopt(aLog.Spawn(arm->Position(), arm->Rotation()));
}

Object& LogThrower::Adopt(Object& object) {
    object.SetParent(Owner());
    return object;
}

void LogThrower::ShowLogs() {
    Object* arm = rotatingBit_.Get();
    if (!arm) return;
    arm->SetRotation(downRot_);
    for (int i = 0; i < numLogs; ++i) {
        Destroy(logObjects_[i]);
        logObjects_[i] = MakeLog(i, LOG_STACK * static_cast<float>(numLogs - i));
    }
    arm->SetRotation(upRot_);
}

// The bunch spreads sideways along armRight, as taken in MyStart with the arm up: two of the six
// logs cover the point itself, the others lie 3 and 5 to either side.
Vec3 LogThrower::TargetOffset(Vec3 posn, int index) const {
    switch (index) {
        case 0:
        case 5: return posn;
        case 1: return posn + armRight * 3.0f;
        case 2: return posn - armRight * 3.0f;
        case 3: return posn + armRight * 5.0f;
        case 4: return posn - armRight * 5.0f;
        default: return {};
    }
}

void LogThrower::MyUpdate() {
    const float now = Passive::SimTime();
    const float step = Passive::SimDelta();
    if (empDisabled || Idle()) {
        // The reload starts over on each blocked tick, so a thrower freed while reloading waits a
        // full RELOADTIME before it aims. The return also means that logs in flight aren't landed
        // meanwhile.
        reloadTimer = now + RELOADTIME;
        return;
    }
    if (launching) {
        // From launchTime on the logs leave one by one, and then the last one's flight is waited
        // out. Before it, the arm rises while the logs gather at the launch point.
        if (now >= launchTime && launched < numLogs) {
            if (now > releaseTime) Release(now);
        } else if (now >= launchTime) {
            if (now > releaseTime) EndBunch(now);
        } else if (!ready) {
            EndBunch(now);
            ready = true;
        } else if (!SaveLoad::fastForwarding) {
            SwingArm(upRot_, 20 * step);
            GatherLogs(now, step);
        }
    } else if (now >= reloadTimer) {
        LookForAim(now);
    } else {
        if (!SaveLoad::fastForwarding) SwingArm(downRot_, 0.6f * step);
        if (ammo < numLogs && now > logReloadTimer) LoadLog(now);
    }
    FlyLogs(now);
    RestUntilDue();
}

void LogThrower::RestUntilDue() {
    float flights = FOREVER;
    for (int i = 0; i < launched; ++i) {
        if (startTimes[i] == NONE) continue;
        const float landed = startTimes[i] + journeyTime;
        if (!struck[i]) flights = std::min(flights, landed);
        flights = std::min(flights, landed + LANDED_SECONDS);
    }
    float rest = -FOREVER;
    float watch = -FOREVER;
    if (launching) {
        // Aimed: the bunch goes at `launchTime`, each log once `releaseTime` has passed.
        if (ready) rest = releaseTime >= launchTime ? releaseTime : Before(launchTime);
    } else {
        // Reloading: the next log onto the arm, and from `reloadTimer` on a look for a zombie that has come due.
        const float reloaded = Before(reloadTimer);
        rest = ammo < numLogs ? std::min(reloaded, logReloadTimer) : reloaded;
        if (rest == reloaded) watch = FOREVER;
    }
    Rest(std::min(rest, flights), std::min(watch, flights));
}

void LogThrower::GatherLogs(float now, float step) {
    // Log 0 stays where it is; log 2 closes on the launch point at 10 a second and log 3 at 15.
    // One within a step's reach is put right on it, so it can't overshoot and swing back.
    for (int i = 1; i < numLogs; ++i) {
        Object* log = logObjects_[i].Get();
        if (!log) {
            // Without a log model every log is missing by design; otherwise this one has been lost.
            if (aLog) {
                Log("logObjects[i] = null, i = {} logObjects.length = {} "
                    "theTime = {} launchTime = {} launched = {}",
                    i, MAXLOGS, now, launchTime, launched);
            }
            continue;
        }
        const Vec3 toGo = launchLoc_ - log->Position();
        const float reach = 5.0f * static_cast<float>(i) * step;
        log->SetPosition(SqrLength(toGo) <= reach * reach ? launchLoc_ : log->Position() + Normalized(toGo) * reach);
    }
}

void LogThrower::SwingArm(Quat goal, float factor) {
    // Each call covers a share of the angle left, so the arm slows near its goal; the cap at 1
    // keeps a long frame from passing it.
    if (Object* arm = rotatingBit_.Get()) arm->SetRotation(Slerp(arm->Rotation(), goal, std::min(factor, 1.0f)));
}

void LogThrower::Release(float now) {
    const int k = launched;
    startTimes[k] = now;
    if (!SaveLoad::fastForwarding && aLogShadow) {
        logShadows_[k] = Adopt(aLogShadow.Spawn({launchLoc_.x, 0.2f, launchLoc_.z}, Passive::MAXROT));
    }
    ++launched;
    // After the last log the wait is a whole flight, so EndBunch comes when that log is down.
    // launched stays as it is until FlyLogs has cleared the fallen logs.
    releaseTime = now + (launched == numLogs ? journeyTime : SHOTFREQ);
}

void LogThrower::EndBunch(float now) {
    logReloadTimer = now + FIRSTLOG;
    launching = false;
    ammo = 0;
    reloadTimer = now + RELOADTIME;
}

void LogThrower::LoadLog(float now) {
    if (!SaveLoad::fastForwarding) {
        Destroy(logObjects_[ammo]);
        logObjects_[ammo] = MakeLog(ammo, 0);
    }
    logReloadTimer = now + NEXTLOG;
    // The new log reuses the slot's flags, so the old flight must be over: it ends 0.5 seconds
    // after landing, and the first reload waits 3. Cleared sooner, struck would let the old log
    // land twice.
    struck[ammo] = false;
    deflected[ammo] = false;
    ++ammo;
}

Vec3 LogThrower::AimPoint(const Zombie& zombie, float lead) const {
    // A shaman picks no segment: it is taken to be making for the nearest.
    const int wall = zombie.targetWall >= 0 && zombie.targetWall < Passive::NUMWALLS ? zombie.targetWall
                                                                                     : NearestWall(zombie.myPosition);
    // A zombie at z = 100 heading for a segment at z = 40 with a lead of 13 gives a point at z =
    // 87, so the logs meet it on its way.
    return zombie.myPosition + Normalized(Passive::wallPosns[wall] - zombie.myPosition) * lead;
}

void LogThrower::LookForAim(float now) {
    const float nearRadius = std::sqrt(RANGE);
    ScanDue(now, [&](Zombie& zombie, float& nextCheck) {
        if (zombie.state != Zombie::MOVETOWALL && zombie.zombieType != Zombie::SHAMAN) {
            // Nothing to aim at until it sets out for the wall again, when the zombie itself makes it due.
            nextCheck = DistChecks::UNTILWALKING;
            return;
        }
        const float e2 = SqrGroundDistance(zombie.myPosition, myTarget);
        // RANGE is a squared distance, and this is the soonest the zombie could reach the zone by
        // coming straight on: 50 from the centre of a zone of radius 20, at speed 3, it is due
        // again in 10 seconds. Inside the zone the time is already past, so it stays due.
        nextCheck = now + (std::sqrt(e2) - nearRadius) / zombie.currentSpeed;
        if (e2 >= RANGE) return;
        const Zombie* aimed = &zombie;
        float lead = zombieOffset;
        yOffset = 0;
        // A giant in the zone draws the whole bunch, aimed high at its head.
        for (const Zombie* giant : Zombie::Live()) {
            if (giant->zombieType == Zombie::GIANT && giant->state == Zombie::MOVETOWALL &&
                SqrGroundDistance(giant->myPosition, myTarget) < RANGE) {
                aimed = giant;
                lead = GIANTLEAD;
                yOffset = GIANTHEIGHT;
            }
        }
        const Vec3 p = AimPoint(*aimed, lead);
        // The landing point itself must lie near mySecondTarget, also by squared distance; if not,
        // this zombie starts no launch.
        if (SqrGroundDistance(p, mySecondTarget) >= SECONDRANGE) return;
        launching = true;
        launchTime = now + AIMPAUSE;
        launched = 0;
        for (int k = 0; k < MAXLOGS; ++k) {
            logTargets[k] = TargetOffset(p, k);
            startTimes[k] = NONE;
        }
    });
}

void LogThrower::FlyLogs(float now) {
    for (int i = 0; i < launched; ++i) {
        if (startTimes[i] == NONE) continue;
        const float s = startTimes[i];
        // Landing comes before drawing, because ShowFlight picks the bounce or the rebound from
        // the flags that Land sets.
        if (!struck[i] && now > s + journeyTime) Land(i);
        if (!SaveLoad::fastForwarding) ShowFlight(i, now);
        if (now > s + journeyTime + LANDED_SECONDS) {
            startTimes[i] = NONE;
            Destroy(logObjects_[i]);
            Destroy(logShadows_[i]);
            logObjects_[i] = nullptr;
            logShadows_[i] = nullptr;
            // Logs leave in order and fly equally long, so the newest is the last to finish, and
            // its end closes the bunch.
            if (i + 1 == launched) {
                launched = 0;
                if (!SaveLoad::fastForwarding && deflectedSomething_ && !Gone(animatingZombie_)) {
                    animatingZombie_->PlayWalk();
                }
            }
        }
    }
    if (!SaveLoad::fastForwarding && dustTimer_ != NONE) {
        if (Object* dust = myDustKick_.Get()) dust->localScale.y *= 1 + 1.3f * Time::Delta();
        if (Time::Now() > dustTimer_) {
            Destroy(myDustKick_);
            myDustKick_ = nullptr;
            dustTimer_ = NONE;
        }
    }
}

void LogThrower::Land(int i) {
    struck[i] = true;
    const Vec3 landing = logTargets[i];
    for (Zombie* zombie : Zombie::Live()) {
        if (zombie->zombieType != Zombie::GIANT || SqrGroundDistance(zombie->myPosition, landing) >= GIANTAREA) {
            continue;
        }
        deflected[i] = true;
        if (SaveLoad::fastForwarding) continue;
        deflectedSomething_ = true;
        if (Object* log = logObjects_[i].Get()) deflectLocs_[i] = log->Position();
        animatingZombie_ = zombie;
        zombie->PlayHit();
    }
    // One giant near enough turns the log away whole: Land damages nobody, the giant included, and
    // no dust rises.
    if (deflected[i]) return;
    if (!SaveLoad::fastForwarding) {
        Destroy(myDustKick_);
        myDustKick_ = nullptr;
        if (aDustKick) {
            myDustKick_ = Adopt(aDustKick.Spawn({landing.x, 0, landing.z}));
            dustTimer_ = Time::Now() + DUST_SECONDS;
        }
        Sounds::PlaySound(Sounds::INTERACT);
    }
    // A zombie killed here leaves the list at once; the one moved into its place waits for the next log.
    for (int j = 0; j < Zombie::numZombies; ++j) {
        Zombie& zombie = *Zombie::spawnedZombieScripts[j];
        if (SqrGroundDistance(zombie.myPosition, landing) < LOGAREA) zombie.Damage(Zombie::LOG, LOGDAMAGE);
    }
}

void LogThrower::ShowFlight(int i, float now) {
    Object* log = logObjects_[i].Get();
    if (!log) return;
    if (log->Parent() != &Owner()) Adopt(*log);  // off the arm
    const Vec3 from = launchLoc_;
    const Vec3 to = logTargets[i];
    const float t = (now - startTimes[i]) / journeyTime;
    // The curve runs from the launch height at t = 0 to yOffset at t = 1. From 10 down to 0 it
    // stands at 0.5 * (20 + 10) = 15 halfway.
    float height = yOffset + (1 - t) * (ARC_HEIGHT * t + from.y - yOffset);
    // With yOffset 0 the height turns negative past t = 1: launched from 10, at t = 1.1 it is -0.1
    // * (44 + 10) = -5.4, which becomes a hop of 1.62.
    if (struck[i] && !deflected[i]) height = -0.3f * height;  // a bounce off the ground
    Vec3 point{from.x + t * (to.x - from.x), height, from.z + t * (to.z - from.z)};
    // This mirrors the point through the place of impact: with the impact at x = 10, a point at 12
    // is drawn at 8, so the log flies back the way it came.
    if (deflected[i]) point = point - (point - deflectLocs_[i]) * 2.0f;
    log->SetPosition(point);
    log->Rotate(-400 * Time::Delta(), 0, 0);
    if (Object* shadow = logShadows_[i].Get()) {
        shadow->localScale = initShadowScale_ * (point.y / 30 + 1);
        shadow->SetPosition({point.x - 0.15f * point.y, 0.2f, point.z - 0.3f * point.y});
    }
}

void LogThrower::EfficientToReal() {
    if (Passive::paused) {
        ResetThrower();
        return;
    }
    const float now = Passive::SimTime();
    ClearLogs();
    Object* arm = rotatingBit_.Get();
    if (arm) arm->SetRotation(downRot_);
    deflectedSomething_ = false;
    if (launched != 0) {
        for (int i = 0; i < launched; ++i) {
            if (startTimes[i] == NONE || !arm) continue;
            // The log is made at the arm for the moment; ShowFlight puts it on its curve when
            // FlyLogs next draws it.
            logObjects_[i] = MakeLooseLog();
            if (aLogShadow) logShadows_[i] = Adopt(aLogShadow.Spawn(logPosns_[i], Passive::MAXROT));
        }
        for (int i = launched; i < numLogs && launching && arm; ++i) logObjects_[i] = MakeLog(i, 0);
    } else {
        // Past reloadTimer MyUpdate looks for a target and loads no more logs, so the whole bunch
        // is shown then, whatever ammo has reached.
        const int n = now >= reloadTimer ? numLogs : ammo;
        for (int i = 0; i < n; ++i) {
            logObjects_[i] = MakeLog(i, LOG_STACK * static_cast<float>(n - i));
        }
    }
    if (arm) arm->SetRotation(launching ? upRot_ : downRot_);
}
