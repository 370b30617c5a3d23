// An opponent's base before the attack: a yellow edge, a panel at the top left with the opponent's emblem, name and
// the spoils of a win, "Attack", and the skill slots to fill below.
#include <string>

#include "engine/Gui.h"
#include "engine/Time.h"
#include "game/battle/Attack.h"
#include "game/battle/Hall.h"
#include "game/battle/Opponents.h"
#include "game/battle/Skills.h"
#include "game/battle/Titles.h"
#include "game/battle/Verdict.h"
#include "game/core/Banners.h"
#include "game/core/Pointer.h"
#include "game/core/Sounds.h"
#include "game/core/WindowState.h"
#include "game/defences/TapSelection.h"
#include "game/defences/Turrets.h"
#include "game/screens/Windows.h"
#include "game/screens/battle/BattleReadouts.h"
#include "game/server/Sync.h"
#include "game/ui/Kit.h"
#include "game/ui/UpgradePanel.h"
#include "rules/BattleRules.h"

namespace Passive {
namespace {

constexpr float LEFTEDGE = 0.005f;
constexpr float NOSYNCSECONDS = 10;  ///< The preview sends no periodic sync.

template <class T>
T At(const std::vector<T>& list, const T& otherwise = {}) {
    const auto i = static_cast<size_t>(Arena::opponent);
    return Arena::opponent >= 0 && i < list.size() ? list[i] : otherwise;
}

/// The panel's own cross: its touch area is the icon grown by 10 pixels, not by the usual margin.
bool PanelClose(Rect icon) {
    Picture(icon, "CloseLight");
    const Rect area = Grown(Place(icon), 10, 10);
    ShieldBaseOnScreen(area);
    return Gui::Button(area, "", "");
}

bool PracticePhase() { return Arena::rejectWins < Rules::PRACTICEWINS; }

/// A slot is empty while some learned attack skill waits outside the slots.
bool UnassignedSkills() {
    const int n = std::min(numSlots, static_cast<int>(attackSkills.size()));
    bool emptySlot = false;
    for (int i = 0; i < n; ++i) emptySlot = emptySlot || attackSkills[static_cast<size_t>(i)] == NONE;
    if (!emptySlot) return false;
    for (int skill = 0; skill < NUMSKILLS; ++skill) {
        if (Arena::skillLevels[static_cast<size_t>(skill)] < 1 || Rules::GetSkillInfo(skill).IsPassive()) continue;
        if (std::find(attackSkills.begin(), attackSkills.begin() + n, skill) == attackSkills.begin() + n) return true;
    }
    return false;
}

void Attack() {
    DeselectTurret();
    if (UnassignedSkills()) {
        SetError(ERROR_UNSETSKILLS);
        return;
    }
    attackInitialized = false;
    Arena::canFight = false;
    Arena::saveRequestTime = 0;
    Arena::saveCalls = 0;
    ++Arena::numBattles;
    Arena::attackedOpponent = true;
    confirmSurrender = false;
    windowState = ATTACKING;
    ResetLogs();
    Sounds::PlaySound(Sounds::ACTION);
}

/// Drawn with the panel's own anchor: set in from the side as buildings' windows are, the spoils would be fitted as a
/// window is on a narrow screen, smaller and lower, and spill out below the panel.
void DrawRewards() {
    Picture({130, 60, 30, 30}, "DollarSign");
    Picture({125, 90, 40, 40}, "Mana");
    Label({162, 60, 140, 40}, std::to_string(At(Arena::moneyArray)), "Font20YellowBold");
    Label({162, 97, 140, 40}, std::to_string(At(Arena::manaArray)), "Font20BlueBold");
}

}  // namespace

void DrawPickingWindow() {
    ShowDefenceInfo();
    ShowSelectedTurret();
    syncTimer = Time::Now() + NOSYNCSECONDS;
    {
        const ScopedAnchor left(LEFTEDGE);
        DrawWindow({0, 0, 360, 140}, {.corners = CUTCORNERS, .alpha = 0.5f});
        DrawScreenFrame("WindowColourYellow", "EyeSpy");
        const bool revenge = Arena::revengeAttack;
        const std::string name = revenge ? SaveLoad::attackerName : At(Arena::nameArray);
        const int rank = revenge ? SaveLoad::attackerTitle + 1 : At(Arena::titleArray);
        if (!revenge && !AttackingBeatenReject()) DrawRewards();
        if (PanelClose({315, 15, 30, 30})) BackToArena(!revenge, false, false);
        if (PracticePhase() && !revenge && rank == 0) {
            Arena::DrawChicken({5, 5, 100, 127}, LEFTEDGE, Arena::PoshReject(name), false);
        } else {
            Arena::DrawChicken({5, 5, 100, 127}, LEFTEDGE, rank, true);
        }
        Label({130, 0, 300, 60}, name, "Font28WhiteBold");
        ShieldBase(Enlarged({265, 90, 80, 40}));
        if (DecoratedButton({265, 90, 80, 40}, "ButtonYellow", "Attack")) Attack();
    }
    if (error.empty()) BattleSkillsGUI();
}

}  // namespace Passive
