/*
 * Turns a placed skill into its effect on the zombies or turrets around a point. DeployAt checks
 * the skill and clamps its level, GatherSkillTargets fills the shared target lists, and
 * DeploySkill hands over to the skill's own code, which in several cases reads those lists instead
 * of the point. DeploySkill therefore relies on a gather at the same point just before it. A false
 * result means that nothing was found to act on or that the skill cannot be placed, and the live
 * attack then leaves the use out of its log.
 */
#include "game/battle/Deploy.h"

#include <algorithm>
#include <span>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "game/battle/Attack.h"
#include "game/battle/Projection.h"
#include "game/core/Banners.h"
#include "game/core/Clock.h"
#include "game/core/Rotations.h"
#include "game/defences/Turrets.h"
#include "game/defences/Walls.h"
#include "game/defences/turrets/Cannon.h"
#include "game/defences/turrets/LogThrower.h"
#include "game/defences/turrets/MachineGun.h"
#include "game/defences/turrets/Sam.h"
#include "game/defences/turrets/Sniper.h"
#include "game/zombies/Blasts.h"
#include "game/zombies/Emp.h"
#include "game/zombies/Ground.h"
#include "game/zombies/SmokeCover.h"
#include "game/zombies/SpeedBuffs.h"
#include "game/zombies/ZombieLooks.h"
#include "game/zombies/ZombieSpawner.h"
#include "game/zombies/ZombieStream.h"
#include "game/zombies/effects/EMPChip.h"
#include "game/zombies/effects/Smoke.h"
#include "game/zombies/effects/SpellCircle.h"
#include "rules/BattleRules.h"
#include "rules/Ids.h"
#include "rules/Numbers.h"

