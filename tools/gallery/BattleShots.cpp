// Battles: the hall on the farm, the practice bases, an attack with every skill, and the pages at its end.
#include <fmt/core.h>

#include <cmath>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "content/Scenes.h"
#include "engine/GuiDraw.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "gallery/Shots.h"
#include "game/battle/Aiming.h"
#include "game/battle/Attack.h"
#include "game/battle/Deploy.h"
#include "game/battle/Hall.h"
#include "game/battle/Opponents.h"
#include "game/battle/PracticeBases.h"
#include "game/battle/Projection.h"
#include "game/battle/Replay.h"
#include "game/battle/Skills.h"
#include "game/core/Buyables.h"
#include "game/core/Rotations.h"
#include "game/core/Simulation.h"
#include "game/core/WindowState.h"
#include "game/defences/Placement.h"
#include "game/defences/ReferenceBases.h"
#include "game/persistence/BattleCheck.h"
#include "game/persistence/CatchUp.h"
#include "game/persistence/GamePrices.h"
#include "game/persistence/LoadState.h"
#include "game/persistence/Loading.h"
#include "game/server/Account.h"
#include "game/zombies/Blasts.h"
#include "game/zombies/Zombie.h"
#include "game/zombies/ZombieLooks.h"
#include "game/zombies/ZombieSpawner.h"
#include "platform/Graphics.h"
#include "rules/Ids.h"
#include "rules/None.h"
#include "rules/SecureRecord.h"

