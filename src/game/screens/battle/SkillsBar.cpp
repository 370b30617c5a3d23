// The skill slots along the bottom of the battle-road screens. Before an attack each slot takes a learned skill from
// a small picker above it, and slots swap by dragging; during one a tap picks the skill to aim.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/Gui.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "game/battle/Attack.h"
#include "game/battle/Skills.h"
#include "game/core/Banners.h"
#include "game/core/Pointer.h"
#include "game/core/Sounds.h"
#include "game/core/WindowState.h"
#include "game/defences/Placement.h"
#include "game/screens/battle/BattleReadouts.h"
#include "game/tutorial/Objectives.h"
#include "game/ui/Kit.h"
#include "game/zombies/Zombie.h"
#include "rules/BattleRules.h"
#include "rules/Numbers.h"

namespace Passive {
namespace {

constexpr float BARY = 510;
constexpr float PICKERROWS = 4;  ///< The picker shows this many skills at once, and scrolls to the rest.
constexpr float DRAGDELAY = 0.1f;

int SlotCount() { return std::min(numSlots, static_cast<int>(attackSkills.size())); }

/// The left edge of the first slot.
float BarLeft() { return static_cast<float>(static_cast<int>(570 - static_cast<float>(SlotCount() * STEP) / 2)); }

float SlotX(int i) { return BarLeft() + static_cast<float>(i * STEP); }

Rect TouchArea(int i) { return {SlotX(i) - 2, BARY, 84, 90}; }
Rect IconRect(int i) { return {SlotX(i), 515, 80, 80}; }

Rect CancelZone() {
    const float n = static_cast<float>(SlotCount() * STEP);
    return {450 - n / 2, 520, n + 120, 70};
}

bool InSlots(int skill) {
    const int n = SlotCount();
    return std::find(attackSkills.begin(), attackSkills.begin() + n, skill) != attackSkills.begin() + n;
}

/// The learned attack skills that no slot holds, in the order of the skill table.
std::vector<int> FreeSkills() {
    std::vector<int> free;
    for (int skill = 0; skill < NUMSKILLS; ++skill) {
        if (Arena::skillLevels[static_cast<size_t>(skill)] >= 1 && !Rules::GetSkillInfo(skill).IsPassive() &&
            !InSlots(skill)) {
            free.push_back(skill);
        }
    }
    return free;
}

std::string_view IconOf(int skill) { return skill == NONE ? "QuestionMark" : Rules::GetSkillInfo(skill).name; }

void DrawPicker() {
    const std::vector<int> free = FreeSkills();
    const float count = static_cast<float>(free.size());
    const float now = Time::Now();
    const float grow = std::min(2 * (now - clickStart), 1.0f);
    const float h = static_cast<float>(static_cast<int>((STEP * std::min(count, PICKERROWS) + 20) * grow));
    const float x = SlotX(selectedSkill) - 5;
    const Rect panel{x, BARY - h, STEP, h};
    if (Input::Released() && !PointerOver(panel) && Gui::IsPointerOver(RectBuilderConstrain({0, 0, 1024, 490}))) {
        selectedSkill = NONE;
    }
    DrawWindow(panel, {.alpha = 0.5f});
    const Rect list = Place({x, BARY - h, STEP * count, h});
    currentWindow = list;
    Objectives::canDragCamera = !Gui::IsPointerOver(list) || Input::Released();
    // The list slides up into view.
    if (now - clickStart < 0.8f)
        scrollPosition.y = (1 - (now - clickStart) / 0.7f) * STEP * count * ShapeScale(CurrentAnchor());
    const Rect content = Place({0, 0, 120, STEP * count});
    scrollPosition = Gui::BeginScrollView(list, scrollPosition, {0, 0, content.width, content.height});
    const float unit = ShapeScale(CurrentAnchor());
    float y = 0;
    for (int skill : free) {
        const Rect icon{5 * unit, (y + 5) * unit, 80 * unit, 80 * grow * unit};
        Gui::Box(icon, "", IconOf(skill));
        if (Gui::Button(icon) && selectedSkill != NONE) {
            attackSkills[static_cast<size_t>(selectedSkill)] = skill;
            selectedSkill = NONE;
        }
        y = static_cast<float>(static_cast<int>(y + grow * STEP));
    }
    Gui::EndScrollView();
}

/// The red zone that takes a skill back while it is being placed. True while it shows.
bool DrawCancelZone() {
    if (!placingSkill || Time::Now() <= placingSkillTime + 0.5f) return false;
    const Rect zone = CancelZone();
    {
        const ScopedTint half(0.5f);
        Picture(zone, "WindowColourRED");
    }
    if (PointerOver(zone)) {
        const ScopedTint half(0.5f);
        Picture(zone, "WindowColourWHITE");
        overCancelButton = true;
        Picture(zone, "WindowColourRED");
    } else {
        const ScopedTint flash(buttonFlash);
        Picture(zone, "WindowColourRED");
    }
    Label(zone, "CANCEL", "Font40BlackC");
    return true;
}

/// Armour works on a plain walk: the zombies that lurch stop doing so while it is aimed.
void StillTheWalks() {
    for (Zombie* zombie : Zombie::Live()) {
        if (zombie->zombieType != Zombie::ZOMBIE && zombie->zombieType != Zombie::GIANT) continue;
        zombie->walkBehaviour = false;
        zombie->PlayWalk();
    }
}

void SelectSlot(int i) {
    const int skill = attackSkills[static_cast<size_t>(i)];
    if (windowState == PICKING && FreeSkills().empty()) {
        SetError(ERROR_NOSKILLSLEFT);
        return;
    }
    selectedSkill = i;
    clickStart = Time::Now();
    if (windowState != ATTACKING) return;
    if (skill == NONE) {
        selectedSkill = NONE;
        SetError(ERROR_NOSKILLSLEFT);
        return;
    }
    if (skill == SKILL_ARMOUR) StillTheWalks();
    selectingArea = Rules::GetSkillInfo(skill).area != NONE;
    if (!selectingArea) {
        Destroy(currentRadius);
        currentRadius = nullptr;
    }
}

/// Seconds left of a slot's wait, or `NONE` when it is ready. A slot that shows 0 is not ready yet.
int WaitLeft(int i) {
    const float c = attackCooldowns[static_cast<size_t>(i)];
    if (c == NONE) return NONE;
    const int r = Rules::RoundToInt(c - Time::Now());
    return r < 0 ? NONE : r;
}

void DrawSlot(int i, bool held) {
    const int skill = attackSkills[static_cast<size_t>(i)];
    const Rect area = TouchArea(i);
    const bool over = PointerOver(area);
    if (draggingSkill == NONE && skill != NONE && over && held && Time::Now() - dragStart > DRAGDELAY &&
        windowState == PICKING) {
        draggingSkill = i;
        Objectives::canDragCamera = false;
    }
    if (draggingSkill != NONE && draggingSkill != i && over) {
        Picture({SlotX(i) - 2, 513, 84, 84}, "WindowColourGreen");
        if (!held) std::swap(attackSkills[static_cast<size_t>(i)], attackSkills[static_cast<size_t>(draggingSkill)]);
    }
    if (i == draggingSkill && held) {
        // It follows the finger.
        const float size = 80 * ShapeScale(CurrentAnchor());
        const Vec2 p = Gui::Pointer();
        Gui::Box({p.x - size / 2, p.y - size / 2, size, size}, "", IconOf(skill));
        return;
    }
    Picture(IconRect(i), IconOf(skill));
    if (i == selectedSkill) {
        Picture({SlotX(i) - 5, BARY, 90, 90}, "SelectedSkill");
    } else if (selectedSkill != NONE) {
        const ScopedTint dim(0.5f);
        Picture(IconRect(i), "WindowColourBlack");
    }
    const int wait = WaitLeft(i);
    if (wait != NONE) {
        {
            const ScopedTint dim(0.7f);
            Picture(IconRect(i), "WindowColourBlack");
        }
        // The count stays bright over the dimmed icon.
        Label(IconRect(i), std::to_string(wait), "Font20RedBoldC");
    }
    if (over) overButton2 = true;
    if (!HitButton(area)) return;
    if (wait != NONE) {
        Sounds::PlaySound(Sounds::ERROR);
        return;
    }
    SelectSlot(i);
}

}  // namespace

void BattleSkillsGUI() {
    const ScopedAnchor centred(BOXPOS);
    // The bar keeps to the bottom of a screen narrower than the canvas.
    const ScopedVertical bottom(BOTTOM_EDGE);
    const int n = SlotCount();
    const float width = static_cast<float>(n * STEP);
    if (windowState == PICKING) {
        if (selectedSkill == NONE) {
            Label({440, 480, 520, 40}, "Edit Skills:", "Font20White");
        } else if (selectedSkill < n) {
            DrawPicker();
        }
    }
    const Rect background{BarLeft() - 160, BARY, width + 200, 90};
    DrawWindow(background, {.corners = CUTCORNERS, .alpha = 0.5f});
    if (DrawCancelZone()) return;
    if (PointerOver(background)) clickedTime = Time::Now() + 0.001f;
    const bool held = Input::Held();
    if (Input::Pressed()) dragStart = Time::Now();
    for (int i = 0; i < n; ++i) DrawSlot(i, held);
    if (draggingSkill != NONE && !held) {
        draggingSkill = NONE;
        Objectives::canDragCamera = true;
    }
}

}  // namespace Passive