namespace Passive {
namespace {

// A plain distance, squared where it is compared, unlike GIANTFIRST, whose 16 stands for 4 units.
constexpr float PETRIFYREACH = 8;
constexpr float GIANTFIRST = 16;  ///< Squared: a giant this near is petrified before any nearer zombie.
constexpr float WALLJUMPTIME = 1.5f;
constexpr float ARMOURSPEED = 1.5f;
constexpr int HORDELINES = 3;
constexpr float HORDELINESECONDS = 1;
constexpr float DOGLINESECONDS = 1;
constexpr float GIANTLINESECONDS = 3;

/// Where each dog of a pack stands, off the edge point.
constexpr Vec2 DOGPOSES[] = {{0, 0}, {2, 0}, {0, 2}, {-2, 0}, {0, -2}, {2, 2}, {-2, -2}, {-2, 2}, {2, -2}, {1, -1}};

// Guards effects and messages. Whatever decides the fight has to change outside this test, or a
// fast-forwarded run would end differently from a watched one.
bool Shows() { return !SaveLoad::fastForwarding; }

int IntEffect(int skill, int level) { return Rules::ToInt(Rules::GetSkillInfo(skill).Effect(level)); }

/// The point on the map's edge behind the aimed one, where zombies of the edge skills come in.
Vec3 EdgePoint(Vec2 aim) { return Project({aim.x, 0, aim.y}, {}, 0, MAPX, MAPY); }

/// A zombie sent in from the edge makes for the segment that faces its way in, unless a breach draws it.
void FaceWall(Zombie& zombie, Vec3 edge) {
    if (zombie.targetWall != zombie.closestBreak) zombie.targetWall = ProjectWall(edge);
}

/// Nothing to act on: the player is told, and a live attack's slot is ready again at once.
bool NoTarget() {
    // The live attack starts the slot's wait before it deploys and clears selectedSkill
    // afterwards, so the reset below finds the right slot and is not overwritten. With no slot
    // selected, no wait is touched.
    if (Shows()) SetError(ERROR_NOZOMBIES);
    if (selectedSkill >= 0 && selectedSkill < static_cast<int>(attackCooldowns.size())) {
        attackCooldowns[static_cast<size_t>(selectedSkill)] = NONE;
    }
    return false;
}

// A view of the entries counted at this moment; a later gather changes the entries under it.
std::span<Zombie* const> Affected() { return {affectedZombies.data(), static_cast<size_t>(affected)}; }

void Horde(Vec3 edge, int level) {
    const int n = IntEffect(SKILL_HORDE, level);
    // The new zombies are those from the old count upwards, so if fewer than n were spawned, only
    // the ones that exist are set up.
    const int before = Zombie::numZombies;
    ZombieSpawner::SpawnZombiesAtLoc(n, edge);
    // The latest first: replays of old attacks rely on this order of draws.
    for (int i = Zombie::numZombies - 1; i >= before; --i) {
        Zombie& zombie = *Zombie::spawnedZombieScripts[i];
        zombie.Init();
        FaceWall(zombie, edge);
    }
    // The side lines stand wider apart for a bigger horde.
    const float spread = n < 10 ? 0.0f : n > 30 ? 1.0f : static_cast<float>(n - 10) / 100;
    LayFloorLines(edge, HORDELINES, HORDELINESECONDS, Rules::Round(7 * spread + 3), false);
}

void Giant(Vec3 edge) {
    Zombie* giant = ZombieSpawner::SpawnZombie(Zombie::GIANT, edge);
    // Without a giant there are no floor lines either.
    if (giant == nullptr) return;
    giant->Init();
    FaceWall(*giant, edge);
    LayFloorLines(edge, 1, GIANTLINESECONDS, 0, true);
}

void Dogs(Vec3 edge, int level) {
    const int n = IntEffect(SKILL_DOGS, level);
    // Taken once from the edge point, so the whole pack makes for one segment although its dogs
    // stand apart. It is assigned without FaceWall's test for a breach.
    const int facing = ProjectWall(edge);
    for (int j = 0; j < n; ++j) {
        Vec3 at = edge;
        // Ten offsets are listed; in a pack of 12 the last two would stand on the edge point
        // itself.
        if (j < static_cast<int>(std::size(DOGPOSES))) {
            at.x += DOGPOSES[j].x;
            at.z += DOGPOSES[j].y;
        } else {
            Log("couldn't position this dog, please add more dogPoses above");
        }
        Zombie* dog = ZombieSpawner::SpawnZombie(Zombie::DOG, at);
        if (dog == nullptr) continue;
        dog->Init();
        dog->targetWall = facing;
    }
    LayFloorLines(edge, 1, DOGLINESECONDS, 0, false);
}

// The boost is handed on as an end time, not a length: 10 seconds given at 40 end at 50.
bool Accelerate(int level, float now) {
    if (affected == 0) return NoTarget();
    const float seconds = Rules::GetSkillInfo(SKILL_SPEED).Effect(level);
    for (Zombie* zombie : Affected()) BoostZombie(*zombie, now + seconds);
    return true;
}

// Success depends on zombies being in the area, not on how many pass the tests in the loop.
bool WallJump(float now) {
    if (affected == 0) return NoTarget();
    for (Zombie* zombie : Affected()) {
        Zombie& z = *zombie;
        const bool attacking = z.state == Zombie::ATTACKWALL;
        // Only zombies on their way to a wall or attacking one can jump; dogs are left out in
        // either state.
        if ((z.state != Zombie::MOVETOWALL && !attacking) || z.zombieType == Zombie::DOG) continue;
        // targetWall indexes wallPosns below, so a zombie without a valid segment is passed over.
        if (z.targetWall < 0 || z.targetWall >= NUMWALLS) continue;
        if (Shows() && !z.mySpeedEffect) {
            ShowSpeedEffect(z, aJumpEffect);
            if (z.mySpeedEffect) attackObjects.emplace_back(&z.mySpeedEffect->Owner());
            if (z.changedColour) ChangeZombieColour(z, ORIGINAL);
        }
        z.speedTimer = now + WALLJUMPTIME;
        const Vec3 wall = wallPosns[static_cast<size_t>(z.targetWall)];
        z.myStandPoint = {wall.x, Zombie::BASEHEIGHT, wall.z};
        // The landing point lies at four fifths of the wall's distance from the origin: a wall at
        // x 20, z 10 gives 16 and 8. The height is then set apart, so the scaling does not affect
        // it.
        z.jumpTarget = wall * 0.8f;
        z.jumpTarget.y = Zombie::BASEHEIGHT;
        if (attacking) {
            // A zombie already at the wall is pushed 1% away from the origin, from x 20 to 20.2
            // say, and no longer counts as arrived.
            z.myPosition = z.myPosition * 1.01f;
            z.arrivedAtTarget = false;
        }
        z.state = Zombie::JUMPING;
        z.grindHit = false;
    }
    return true;
}

bool Armour(int level) {
    const float boost = static_cast<float>(IntEffect(SKILL_ARMOUR, level));
    for (Zombie* zombie : Affected()) {
        Zombie& z = *zombie;
        if (z.zombieType == Zombie::DOG || z.armoured) continue;
        z.armoured = true;
        // The effect is a percentage on top of ARMOURSPEED: 20 gives 1.5 * 1.2 = 1.8. Zombies
        // armoured earlier were skipped above, so it does not add up.
        z.myWalkSpeed = ARMOURSPEED * (1 + 0.01f * boost);
        z.currentSpeed = z.myWalkSpeed;
        if (!z.efficientZombie && Shows()) DressArmour(z);
    }
    // Kept rather than returned at once, because the walks below must be restored even when nobody
    // was in the area. NoTarget runs only if the list is empty.
    const bool found = affected > 0 || NoTarget();
    if (Shows()) {
        // Selecting the skill stilled the lurching walks; those left unarmoured take them up again.
        for (Zombie* z : Zombie::Live()) {
            if (!z->armoured && (z->zombieType == Zombie::ZOMBIE || z->zombieType == Zombie::GIANT)) {
                z->GetWalkBehaviour();
            }
        }
    }
    return found;
}

void CloneOne(Zombie& q) {
    // Done before the copy is taken, so that the snapshot holds the state after leaving the spike.
    if (q.state == Zombie::SPIKED) q.LeaveSpike();
    const ZombieLife was = static_cast<const ZombieLife&>(q);
    // At the limit the source is not put into CLONING and gets no twin.
    if (Zombie::numZombies >= Zombie::MAXZOMBIES) return;
    Zombie* clone = ZombieSpawner::SpawnZombie(q.zombieType, q.myPosition);
    if (clone == nullptr) return;
    Zombie& c = *clone;
    c.state = Zombie::CLONING;
    // The twin gets the source's earlier state here, and the source keeps its own in the same
    // field below, since CLONING replaces it in both.
    c.cloneState = was.state;
    c.arrivedAtWall = was.arrivedAtWall;
    c.targetWall = was.targetWall;
    c.jumpTarget = was.jumpTarget;
    c.grindHit = was.grindHit;
    c.myHealth = was.myHealth;
    c.stone = was.stone;
    c.armoured = was.armoured;
    // Only armour carries its speed over; any other clone keeps the one it was spawned with.
    if (was.armoured) {
        c.myWalkSpeed = was.myWalkSpeed;
        c.currentSpeed = was.myWalkSpeed;
    }
    if (Shows()) {
        if (c.armoured) DressArmour(c);
        if (c.stone) {
            StoneEffect(c);
            if (c.myStoneDecal) attackObjects.emplace_back(c.myStoneDecal);
        }
        if (c.myTransform && q.myTransform) c.myTransform->SetRotation(q.myTransform->Rotation());
        ChangeZombieColour(c, SELECTED);
        ChangeZombieColour(q, SELECTED);
    }
    q.state = Zombie::CLONING;
    q.cloneState = was.state;
    // The pair slide apart along the wall that they face.
    const float d = q.zombieType == Zombie::GIANT ? 3.0f : 2.0f;
    // Sides 1 and 3 run along z, the others along x. A giant at x 10 on side 0 goes to 13 and its
    // clone to 7, while ordinary zombies move 2 each way.
    const Vec3 axis = q.mapSide == 1 || q.mapSide == 3 ? Vec3{0, 0, 1} : Vec3{1, 0, 0};
    q.cloneLoc = q.myPosition + axis * d;
    c.cloneLoc = q.myPosition - axis * d;
}

bool Clone(int level) {
    const int n = IntEffect(SKILL_CLONE, level);
    std::vector<Zombie*> sources;
    // Two passes put giants first: with n at 3, two giants and four others in the area, both
    // giants and the first of the others are cloned.
    for (const bool giants : {true, false}) {
        for (Zombie* z : Affected()) {
            if (static_cast<int>(sources.size()) >= n) break;
            if ((z->zombieType == Zombie::GIANT) == giants) sources.push_back(z);
        }
    }
    if (sources.empty()) return NoTarget();
    for (Zombie* q : sources) CloneOne(*q);
    return true;
}

bool Petrify(Vec2 point, int level) {
    // Looks for its own target among the live zombies and does not use the gathered list.
    Zombie* zombie = GetClosestZombie(point, PETRIFYREACH);
    if (zombie == nullptr) return NoTarget();
    Zombie& z = *zombie;
    // Must come before the state is overwritten, since the test reads it.
    if (z.state == Zombie::FLYING) CancelFlight(z);
    z.state = Zombie::STILL;
    // The effect multiplies the type's adjusted health: 3 times 200 gives 600. Both fields are
    // set, so the stone starts at full health whatever damage the zombie had taken.
    z.initHealth = IntEffect(SKILL_STONE, level) * Zombie::AdjustHealthForDifficulty(z.zombieType);
    z.myHealth = z.initHealth;
    z.stone = true;
    if (Shows()) {
        StoneEffect(z);
        if (z.myStoneDecal) attackObjects.emplace_back(z.myStoneDecal);
    }
    return true;
}

void Smokescreen(Vec2 point, int level) {
    const float cover = static_cast<float>(IntEffect(SKILL_SMOKE, level));
    smokeCover = cover;
    if (!LaySmoke(point, cover) || !Shows()) return;
    // The newest cloud is the last in the list; the index is valid only because LaySmoke has
    // reported success.
    if (Smoke* cloud = smokers[static_cast<size_t>(numSmokers - 1)].Get()) attackObjects.emplace_back(&cloud->Owner());
}

// Goes off even with no turret in range, so an EMP does not give its slot back.
void Emp(Vec3 at) {
    DeployEmp(at, {selectedTurrets.data(), static_cast<size_t>(numSelectedTurrets)});
    if (Shows() && placedEmp) attackObjects.emplace_back(&placedEmp->Owner());
}

void ShowCircle(int skill, Vec3 at, int level) {
    if (!Shows()) return;
    const Template* circle = nullptr;
    switch (skill) {
        case SKILL_SPEED: circle = &aYellowSpell; break;
        case SKILL_JUMP: circle = &aGreenSpell; break;
        case SKILL_ARMOUR:
        case SKILL_SMOKE:
        case SKILL_EMP: circle = &aWhiteSpell; break;
        default: return;
    }
    ShowSpellCircle(*circle, at, SkillArea(skill, level));
}

/// The turrets that an EMP can jam, kind by kind in the order of the object types.
template <class Visit>
void ForEachJammable(Visit visit) {
    // Once more turrets are in range than MAXSELECTEDTURRETS, this order decides which are jammed,
    // so changing it changes the outcome of a fight.
    for (MachineGun* t : gunScripts) visit(*t, MACHINEGUN);
    for (Sam* t : samScripts) visit(*t, SAM);
    for (Sniper* t : sniperScripts) visit(*t, SNIPER);
    for (Cannon* t : cannonScripts) visit(*t, CANNON);
    for (LogThrower* t : throwerScripts) visit(*t, LOGTHROWER);
}

}  // namespace

// Only the EMP's radius depends on the level. The result is NONE for a skill without an area.
float SkillArea(int skill, int level) {
    return skill == SKILL_EMP ? Arena::EMPArea(level) : Rules::GetSkillInfo(skill).area;
}

void GatherSkillTargets(int skill, Vec2 point, int level) {
    const float r = SkillArea(skill, level);
    // Leaves both lists and their counts as the last gather set them.
    if (r == NONE) return;
    const Vec3 at{point.x, 0, point.y};
    const float r2 = r * r;
    if (skill == SKILL_EMP) {
        numSelectedTurrets = 0;
        // Measured to where each turret was placed, which the check loads just as the attacker saw it.
        ForEachJammable([&](Turret& turret, int type) {
            // Returns from this one visit only; the remaining turrets are still visited and turned
            // down here.
            if (numSelectedTurrets >= MAXSELECTEDTURRETS) return;
            if (SqrGroundDistance(turret.placedAt, at) >= r2) return;
            selectedTurrets[static_cast<size_t>(numSelectedTurrets)] = &turret;
            selectedTurretTypes[static_cast<size_t>(numSelectedTurrets)] = type;
            ++numSelectedTurrets;
        });
        return;
    }
    affected = 0;
    for (Zombie* zombie : Zombie::Live()) {
        if (affected >= MAXAFFECTED) break;
        // Squares are compared to save the root: with a radius of 5 the limit is 25, and a zombie
        // at exactly 5 is out.
        if (SqrGroundDistance(zombie->myPosition, at) < r2) affectedZombies[static_cast<size_t>(affected++)] = zombie;
    }
}

bool DeploySkill(int skillType, Vec2 coords, int skillLevel) {
    // Effects that run out are timed on the simulation's clock.
    const float now = SimTime();
    const Vec3 at{coords.x, 0, coords.y};
    bool found = true;
    switch (skillType) {
        case SKILL_ZOMBIES: AddZombieStream(at, skillLevel); break;
        case SKILL_HORDE: Horde(EdgePoint(coords), skillLevel); break;
        case SKILL_SPEED: found = Accelerate(skillLevel, now); break;
        case SKILL_GIANT: Giant(EdgePoint(coords)); break;
        case SKILL_JUMP: found = WallJump(now); break;
        case SKILL_ARMOUR: found = Armour(skillLevel); break;
        case SKILL_CLONE: found = Clone(skillLevel); break;
        case SKILL_DOGS: Dogs(EdgePoint(coords), skillLevel); break;
        case SKILL_STONE: found = Petrify(coords, skillLevel); break;
        case SKILL_SMOKE: Smokescreen(coords, skillLevel); break;
        case SKILL_EMP: Emp(at); break;
        default: return false;  // the passive skills are never placed
    }
    ShowCircle(skillType, at, skillLevel);
    return found;
}

bool DeployAt(int skillType, Vec2 coords, int skillLevel) {
    // The range is tested first because the skill number is then used for the lookup.
    if (skillType < 0 || skillType >= NUMSKILLS || Rules::GetSkillInfo(skillType).IsPassive()) return false;
    // Level 0 becomes 1 and a level above the top becomes the top one, so gathering and effect
    // work with the same valid level.
    const int level = std::clamp(skillLevel, 1, Rules::GetSkillInfo(skillType).TopLevel());
    GatherSkillTargets(skillType, coords, level);
    return DeploySkill(skillType, coords, level);
}

// A radius of NONE means no limit. Among equally near zombies the first in the live order wins,
// and with none in reach the result is null.
Zombie* GetClosestZombie(Vec2 cords, float radius) {
    const Vec3 at{cords.x, 0, cords.y};
    Zombie* best = nullptr;
    float bestD2 = 0;
    for (Zombie* zombie : Zombie::Live()) {
        const float d2 = SqrGroundDistance(zombie->myPosition, at);
        // A giant 3 units away (9) beats a zombie at 1 unit. One at 5 units (25) competes by
        // distance alone. With two giants this near, the first in the live order is taken, not the
        // nearer.
        if (d2 < GIANTFIRST && zombie->zombieType == Zombie::GIANT) return zombie;
        const bool inReach = radius == NONE || d2 < radius * radius;
        if (inReach && (best == nullptr || d2 < bestD2)) {
            best = zombie;
            bestD2 = d2;
        }
    }
    return best;
}

}  // namespace Passive