namespace Gallery {

namespace {

/// Takes a picture of the attack from above a point, with the attack screen over it.
using Shooter = std::function<bool(const std::string& name, Vec3 over)>;

// A crowd at the +z wall for the skills that act on zombies.
void Crowd(Vec2 at, int count) {
    for (int i = 0; i < count; ++i) {
        const float a = static_cast<float>(i) * 2.4f;
        const Vec3 p{at.x + std::sin(a) * 0.6f * std::sqrt(static_cast<float>(i)), 0,
                     at.y + std::cos(a) * 0.6f * std::sqrt(static_cast<float>(i))};
        Zombie* z = ZombieSpawner::SpawnZombie(i % 5 == 4 ? Zombie::GIANT : Zombie::ZOMBIE, p);
        if (z) z->Face({0, 0, 0});
    }
}

/// Every skill at work a moment after it was placed.
bool SkillShots(const Shooter& shoot) {
    using namespace Passive;
    bool ok = true;
    struct Use {
        const char* name;
        int skill;
        Vec2 at;
        int frames;
        int crowdSize;
    };
    const Use uses[] = {
        {"zombies", SKILL_ZOMBIES, {20, 50}, 200, 0}, {"horde", SKILL_HORDE, {0, 55}, 20, 0},
        {"giant", SKILL_GIANT, {-20, 50}, 20, 0},     {"dogs", SKILL_DOGS, {30, 45}, 15, 0},
        {"accelerate", SKILL_SPEED, {0, 50}, 8, 8},   {"wall-jump", SKILL_JUMP, {0, 46}, 20, 8},
        {"armour", SKILL_ARMOUR, {0, 50}, 8, 8},      {"clone", SKILL_CLONE, {0, 50}, 12, 6},
        {"petrify", SKILL_STONE, {0, 50}, 8, 4},      {"smokescreen", SKILL_SMOKE, {0, 30}, 30, 0},
        {"emp", SKILL_EMP, {8, 25}, 20, 0},
    };
    for (const Use& use : uses) {
        ClearAttackObjects();
        ClearZombies();
        Crowd(use.at, use.crowdSize);
        RunFrames(2);
        DeployAt(use.skill, use.at, Arena::skillLevels[use.skill]);
        for (int i = 0; i < use.frames; ++i) Frame::Step(false);
        const Vec3 edge = Project({use.at.x, 0, use.at.y}, {}, 0, MAPX, MAPY);
        const bool fromEdge = use.skill == SKILL_HORDE || use.skill == SKILL_GIANT || use.skill == SKILL_DOGS;
        ok = shoot(fmt::format("attack-{}", use.name),
                   fromEdge ? (edge + Vec3{use.at.x, 0, use.at.y}) * 0.5f : Vec3{use.at.x, 0, use.at.y}) &&
             ok;
    }
    return ok;
}

/// The aiming of an area skill and of an EMP, the cancel zone, and the surrender asked.
bool AimingShots(const Shooter& shoot) {
    using namespace Passive;
    bool ok = true;
    // Aiming: the ring over a crowd, and the markers over the turrets that an EMP would jam.
    ClearAttackObjects();
    ClearZombies();
    Crowd({0, 44}, 10);
    RunFrames(2);
    AimSkill(SKILL_SPEED, {0, 44}, 4);
    ok = shoot("attack-aim-accelerate", {0, 0, 44}) && ok;
    StopAiming();
    AimSkill(SKILL_EMP, {8, 25}, 6);
    ok = shoot("attack-aim-emp", {8, 0, 25}) && ok;
    StopAiming();
    // A skill held long enough over the map for the slots to give way to the cancel zone, and the surrender asked.
    placingSkill = true;
    placingSkillTime = Time::Now() - 1;
    ok = shoot("attack-cancel", {0, 0, 20}) && ok;
    placingSkill = false;
    confirmSurrender = true;
    ok = shoot("attack-surrender", {0, 0, 20}) && ok;
    confirmSurrender = false;
    return ok;
}

}  // namespace

/// The battle hall on the farm, from the game's camera and from low down.
bool HallShots(Graphics& graphics, const fs::path& dir) {
    FreshFarm(5);
    Object& hall = Passive::buyableObjects[ARENA].Spawn({0, 0, 4}, Passive::INITROT);
    Passive::placedObjects[ARENA].emplace_back(hall);
    RunFrames(5);
    return ShootViews(graphics, dir,
                      {{{.position = {0, 12, -6}, .target = Vec3{0, 0, 4}}, "farm-hall.png"},
                       {{.position = {-5, 4, -3}, .target = Vec3{0, 1.5f, 4}}, "farm-hall-low.png"}});
}

/// Each practice base as an attacker first sees it, from high over the middle.
bool PracticeBaseShots(Graphics& graphics, const fs::path& dir) {
    FreshFarm(5);
    bool ok = true;
    for (int reject = 1; reject <= Arena::NUMREJECTS; ++reject) {
        const auto base = Rules::ParseSecureRecord(Arena::rejectData[static_cast<size_t>(reject)], Rules::ATTACKING);
        if (!base) return false;
        SaveLoad::ClearMap();
        Passive::loadedOtherPlayer = true;
        SaveLoad::Load(nullptr, *base, 0, Rules::ATTACKING);
        RunFrames(10);
        Object* camera = FindObject("Main Camera");
        if (!camera) return false;
        ok = ShootFrom(graphics, *camera, {.position = {0, 75, -6}, .rotation = Euler(85, 0, 0)},
                       dir / fmt::format("battle-reject{}.png", reject)) &&
             ok;
    }
    Passive::loadedOtherPlayer = false;
    return ok;
}

/// An attack on the late reference base: the opponent's preview, the count-down, the aiming of an area skill and of
/// an EMP, and every skill at work a moment after it was placed, each seen with the attack screen over it.
bool AttackShots(Graphics& graphics, const fs::path& dir) {
    using namespace Passive;
    FreshFarm(3);
    BuildReferenceBase(*FindReferenceBase("late"));
    // An attacker meets the turrets and the wall: the buildings of the base's economy stay with its owner.
    for (const int type : {MINTER, RESEARCHER, ARENA}) {
        for (const Ref<Object>& building : placedObjects[type]) Destroy(building);
        placedObjects[type].clear();
    }
    ClearZombies();
    SaveLoad::loadState = SaveLoad::LOADED;
    for (int skill = 0; skill < NUMSKILLS; ++skill) Arena::skillLevels[skill] = skill < SKILL_WALLDAMAGE ? 4 : 1;
    numSlots = 4;
    attackSkills = {SKILL_HORDE, SKILL_GIANT, SKILL_EMP, SKILL_SMOKE};
    attackCooldowns = {NONE, NONE, NONE, NONE};
    Arena::nameArray = {"Clucksworth"};
    Arena::titleArray = {7};
    Arena::moneyArray = {12500};
    Arena::manaArray = {40};
    Arena::opponent = 0;
    Arena::rejectWins = 4;
    Object* camera = FindObject("Main Camera");
    if (!camera) return false;
    const Shooter shoot = [&](const std::string& name, Vec3 over) {
        camera->SetRotation(Euler(85, 0, 0));
        camera->SetPosition({over.x, 38, over.z - 3});
        Frame::Step();
        std::vector<GuiDrawCommand> gui(Gui::DrawList().begin(), Gui::DrawList().end());
        return Save(Shoot(graphics, gui), dir / fmt::format("{}.png", name));
    };
    windowState = PICKING;
    bool ok = shoot("window-picking", {0, 0, 20});

    Arena::canFight = true;
    attackInitialized = false;
    windowState = ATTACKING;
    RunFrames(20);
    ok = shoot("attack-countdown", {0, 0, 20}) && ok;
    RunFrames(150);

    ok = SkillShots(shoot) && ok;
    ok = AimingShots(shoot) && ok;
    ClearAttackObjects();
    ClearZombies();
    windowState = NONE;
    return ok;
}

/// The pages at the end of a battle and over its replays, drawn over a replayed attack on the mid base.
bool BattleEndShots(Graphics& graphics, const fs::path& dir, const fs::path& tuning) {
    using namespace Passive;
    Scene::Clear();
    SaveLoad::ApplyPriceFile(tuning.string());
    Content::BuildHomeScene();
    RunFrames(5);
    BuildReferenceBase(*FindReferenceBase("mid"));
    // Past the title screen, as a player who watches a replay is.
    SaveLoad::loadState = SaveLoad::LOADED;
    const std::string record = SaveLoad::SecureData();
    SaveLoad::mySecureData = record;
    Arena::myData = SaveLoad::Save();
    SaveLoad::defenderData = record;
    SaveLoad::skillsUsed = {
        {SKILL_HORDE, 0, 69.8f, 4, 1.2f}, {SKILL_GIANT, -30, 69.8f, 3, 6.5f}, {SKILL_DOGS, 40, 69.8f, 4, 14.5f}};
    SaveLoad::attackerDifficulty = 20;
    SaveLoad::attackerWallDamage = 30;
    SaveLoad::battleFramerate = 30;
    SaveLoad::win = false;
    battleReplayDuration = 57.23f;
    Launch(ShowReplay(false));
    for (int i = 0; i < 30 * 11; ++i) Frame::Step(false);
    const auto shoot = [&](const char* name) {
        Frame::Step();
        const std::vector<GuiDrawCommand> gui(Gui::DrawList().begin(), Gui::DrawList().end());
        return Save(Shoot(graphics, gui), dir / fmt::format("battle-{}.png", name));
    };
    bool ok = shoot("replay");
    // The replay runs to the attacker's surrender.
    while (windowState == BATTLEREPLAY) Frame::Step(false);
    battleEndTime = Time::Now() - 3;
    ok = shoot("timeout-enemy-surrenders") && ok;

    Arena::rejectWins = 4;
    Arena::opponent = 0;
    Arena::nameArray = {"Rotgut7"};
    Arena::moneyArray = {5230};
    Arena::manaArray = {310};
    struct Page {
        const char* name;
        int window;
        bool iWon;
        bool surrendered;
        bool revenge;
        bool challenged;
    };
    const Page pages[] = {{"timeout-survived", TIMEOUT, true, false, false, false},
                          {"timeout-surrender", TIMEOUT, false, true, false, false},
                          {"timeout-out-of-time", TIMEOUT, false, false, false, false},
                          {"victory", VICTORY, true, false, false, false},
                          {"victory-revenge", VICTORY, true, false, true, false},
                          {"victory-got-you", VICTORY, false, false, false, true},
                          {"lost-player", LOSTPLAYER, false, false, false, false},
                          {"offline-replay", REPLAY, false, false, false, false}};
    SaveLoad::attackerName = "Foxy";
    for (const Page& page : pages) {
        windowState = page.window;
        iWon = page.iWon;
        surrendered = page.surrendered;
        Arena::revengeAttack = page.revenge;
        Arena::titleChallenged = page.challenged;
        caughtPlayer = page.window == REPLAY;
        caughtTime = Time::Now() - 1;
        battleEndTime = Time::Now() - 3;
        ok = shoot(page.name) && ok;
    }
    windowState = NONE;
    return ok;
}

}  // namespace Gallery
