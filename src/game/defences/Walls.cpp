/*
 * Keeps the ring's tables, indexed alike by segment number, and changes health, models and
 * buttress looks in step. WallLayout turns a number into a place, InitWalls fills the tables from
 * it once, and later swaps start from the standing models. wallLevel decides both the model and
 * the full health, so it has to be right before a heal or a swap. Zero health marks a breach,
 * which healing, shadows and tap selection test for.
 */
#include "game/defences/Walls.h"

#include <algorithm>
#include <cmath>

#include "engine/Input.h"
#include "engine/Renderer.h"
#include "engine/Time.h"
#include "game/core/Balances.h"
#include "game/core/Camera.h"
#include "game/core/Clock.h"
#include "game/core/Prices.h"
#include "game/core/QuestTable.h"
#include "game/core/WindowState.h"
#include "game/defences/WallDefences.h"
#include "game/economy/Quests.h"
#include "game/zombies/Ground.h"
#include "game/zombies/InsideWalls.h"
#include "game/zombies/Zombie.h"
#include "rules/BasePrices.h"
#include "rules/Numbers.h"

namespace Passive {
namespace {

// A tap this near a segment selects it.
constexpr float WALLSELECTDISTANCE = 4;
// The wall-hit marks drift up and to the right, and vanish this far from where they began.
constexpr float HITDRIFTX = 30;
constexpr float HITDRIFTY = 70;
constexpr float HITFADE = 25;
// How far a segment shakes, and how fast: the more attackers the wider, up to a cap.
constexpr float SHAKEPERIOD = 0.01f;
constexpr float SHAKESPEED = 0.1f;
constexpr float SHAKEPERZOMBIE = 0.5f;
constexpr float SHAKEBASE = 5;
constexpr float SHAKEMAX = 30;
// The shadows lie flat under the wall.
constexpr Vec3 SHADOWTURN{-90, 180, 0};

constexpr int SIDEZCOUNT = 5;  // segments on each z side
constexpr int SIDEXCOUNT = 6;  // and on each x side

Object& SpawnModel(const Template& model, Vec3 position, Quat rotation) {
    if (model) return model.Spawn(position, rotation);
    return Object::Create("Wall", position, rotation);
}

/// A new model for a segment, in the place and at the size of the one it replaces.
void SwapModel(int wall, const Template& model) {
    // The old model lends its place, turn and scale before it is destroyed, so a segment replaced
    // in mid-shake doesn't jump. With no old model the rest position and layout yaw serve, at unit
    // scale.
    Object* old = wallObjects[wall].Get();
    Vec3 position = wallPosns[wall];
    Quat rotation = Euler(0, WallLayout(wall).yaw, 0);
    Vec3 scale{1, 1, 1};
    if (old) {
        position = old->Position();
        rotation = old->Rotation();
        scale = old->localScale;
    }
    Object& fresh = SpawnModel(model, position, rotation);
    fresh.localScale = scale;
    Destroy(old);
    wallObjects[wall] = fresh;
}

const Template& WholeModel() {
    static const Template none;
    if (wallModels.empty()) return none;
    // Levels below 0 count as 0 and levels past the end take the last model: with four models,
    // level 7 gives index 3. The empty template returned for an empty list makes SpawnModel create
    // a bare object instead.
    return wallModels[std::min<size_t>(static_cast<size_t>(std::max(wallLevel, 0)), wallModels.size() - 1)];
}

void SwapMesh(Object& buttress, const MeshRef& mesh) {
    if (!mesh) return;
    if (auto* renderer = buttress.Get<Renderer>()) renderer->mesh = mesh;
}

/// Zombies outside the ring look for their segment again now that every one stands.
void ResendZombies() {
    for (int i = 0; i < Zombie::numZombies; ++i) {
        Zombie& zombie = *Zombie::spawnedZombieScripts[i];
        // A shaman keeps to the field, hiding the others in smoke; the wall is nothing to her.
        if (zombie.zombieType == Zombie::SHAMAN) continue;
        if (InsideWalls(zombie.myPosition, 1).y != static_cast<float>(OUTSIDE)) continue;
        zombie.ChooseWall();
        zombie.InitDefences();
    }
}

void MoveWallHits() {
    const float dt = Time::Delta();
    for (int i = 0; i < wallHits; ++i) {
        wallHitPosns[i].x += HITDRIFTX * dt;
        wallHitPosns[i].y -= HITDRIFTY * dt;
        // Height alone decides when a mark goes: starting from 0 it lasts 25 / 70, about 0.36
        // seconds. The last mark fills the gap, which keeps the live ones packed below wallHits,
        // and it isn't moved until the next call.
        if (std::fabs(wallHitPosns[i].y) > HITFADE) {
            --wallHits;
            wallHitPosns[i] = wallHitPosns[wallHits];
        }
    }
}

}  // namespace

WallPlace WallLayout(int wall) {
    // A z side of 72 split in five gives 14.4 a segment, an x side of 80 split in six about 13.33.
    // Positions are the segments' middles, hence the half: segment 0 lies at x = -36 + 7.2 =
    // -28.8, and segment 10 at z = -40 + 6.67 = -33.33.
    const float zLength = 2 * WALLX / SIDEZCOUNT;
    const float xLength = 2 * WALLZ / SIDEXCOUNT;
    if (wall < SIDEZCOUNT) {
        return {{-WALLX + zLength * (static_cast<float>(wall) + 0.5f), 0, WALLZ}, 180, zLength};
    }
    if (wall < 2 * SIDEZCOUNT) {
        const int k = wall - SIDEZCOUNT;
        return {{-WALLX + zLength * (static_cast<float>(k) + 0.5f), 0, -WALLZ}, 0, zLength};
    }
    if (wall < 2 * SIDEZCOUNT + SIDEXCOUNT) {
        const int k = wall - 2 * SIDEZCOUNT;
        return {{-WALLX, 0, -WALLZ + xLength * (static_cast<float>(k) + 0.5f)}, 90, xLength};
    }
    const int k = wall - 2 * SIDEZCOUNT - SIDEXCOUNT;
    return {{WALLX, 0, -WALLZ + xLength * (static_cast<float>(k) + 0.5f)}, 270, xLength};
}

int WallSide(int wall) {
    if (wall < SIDEZCOUNT) return 0;
    if (wall < 2 * SIDEZCOUNT) return 2;
    if (wall < 2 * SIDEZCOUNT + SIDEXCOUNT) return 3;
    return 1;
}

void InitWalls() {
    if (wallsInitialized) return;
    wallsInitialized = true;
    for (int i = 0; i < NUMWALLS; ++i) {
        const WallPlace place = WallLayout(i);
        wallPosns[i] = place.position;
        // Yaw in degrees becomes radians, and 90 less gives the direction along the segment.
        // Segment 0 has yaw 180, so it runs along (1, 0, 0) and faces (0, 0, -1), from z = 40
        // towards the middle.
        const float a = (place.yaw - 90) * 0.017453292f;
        wallSinCoses[i] = {std::sin(a), 0, std::cos(a)};
        const float f = place.yaw * 0.017453292f;
        wallForwards[i] = {std::sin(f), 0, std::cos(f)};
        wallHealths[i] = 0;
        wallZombies[i] = 0;
        buttressLevels[i] = NONE;
        buttressObjects[i] = nullptr;
        Destroy(wallObjects[i]);
        Object& segment = SpawnModel(WholeModel(), place.position, Euler(0, place.yaw, 0));
        // One model serves both lengths of segment; every later model keeps this scale.
        segment.localScale.x = place.length / WALLMODELLENGTH;
        wallObjects[i] = segment;
    }
    // The corners lie a little beyond the wall's lines, where zombies walk round them.
    wallCorners = {Vec3{WALLX + 2, 0, WALLZ + 2}, Vec3{WALLX + 2, 0, -WALLZ - 2}, Vec3{-WALLX - 2, 0, -WALLZ - 2},
                   Vec3{-WALLX - 2, 0, WALLZ + 2}};
    defenceLocs = {Vec3{0, 0, WALLZ}, Vec3{WALLX, 0, 0}, Vec3{0, 0, -WALLZ}, Vec3{-WALLX, 0, 0}};
    ResetDefences();
}

int GetMaxWallHealth(int level) { return Rules::GetMaxWallHealth(level); }

float ButtressHealthMult(int level) { return Rules::ButtressHealthMult(level); }

int FullWallHealth(int wall) { return Rules::SegmentHealth(wallLevel, buttressLevels[wall]); }

void UpgradeWall() {
    // The level goes up first because HealWalls and WholeModel both read it. Raised afterwards,
    // the ring would get the old level's health and models, and at the first purchase, from level
    // 0, HealWalls would return at once.
    ++wallLevel;
    HealWalls();
    for (int i = 0; i < NUMWALLS; ++i) SwapModel(i, WholeModel());
    // The new models have never been charged: the fence must light them again.
    ChargeFence();
    CalcMaxMetal();
    CheckQuestComplete(QWALL);
    wallUpgrader = false;
}

void HealWalls() {
    if (wallLevel <= 0) return;
    clickedWall = NONE;
    wallHits = 0;
    canRepairWall = false;
    for (int i = 0; i < NUMWALLS; ++i) {
        // Zero has to be tested before the health is refilled, as it marks a segment that shows
        // its broken model. Damaged segments that still stand need no new model.
        if (wallHealths[i] == 0) FixWall(i);
        wallHealths[i] = FullWallHealth(i);
    }
    ResendZombies();
    ChargeFence();
}

// The buttress loses its looks but keeps its entry in buttressLevels, from which FixWall later
// picks the mesh to restore.
void BreakWall(int wall) {
    canRepairWall = true;
    SwapModel(wall, brokenWall);
    if (buttressLevels[wall] != NONE) {
        if (Object* buttress = buttressObjects[wall].Get()) BreakButtress(*buttress);
    }
}

void FixWall(int wall) {
    SwapModel(wall, WholeModel());
    if (buttressLevels[wall] != NONE) {
        if (Object* buttress = buttressObjects[wall].Get()) UpgradeButtressModel(*buttress, buttressLevels[wall]);
    }
}

void BreakButtress(Object& buttress) { SwapMesh(buttress, brokenButtressMesh); }

void UpgradeButtressModel(Object& buttress, int level) {
    if (level < 0 || level > MAXBUTTRESSLEVEL) return;
    SwapMesh(buttress, buttressMeshes[level]);
}

int GetButtressWall(const Object& buttress) {
    const Vec3 at = buttress.Position();
    int nearest = 0;
    float best = SqrLength(at - wallPosns[0]);
    for (int i = 1; i < NUMWALLS; ++i) {
        const float distance = SqrLength(at - wallPosns[i]);
        if (distance < best) {
            best = distance;
            nearest = i;
        }
    }
    return nearest;
}

void WallShadows() {
    for (const Ref<Object>& shadow : wallShadows) Destroy(shadow);
    wallShadows.clear();
    const auto addShadow = [](int wall, const Template& shadow) {
        Object* model = wallObjects[wall].Get();
        if (!shadow || !model || wallHealths[wall] <= 0) return;
        Object& made = shadow.Spawn(model->Position(), model->Rotation());
        made.Rotate(SHADOWTURN.x, SHADOWTURN.y, SHADOWTURN.z);
        made.SetParent(*model);
        wallShadows.emplace_back(made);
    };
    for (int i = 0; i < SIDEZCOUNT; ++i) addShadow(i, wallShadowTop);
    for (int i = 2 * SIDEZCOUNT + SIDEXCOUNT; i < NUMWALLS; ++i) addShadow(i, wallShadowRight);
}

void WallShakeUpdate() {
    if (SaveLoad::fastForwarding || !shakingWall) return;
    // The flag is dropped and then raised again by any segment with attackers, so the first pass
    // that finds none ends the shaking until the flag is set elsewhere.
    shakingWall = false;
    const float wave = PingPong(Time::Now() * SHAKESPEED, SHAKEPERIOD);
    for (int i = 0; i < NUMWALLS; ++i) {
        if (wallZombies[i] <= 0) continue;
        shakingWall = true;
        Object* model = wallObjects[i].Get();
        if (!model) continue;
        // Ten attackers give a factor of 0.5 * 10 + 5 = 10, and from fifty on it stays at 30. The
        // offset is added to the rest position, not the current one, so it can't build up, and it
        // acts across the segment's length.
        const float offset = wave * std::min(SHAKEPERZOMBIE * static_cast<float>(wallZombies[i]) + SHAKEBASE, SHAKEMAX);
        Vec3 at = model->Position();
        if (WallVertical(i)) {
            at.x = wallPosns[i].x + offset;
        } else {
            at.z = wallPosns[i].z + offset;
        }
        model->SetPosition(at);
    }
}

void SelectWallsUpdate() {
    if (Input::Released() && !interacting) {
        const Vec3 hit = PointedGround();
        clickedWall = NONE;
        wallHits = 0;
        for (int i = 0; i < NUMWALLS; ++i) {
            if (wallHealths[i] <= 0) continue;
            // The distance is to the segment's middle, so a tap near its end selects nothing. The
            // closest two middles, at a corner, are about 9.8 apart, more than twice 4, so at most
            // one segment can match.
            if (SqrGroundDistance(hit, wallPosns[i]) >= WALLSELECTDISTANCE * WALLSELECTDISTANCE) continue;
            clickedWall = i;
            lastWallHealth = wallHealths[i];
            clickedWallTime = Time::Now();
            wallAnimFlip = false;
        }
    }
    if (clickedWall == NONE) return;
    MoveWallHits();
}

void AddWallHit(Vec2 offset) {
    if (wallHits >= MAXWALLHITS) return;
    wallHitPosns[wallHits++] = offset;
}

int64_t GetWallCost() { return Rules::WallCost(prices, wallLevel); }

int GetRepairCost() {
    const float full = static_cast<float>(GetMaxWallHealth(wallLevel));
    float sum = 0;
    for (int i = 0; i < NUMWALLS; ++i) {
        // A segment 400 points short costs 400 * 0.03 = 12 metal, and a breached one pays for its
        // whole health, buttress included. The fractions are added up and rounded once at the end.
        sum += (full * ButtressHealthMult(buttressLevels[i]) - static_cast<float>(wallHealths[i])) * REPAIRMULT;
    }
    sum = std::min(sum, static_cast<float>(maxMetal));
    return Rules::RoundToInt(sum);
}

}  // namespace Passive
