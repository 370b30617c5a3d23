// When zombies come, of which kind, how many and where.
#include "game/zombies/Waves.h"

#include <cmath>

#include "game/core/Clock.h"
#include "game/core/Difficulty.h"
#include "game/core/Prices.h"
#include "game/core/Randy.h"
#include "game/core/WindowState.h"
#include "game/tutorial/Objectives.h"
#include "game/zombies/Zombie.h"
#include "game/zombies/ZombieLooks.h"
#include "game/zombies/ZombieSpawner.h"

namespace ZombieSpawner {
namespace {

constexpr float MAPLENGTH = 128;
// The border is a square centred on the origin, so both x and z run from -64 to 64.
constexpr float HALFLENGTH = 64;
constexpr float CYCLEINTERVALS = 60;
constexpr float SHAMANINTERVAL = 180;
constexpr float BLOODINTERVAL = 180;
// Seconds added to the wait for each zombie in the coming wave: 20 zombies give 180 + 5 * 20 =
// 280.
constexpr float BLOODINTERVALPERZOMBIE = 5;

// The last side and position drawn, shared by `RandLoc` and the blood wave. The wave also moves
// `randSide` on as its line turns a corner.
int randSide = 0;
float randPos = 0;

const Rules::WaveTuning& Tuning() { return Passive::prices.waves; }

/// The point at `along` (0 to MAPLENGTH) of a side of the border.
Vec3 BorderPoint(int side, float along) {
    // Side 0 is the edge at +z, 1 at +x, 2 at -z and 3 at -x. The free coordinate grows with
    // `along` on each of them: side 1 at 100 gives (64, 0, 36).
    switch (side) {
        case 0: return {along - HALFLENGTH, 0, HALFLENGTH};
        case 1: return {HALFLENGTH, 0, along - HALFLENGTH};
        case 2: return {along - HALFLENGTH, 0, -HALFLENGTH};
        default: return {-HALFLENGTH, 0, along - HALFLENGTH};
    }
}

void SpawnLadders(float t) {
    const Vec3 p = RandLoc();
    // Truncated, so a low difficulty can give no ladders at all, and the timer is still set again.
    // Difficulty 30 gives 12 ladders, scattered up to 5 from the common point on each axis.
    const int k = static_cast<int>(static_cast<float>(Passive::difficulty) * 0.4f);
    const float s = k < 11 ? 3.0f : k < 21 ? 5.0f : 7.0f;
    for (int i = 0; i < k; ++i) {
        const float dx = Randy::LessRandomFloat(-s, s, Randy::SEED_SPAWNLADDER);
        const float dz = Randy::LessRandomFloat(-s, s, Randy::SEED_SPAWNLADDER);
        SpawnZombie(Zombie::LADDER, {p.x + dx, p.y, p.z + dz});
    }
    nextLadderTime = t + SpawnInterval(Zombie::LADDER);
}

void SpawnDogs(float t) {
    const Vec3 p = RandLoc();
    SpawnZombie(Zombie::DOG, p);
    // The range of the draw shrinks as difficulty rises, so a 1 comes up more often. The second
    // draw is made only after the first succeeds: the pack has one, three or five dogs.
    const int e = static_cast<int>(Passive::MAXDIFFICULTY * 1.5f) - Passive::difficulty;
    if (Randy::LessRandomInt(0, e, Randy::SEED_SPAWNDOG) == 1) {
        SpawnZombie(Zombie::DOG, {p.x + 2, p.y, p.z});
        SpawnZombie(Zombie::DOG, {p.x + 2, p.y, p.z + 2});
        if (Randy::LessRandomInt(0, e, Randy::SEED_SPAWNDOG) == 1) {
            SpawnZombie(Zombie::DOG, {p.x + 4, p.y, p.z + 2});
            SpawnZombie(Zombie::DOG, {p.x + 4, p.y, p.z + 4});
        }
    }
    nextDogTime = t + SpawnInterval(Zombie::DOG);
}

/// Lines a blood wave up along the border from a random point, round the corners.
void SpawnBloodWave(float t) {
    randSide = Randy::LessRandomInt(0, 4, Randy::SEED_SPAWNBLOOD);
    randPos = Randy::LessRandomFloat(0, MAPLENGTH, Randy::SEED_SPAWNBLOOD);
    const int n = numBloodZombies;
    Vec3 pos = BorderPoint(randSide, randPos);
    float gap = 0;
    bool turned = false;
    for (int i = 0; i < n; ++i) {
        // The first zombie stands on the drawn point. Each later one is set off from its
        // predecessor by the gap worked out at the end of the previous round.
        if (i > 0) {
            turned = false;
            // The line runs towards +x on side 0, -z on side 1, -x on side 2 and +z on side 3, so
            // each side ends where the next begins.
            switch (randSide) {
                case 0: pos.x += gap; break;
                case 1: pos.z -= gap; break;
                case 2: pos.x -= gap; break;
                default: pos.z += gap; break;
            }
            float over = 0;
            switch (randSide) {
                case 0: over = pos.x - HALFLENGTH; break;
                case 1: over = -HALFLENGTH - pos.z; break;
                case 2: over = -HALFLENGTH - pos.x; break;
                default: over = pos.z - HALFLENGTH; break;
            }
            // What overshoots the corner is carried on along the next side. From x = 60 on side 0
            // the gap is 0.3 * 60 + 4 = 22, which reaches 82; the 18 left over puts the zombie at
            // (64, 0, 46) on side 1. A gap is at most 23.2, far less than a side, so one turn a
            // step is enough.
            if (over > 0) {
                randSide = (randSide + 1) % 4;
                turned = true;
                switch (randSide) {
                    case 1: pos = {HALFLENGTH, 0, HALFLENGTH - over}; break;
                    case 2: pos = {HALFLENGTH - over, 0, -HALFLENGTH}; break;
                    case 3: pos = {-HALFLENGTH, 0, -HALFLENGTH + over}; break;
                    default: pos = {-HALFLENGTH + over, 0, HALFLENGTH}; break;
                }
            }
        }
        SpawnZombie(Zombie::BLOOD, pos);
        // Tight in the middle of a side, wider toward the corners; a big wave closes up.
        const float along = turned ? HALFLENGTH : (randSide == 0 || randSide == 2 ? pos.x : pos.z);
        gap = 0.3f * std::abs(along) + 4;
        // At 80 zombies the factor is 1 - 40 / 80 = 0.5, so the widest gap of 23.2 becomes 11.6
        // and the narrowest stops at 3. At 120 the factor is 0 and the whole line stands 3 apart.
        if (n > 40) gap = std::max(3.0f, gap * (1 - static_cast<float>(n - 40) / 80));
    }
    // Raised before the interval is taken, because `SpawnInterval` reads it: after a wave of 20
    // the wait is that for 21, or 285 seconds.
    if (n < MAXBLOODZOMBIES) numBloodZombies = n + 1;
    nextBloodTime = t + SpawnInterval(Zombie::BLOOD);
}

/// Ordinary zombies and a few giants, all in armour and slowed by it.
void SpawnKnights(float t) {
    const Vec3 p = RandLoc();
    // A fifth of a bunch, rounded up, with one giant for every seven of those, also rounded up: a
    // bunch of 11 gives 3 zombies and 1 giant.
    const int n = (GetBunchValue() + 4) / 5;
    const int before = Zombie::numZombies;
    SpawnZombiesAtLoc(n, p);
    const int k = (n + 6) / 7;
    Vec3 at = p;
    // Each step starts from the previous giant, not from the centre: the first five stand at (0,
    // 0), (2, 0), (-2, 0), (-2, 2) and (-2, -2) from the point. Later ones go on by 2 in x.
    constexpr std::array<Vec2, 4> STEPS{{{2, 0}, {-4, 0}, {0, 2}, {0, -4}}};
    for (int i = 0; i < k; ++i) {
        SpawnZombie(Zombie::GIANT, at);
        const Vec2 step = i < 4 ? STEPS[i] : Vec2{2, 0};
        at.x += step.x;
        at.z += step.y;
    }
    // Only those that this wave brought: a spawn refused at the limit leaves older zombies alone.
    for (int i = before; i < Zombie::numZombies; ++i) {
        Zombie& knight = *Zombie::spawnedZombieScripts[i];
        knight.walkBehaviour = false;
        knight.armoured = true;
        // The walking speed is changed as well, since the end of a boost, of tar or of a chase
        // restores the current speed from it.
        knight.myWalkSpeed = knight.currentSpeed = 1.3f;
        if (!knight.efficientZombie) Passive::DressArmour(knight);
    }
    nextKnightsTime = t + SpawnInterval(Zombie::KNIGHT);
}

}  // namespace

void MyUpdate() {
    using namespace Passive;
    // The timers are not moved on here. One that the clock has passed in the meantime fires on the
    // first tick that gets through.
    if (!Objectives::canSpawnZombies || paused || windowState == ATTACKING || windowState == BATTLEREPLAY) return;
    const float t = SimTime();
    // Moved on before the spawns below, so that a bunch due in the same tick already has the size
    // of the new phase. Like the other timers it restarts from the present time, so a long gap
    // brings one event and not a burst of missed ones.
    if (t > nextCycleTime) {
        nextCycleTime = t + CYCLEINTERVALS;
        difficultyCycle = (difficultyCycle + 1) % 3;
    }
    if (t > nextBunchTime) {
        const int n = GetBunchValue();
        SpawnZombiesAtLoc(n, RandLoc());
        nextBunchTime =
            t + Randy::LessRandomFloat(Tuning().minBunchInterval, Tuning().maxBunchInterval, Randy::SEED_BUNCHSPAWN);
    }
    if (t > nextSpawnTime) {
        SpawnZombie(Zombie::ZOMBIE, RandLoc());
        nextSpawnTime = t + SpawnInterval(Zombie::ZOMBIE);
    }
    // While a kind is locked its timer stands, so once the difficulty is reached and the time has
    // passed, it comes on the next tick.
    if (difficulty >= UNLOCK_GIANT && t > nextGiantTime) {
        SpawnZombie(Zombie::GIANT, RandLoc());
        nextGiantTime = t + SpawnInterval(Zombie::GIANT);
    }
    if (difficulty >= UNLOCK_GOLD && t > nextGoldTime) {
        SpawnZombie(Zombie::GOLD, RandLoc());
        nextGoldTime = t + SpawnInterval(Zombie::GOLD);
    }
    if (difficulty >= UNLOCK_LADDERS && t > nextLadderTime) SpawnLadders(t);
    if (difficulty >= UNLOCK_SHAMAN && t > nextShamanTime) {
        SpawnZombie(Zombie::SHAMAN, RandLoc());
        nextShamanTime = t + SpawnInterval(Zombie::SHAMAN);
    }
    if (difficulty >= UNLOCK_DOG && t > nextDogTime) SpawnDogs(t);
    if (difficulty >= UNLOCK_BLOOD && t > nextBloodTime) SpawnBloodWave(t);
    if (difficulty >= UNLOCK_KNIGHTS && t > nextKnightsTime) SpawnKnights(t);
    if (difficulty >= UNLOCK_CHEETAH && t > nextCheetahTime) {
        SpawnZombie(Zombie::CHEETAH, RandLoc());
        nextCheetahTime = t + SpawnInterval(Zombie::CHEETAH);
    }
}

float SpawnInterval(int type) {
    const Rules::WaveTuning& tuning = Tuning();
    // Falls in a straight line from (minInterval + 1) * baseZombieIntervals at difficulty 0 to
    // minInterval * baseZombieIntervals at the highest.
    float a = (tuning.minInterval + 1 - static_cast<float>(Passive::difficulty) / Passive::MAXDIFFICULTY) *
              static_cast<float>(tuning.baseZombieIntervals);
    a = std::max(a, tuning.minInterval);
    float m = 0;
    switch (type) {
        case Zombie::ZOMBIE: m = 1; break;
        case Zombie::GIANT: m = tuning.giantSpawnMult; break;
        case Zombie::DOG:
            m = Randy::LessRandomFloat(tuning.dogSpawnMin, tuning.dogSpawnMax, Randy::SEED_DOGSPAWN);
            break;
        case Zombie::LADDER: m = Passive::LADDERSPAWNMULT; break;
        // The kinds that return here keep their own wait, whatever the difficulty or the phase of
        // the cycle.
        case Zombie::GOLD: return tuning.goldSpawn;
        case Zombie::SHAMAN: return SHAMANINTERVAL;
        case Zombie::KNIGHT:
            return Randy::LessRandomFloat(tuning.knightSpawnMin, tuning.knightSpawnMax, Randy::SEED_KNIGHTSPAWN);
        case Zombie::BLOOD: return BLOODINTERVAL + BLOODINTERVALPERZOMBIE * static_cast<float>(numBloodZombies);
        case Zombie::CHEETAH: return tuning.cheetahSpawn;
        default: return 0;
    }
    // Later phases shorten the wait: 20.8 seconds become 16 in phase 1 and 13 in phase 2.
    if (difficultyCycle == 1) return a / 1.3f * m;
    if (difficultyCycle == 2) return a / 1.6f * m;
    return a * m;
}

int GetBunchValue() {
    const Rules::WaveTuning& tuning = Tuning();
    // Grows from the base size to the largest with difficulty. The phase then cuts it down: 26
    // gives 16 in phase 0, 20 in phase 1 and 26 in phase 2.
    const float x = std::trunc(static_cast<float>(tuning.baseBunchSize) +
                               static_cast<float>(Passive::difficulty) / Passive::MAXDIFFICULTY *
                                   static_cast<float>(tuning.maxBunchSize - tuning.baseBunchSize));
    if (difficultyCycle == 0) return static_cast<int>(x / 1.6f);
    if (difficultyCycle == 1) return static_cast<int>(x / 1.3f);
    return static_cast<int>(x);
}

Vec3 RandLoc() {
    randSide = Randy::LessRandomInt(0, 4, Randy::SEED_SPAWNLOC);
    randPos = Randy::LessRandomFloat(0, MAPLENGTH, Randy::SEED_SPAWNLOC);
    return BorderPoint(randSide, randPos);
}

void ResetSpawnTimes() {
    const float t = Time::Now() + SaveLoad::secondsOfflineUnpaused;
    // Reset before the `SpawnInterval` calls below, because the ladder interval depends on the
    // phase.
    difficultyCycle = 0;
    nextSpawnTime = t + 1;
    nextGiantTime = t + 20;
    nextBloodTime = t + 50;
    nextCycleTime = t + CYCLEINTERVALS;
    nextDogTime = t + 2;
    nextGoldTime = t + SpawnInterval(Zombie::GOLD);
    nextLadderTime = t + SpawnInterval(Zombie::LADDER);
    nextShamanTime = t + SpawnInterval(Zombie::SHAMAN);
    nextKnightsTime = t + SpawnInterval(Zombie::KNIGHT) / 3;
    nextCheetahTime = t + SpawnInterval(Zombie::CHEETAH) * 0.5f;
    nextBunchTime = t + 10;
}

void DelaySpawnTimes(float seconds) {
    // All timers move by the same amount, so the order in which things fall due is kept. A new
    // timer has to be added here and in `ResetSpawnTimes`.
    for (float* timer : {&nextCycleTime, &nextBunchTime, &nextSpawnTime, &nextGiantTime, &nextGoldTime, &nextLadderTime,
                         &nextShamanTime, &nextDogTime, &nextBloodTime, &nextKnightsTime, &nextCheetahTime}) {
        *timer += seconds;
    }
}

}  // namespace ZombieSpawner
