#include "game/defences/ReferenceBases.h"

#include "game/battle/Hall.h"
#include "game/battle/Opponents.h"
#include "game/battle/Skills.h"
#include "game/core/Balances.h"
#include "game/core/Buyables.h"
#include "game/core/Chicken.h"
#include "game/core/Clock.h"
#include "game/core/Difficulty.h"
#include "game/core/Randy.h"
#include "game/defences/EnergyTube.h"
#include "game/defences/Placement.h"
#include "game/defences/PowerRating.h"
#include "game/defences/Turrets.h"
#include "game/defences/Upgrades.h"
#include "game/defences/WallDefences.h"
#include "game/defences/Walls.h"
#include "game/economy/Presents.h"
#include "game/economy/Quests.h"
#include "game/economy/Researcher.h"
#include "game/persistence/LoadState.h"
#include "game/tutorial/Objectives.h"
#include "game/zombies/Waves.h"
#include "game/zombies/ZombieSpawner.h"

namespace Passive {
namespace {

// The tutorial's scripted gun, and the first one a new player buys.
constexpr BasePiece FIRSTGUN[]{{MACHINEGUN, 14.0f, 10.0f, 0}};
constexpr BasePiece EARLY[]{
    FIRSTGUN[0],
    {MACHINEGUN, -12.0f, 12.0f, 0},
};

// About twenty turrets of every kind behind a steel wall: guns along the wall, the log thrower against it, and the
// heavier pieces inside.
constexpr BasePiece MID[]{
    {LOGTHROWER, 7.0f, 35.5f, 1},   {MACHINEGUN, 19.1f, 21.9f, 2},   {MACHINEGUN, 28.0f, 32.0f, 3},
    {MACHINEGUN, 26.1f, -8.0f, 3},  {TAR, 28.0f, -32.0f, 1},         {MACHINEGUN, 7.0f, -29.9f, 3},
    {MACHINEGUN, -7.0f, -29.9f, 3}, {MACHINEGUN, -28.0f, -32.0f, 3}, {TAR, -26.1f, -8.0f, 1},
    {MACHINEGUN, -26.1f, 8.0f, 3},  {MACHINEGUN, -28.0f, 32.0f, 3},  {MACHINEGUN, -7.0f, 29.9f, 3},
    {SAM, 0.0f, 17.0f, 1},          {SNIPER, 10.6f, 12.0f, 3},       {CANNON, 15.0f, 0.0f, 1},
    {SNIPER, 10.6f, -12.0f, 3},     {SAM, 0.0f, -17.0f, 1},          {SNIPER, -10.6f, -12.0f, 3},
    {CANNON, -15.0f, 0.0f, 1},      {SAM, -10.6f, 12.0f, 1},
};
constexpr BaseButtress MID_BUTTRESSES[]{{9, 2}, {10, 2}, {12, 1}, {16, 2}};

// Forty-six turrets near the top of their levels: guns and tar along the wall, the throwers close behind it, SAMs
// and snipers in a ring, cannons round the middle.
constexpr BasePiece LATE[]{
    {LOGTHROWER, 11.1f, 30.5f, 3},   {MACHINEGUN, 17.7f, 26.2f, 5},   {TAR, 23.0f, 20.1f, 5},
    {MACHINEGUN, 26.8f, 12.6f, 5},   {LOGTHROWER, 31.5f, 2.0f, 4},    {MACHINEGUN, 28.8f, -4.3f, 5},
    {TAR, 26.8f, -12.6f, 3},         {MACHINEGUN, 23.0f, -20.1f, 5},  {LOGTHROWER, 17.7f, -35.5f, 5},
    {MACHINEGUN, 11.1f, -30.5f, 5},  {TAR, 3.8f, -32.7f, 4},          {MACHINEGUN, -3.8f, -32.7f, 5},
    {LOGTHROWER, -11.1f, -35.5f, 3}, {MACHINEGUN, -17.7f, -26.2f, 5}, {TAR, -23.0f, -20.1f, 5},
    {MACHINEGUN, -26.8f, -12.6f, 5}, {LOGTHROWER, -31.5f, -2.0f, 4},  {MACHINEGUN, -28.8f, 4.3f, 5},
    {TAR, -26.8f, 12.6f, 3},         {MACHINEGUN, -23.0f, 20.1f, 5},  {LOGTHROWER, -17.7f, 31.0f, 5},
    {MACHINEGUN, -11.1f, 30.5f, 5},  {SAM, 1.9f, 21.9f, 3},           {SNIPER, 9.0f, 19.4f, 4},
    {SAM, 14.7f, 14.0f, 5},          {SNIPER, 18.2f, 6.4f, 3},        {SAM, 18.9f, -2.2f, 4},
    {SNIPER, 16.8f, -10.4f, 5},      {SAM, 12.1f, -17.0f, 3},         {SNIPER, 5.5f, -21.1f, 4},
    {SAM, -1.9f, -21.9f, 5},         {SNIPER, -9.0f, -19.4f, 3},      {SAM, -14.7f, -14.0f, 4},
    {SNIPER, -18.2f, -6.4f, 5},      {SAM, -18.9f, 2.2f, 3},          {SNIPER, -16.8f, 10.4f, 4},
    {SAM, -12.1f, 17.0f, 5},         {SNIPER, -5.5f, 21.1f, 3},       {CANNON, 0.0f, 10.0f, 4},
    {CANNON, 6.4f, 7.1f, 5},         {CANNON, 9.0f, 0.0f, 4},         {CANNON, 6.4f, -7.1f, 5},
    {CANNON, 0.0f, -10.0f, 4},       {CANNON, -6.4f, -7.1f, 5},       {MACHINEGUN, -9.0f, 0.0f, 5},
    {SNIPER, -6.4f, 7.1f, 4},
};
constexpr BaseButtress LATE_BUTTRESSES[]{{0, 4}, {1, 3}, {4, 4}, {7, 5}, {9, 4}, {10, 4}, {15, 5}, {16, 5}, {21, 4}};

// What the lessons have every player build: a minter, a research lab and a battle hall, set where the turrets of each
// layout leave room for them.
constexpr BasePiece EARLY_BUILDINGS[]{{MINTER, -10.0f, 18.0f}, {RESEARCHER, -20.0f, 27.0f}, {ARENA, 26.0f, 14.0f}};
constexpr BasePiece MID_BUILDINGS[]{{MINTER, 30.0f, 21.0f}, {RESEARCHER, -30.0f, 19.0f}, {ARENA, 29.0f, 9.0f}};
constexpr BasePiece LATE_BUILDINGS[]{{MINTER, 29.5f, 23.0f}, {RESEARCHER, -29.5f, 26.0f}, {ARENA, 0.0f, 34.0f}};

// By the middle of the game a player has researched the buildings that make metal and mana.
constexpr int PRODUCTION_RESEARCHED[]{HOTPOT, SPRING};

constexpr ReferenceBase BASES[]{
    {"early", 3, 1, {NONE, NONE, NONE, NONE}, {}, EARLY, EARLY_BUILDINGS},
    {"mid",
     25,
     4,
     {DEFENCE_SPIKES, DEFENCE_ELECTRICITY, NONE, NONE},
     {2, 2, 0, 0},
     MID,
     MID_BUILDINGS,
     MID_BUTTRESSES,
     5000,
     true,
     250,
     PRODUCTION_RESEARCHED},
    {"late",
     60,
     8,
     {DEFENCE_GRINDWHEEL, DEFENCE_ELECTRICITY, DEFENCE_SPIKES, DEFENCE_EXPLOSIVES},
     {4, 4, 3, 3},
     LATE,
     LATE_BUILDINGS,
     LATE_BUTTRESSES,
     50000,
     true,
     250,
     PRODUCTION_RESEARCHED},
};

/// Claims the first row of the lab's table that `wanted` picks, as though the player had researched it.
template <class Wanted>
void ClaimFirstResearchThat(Wanted wanted) {
    for (size_t row = 0; row < Researcher::upgrades.size(); ++row) {
        const ResearchRow* research = Researcher::upgrades[row].get();
        if (research && !research->done && wanted(*research)) {
            Researcher::Upgrade(static_cast<int>(row), true);
            return;
        }
    }
}

void ClaimFirstResearch(int type) {
    ClaimFirstResearchThat([type](const ResearchRow& row) { return row.type == TYPE_TURRET && row.myTurret == type; });
}

/// What the lessons have every player research: the SAM, the battle hall and the wall.
void ClaimTheLessonsResearch() {
    ClaimFirstResearch(SAM);
    ClaimFirstResearch(ARENA);
    ClaimFirstResearchThat([](const ResearchRow& row) { return row.type == TYPE_WALL; });
}

}  // namespace

std::optional<ReferenceBase> FindReferenceBase(std::string_view name) {
    for (const ReferenceBase& base : BASES) {
        if (base.name == name) return base;
    }
    return std::nullopt;
}

ReferenceBase WithoutTurrets(const ReferenceBase& base) {
    ReferenceBase bare = base;
    bare.pieces = FIRSTGUN;
    return bare;
}

ReferenceBase BeforeThePractice(const ReferenceBase& base) {
    ReferenceBase early = base;
    early.practiceWins = 0;
    return early;
}

namespace {

/// The cleared map, and what the records of a base carry that a new game sets afresh: the defences, balances, clocks,
/// presents, quests, the lab's running research, the random streams and the waves. The base built before, and the
/// catch-ups run on it, leave none of it to this one.
void StartAsANewGame() {
    SaveLoad::ClearMap();
    ResetDefences();
    ResetBalances();
    energy = 0;
    ResetClock();
    ResetDifficulty();
    ResetRewards();
    ResetQuests();
    Researcher::researchIndex = NONE;
    Researcher::readyTime = 0;
    Arena::titleFightTime = NONE;
    Arena::upgradingSkill = NONE;
    ResetSeeds();
    Randy::rewardSeed = 0;
    ResetZombies();
    ZombieSpawner::numBloodZombies = 0;
    SaveLoad::secondsOfflineUnpaused = 0;
}

}  // namespace

void BuildReferenceBase(const ReferenceBase& base) {
    StartAsANewGame();
    ResetBuyables();
    Researcher::ResetResearches();
    difficulty = base.difficulty;
    // A base that has come this far has been through the lessons.
    Objectives::FinishTutorial();
    if (base.money > 0) money = base.money;
    if (base.energy > 0) {
        if (energyMax == 0) InitTube();
        GiveEnergy(base.energy);
    }
    ClaimTheLessonsResearch();
    for (const int type : base.researched) ClaimFirstResearch(type);
    // The practice bases are beaten on the way through the lessons.
    Arena::rejectWins = base.practiceWins;
    while (wallLevel < base.wallLevel) UpgradeWall();
    for (int slot = 0; slot < Rules::NUMDEFENCESLOTS; ++slot) {
        const int defence = base.defences[slot];
        if (defence == NONE) continue;
        for (int v = defenceVersions[defence]; v < base.defenceVersions[defence]; ++v) UpgradeDefence(defence, slot);
    }
    for (const BasePiece& piece : base.pieces) {
        if (buyables[piece.type].maxOwned <= static_cast<int>(placedObjects[piece.type].size())) {
            ++buyables[piece.type].maxOwned;
        }
        Object& placed = SaveLoad::SpawnByPosn(piece.type, piece.x, piece.z);
        for (int v = 0; v < piece.version; ++v) UpgradeTurret(placed, piece.type);
    }
    for (const BasePiece& building : base.buildings) {
        if (buyables[building.type].maxOwned <= static_cast<int>(placedObjects[building.type].size())) {
            ++buyables[building.type].maxOwned;
        }
        SaveLoad::SpawnByPosn(building.type, building.x, building.z);
    }
    for (const BaseButtress& buttress : base.buttresses) PlaceButtress(buttress.wall, buttress.level);
    // Hounds jump the wall wherever they meet it: a chicken kept by the gate is caught by the first one.
    if (base.chickenInMiddle) PlaceChicken({0.0f, chickenPos.y, 0.0f});
    HealWalls();
    // The waves stand where a base in play has them, each kind due at its own time, not all in the first tick.
    ZombieSpawner::ResetSpawnTimes();
    CalcMaxMetal();
    WallShadows();
    RefreshPlacedScripts();
    CalcTurretPower();
    // One whose practice is still to come is back in the lessons, at the practice battle that it has reached.
    if (base.practiceWins < Rules::PRACTICEWINS) {
        Objectives::complete = Objectives::canSeeSpeeds = Objectives::canSeePotions = false;
        Objectives::LoadObjective();
    }
}

}  // namespace Passive
