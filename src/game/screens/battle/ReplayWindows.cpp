// What is drawn over a base that is being played again: the run-up to a defeat while the player was away, and an
// attack by another player, with a marker where the attacker's next skill will land.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Gui.h"
#include "engine/Time.h"
#include "game/battle/Aiming.h"
#include "game/battle/Attack.h"
#include "game/battle/Deploy.h"
#include "game/battle/Opponents.h"
#include "game/battle/Projection.h"
#include "game/battle/Replay.h"
#include "game/battle/Skills.h"
#include "game/battle/Verdict.h"
#include "game/core/Clock.h"
#include "game/core/Difficulty.h"
#include "game/core/Simulation.h"
#include "game/core/Sounds.h"
#include "game/core/WindowState.h"
#include "game/economy/Quests.h"
#include "game/persistence/BattleCheck.h"
#include "game/persistence/OwnBase.h"
#include "game/screens/Windows.h"
#include "game/screens/battle/BattleReadouts.h"
#include "game/server/Sync.h"
#include "game/ui/Kit.h"
#include "rules/BattleRules.h"

namespace Passive {
namespace {

constexpr float REDEDGESIN = 3;  // the red edges are full in a third of a second
constexpr Rect SKIP{580, 80, 64, 64};
constexpr Rect RESTART{380, 80, 64, 64};
constexpr float GLIDE = 20;  // the marker reaches the next point in this fraction of the gap between two skills

Vec3 Ground(const Rules::SkillUse& use) { return {use.x, 0, use.y}; }

/// The stars of the skill just deployed spread and fade in the second after it landed.
void DrawStarBurst(const Rules::SkillUse& deployed, Vec3 where, float elapsed) {
    const ScopedTint fade(std::max(1 - elapsed, 0.0f));
    const Rules::SkillInfo& info = Rules::GetSkillInfo(deployed.type);
    const Rect pin = PinToRect(RectOnWorldTarget(false, where, 30, 30), -30, 80, 80, 40);
    ShowUpgradeStars(pin, Arena::skillLevels[static_cast<size_t>(deployed.type)], static_cast<int>(info.effects.size()),
                     static_cast<int>(elapsed * 20 + 20), static_cast<int>(elapsed * 20 + 21));
}

void DrawNextSkillMarker() {
    const auto& log = SaveLoad::skillsUsed;
    const auto i = static_cast<size_t>(currentSkill);
    if (currentSkill < 0 || i >= log.size()) return;
    const float remaining = log[i].time - (SaveLoad::fakeTime - battleStart);
    Vec3 marker = Ground(log[i]);
    if (i > 0) {
        const Vec3 previous = Ground(log[i - 1]);
        const float interval = log[i].time - log[i - 1].time;
        const float elapsed = interval - remaining;
        // Two skills logged together leave no gap to glide through: the marker is there at once.
        const float f = interval > 0 ? std::min(elapsed / (interval / GLIDE), 1.0f) : 1.0f;
        marker = previous + (marker - previous) * f;
        if (elapsed < 1) DrawStarBurst(log[i - 1], previous, elapsed);
    }
    const Rect r = RectOnWorldTarget(false, marker, 30, 30);
    Gui::Box(r, "", Rules::GetSkillInfo(log[i].type).name);
    Gui::Box(PinToRect(r, 0, 0, 80, 40), std::to_string(static_cast<int>(std::floor(remaining))), "Font20RedC");
}

}  // namespace

void DrawReplayWindow() {
    syncTimer = Time::Now() + 3;
    if (caughtPlayer) {
        DrawAlphaRect({0, 0, static_cast<float>(screenWidth), static_cast<float>(screenHeight)}, "RedEdges",
                      std::min((Time::Now() - caughtTime) * REDEDGESIN, 1.0f));
    }
    Label({0, 20, 1024, 20}, "Action Replay!", "Font40RedBoldC");
    if (DecoratedButton(SKIP, "Skip")) {
        SaveLoad::EndReplay();
        CheckAllQuests();
        windowState = OFFLINEBATTLE;
    }
    if (DecoratedButton(RESTART, "Restart")) Launch(SaveLoad::RestartReplay());
}

void DrawBattleReplayWindow() {
    syncTimer = Time::Now() + 10;
    if (Arena::preparingReplay) return;
    ShowBattleTime(30);
    Picture({710, 6, 56, 56}, "ZombieDifficulty");
    Label({765, 14, 200, 64}, "x" + std::to_string(difficulty), "Font30HorrorRed");
    DrawNextSkillMarker();
    Label({0, 20, 1024, 20}, "Battle Replay!", "Font40RedBoldC");
    if (DecoratedButton(SKIP, "Skip")) {
        BackToArena(false, false, true);
        Sounds::PlaySound(Sounds::INTERACT);
        return;
    }
    if (DecoratedButton(RESTART, "Restart")) {
        paused = true;
        Launch(ShowReplay(false));
    }
}

}  // namespace Passive
