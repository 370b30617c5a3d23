/*
 * Runs an attack on the game's own global state, with the caller's function advancing each frame.
 * Open replaces the map with the opponent's base and waits until battleStart is set; Fight counts
 * its times from battleStart, so it must come second. It then goes through the slots once a frame
 * until windowState leaves ATTACKING.
 */
#include "LiveAttack.h"

#include <optional>

#include "engine/Time.h"
#include "game/battle/Attack.h"
#include "game/battle/Deploy.h"
#include "game/battle/Skills.h"
#include "game/core/Clock.h"
#include "game/core/Difficulty.h"
#include "game/core/WindowState.h"
#include "game/defences/Turrets.h"
#include "game/defences/Walls.h"
#include "game/persistence/LoadState.h"
#include "game/persistence/Loading.h"
#include "game/zombies/Zombie.h"
#include "game/zombies/ZombieSpawner.h"
#include "rules/BattleRules.h"
#include "rules/Numbers.h"
#include "rules/SecureRecord.h"

namespace LiveAttack {

using namespace Passive;

void Open(const std::string& record, const std::function<void()>& frame) {
    const int own = difficulty;
    SaveLoad::ClearMap();
    loadedOtherPlayer = true;
    const std::optional<Rules::SecureRecord> base = Rules::ParseSecureRecord(record, Rules::ATTACKING);
    if (!base) return;
    SaveLoad::Load(nullptr, *base, 0, Rules::ATTACKING);
    // Puts back the value kept before the load, so the attack runs at the attacker's own
    // difficulty.
    difficulty = own;
    HealWalls();
    WallShadows();
    RefillSams();
    ShowLogs();
    ClearZombies();
    windowState = ATTACKING;
    paused = false;
    StartAttack();
    while (battleStart == NONE) frame();
}

void Fight(std::mt19937& random, const std::vector<int>& slots, const std::function<void()>& frame) {
    std::vector<float> ready(slots.size(), 0);
    std::uniform_real_distribution<float> unit(0, 1);
    while (windowState == ATTACKING) {
        frame();
        if (windowState != ATTACKING) break;
        const float now = Time::Now() - battleStart;
        for (size_t slot = 0; slot < slots.size(); ++slot) {
            // A ready slot is used with a chance of 5% a frame, which spreads the placements. No
            // number is drawn for a slot still cooling down.
            if (now < ready[slot] || unit(random) > 0.05f) continue;
            const int skill = slots[slot];
            const int level = Arena::skillLevels[static_cast<size_t>(skill)];
            Vec2 point{unit(random) * 120 - 60, unit(random) * 120 - 60};
            if (SkillArea(skill, level) != NONE) {
                // With no zombie alive there is nothing to aim at, and the modulo below would
                // divide by zero.
                if (Zombie::numZombies == 0) continue;
                const Zombie* target = Zombie::Live()[random() % static_cast<size_t>(Zombie::numZombies)];
                point = {target->myPosition.x, target->myPosition.z};
            }
            // Placed and logged at the rounded point, as the attack window does.
            point = {Rules::RoundTo(point.x, 100), Rules::RoundTo(point.y, 100)};
            // A refused placement is not logged and starts no cooldown, so the slot tries again in
            // a later frame.
            if (!DeployAt(skill, point, level)) continue;
            SaveSkill(skill, point, Time::Now() - battleStart, level);
            ready[slot] = now + static_cast<float>(Rules::GetSkillInfo(skill).Cooldown(level));
        }
    }
}

}  // namespace LiveAttack
