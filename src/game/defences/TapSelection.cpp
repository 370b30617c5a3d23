#include "game/defences/TapSelection.h"

#include "engine/Renderer.h"
#include "engine/Time.h"
#include "game/core/Buyables.h"
#include "game/core/Camera.h"
#include "game/core/Chicken.h"
#include "game/core/Pointer.h"
#include "game/core/Selection.h"
#include "game/core/Sounds.h"
#include "game/core/Tint.h"
#include "game/core/WindowState.h"
#include "game/economy/Pickups.h"
#include "game/economy/Researcher.h"
#include "game/screens/hud/HelpArrow.h"
#include "game/tutorial/Hints.h"
#include "game/ui/Animations.h"
#include "game/zombies/Ground.h"
#include "rules/Ids.h"

namespace Passive {
namespace {

// The money bar flashes a moment after a coin is picked, as it arrives.
constexpr float MONEYFLASHDELAY = 0.8f;

// A tap within this many seconds of a button's does not reach the chicken.
constexpr float CHICKENTAPGUARD = 0.3f;

// The chicken's own materials, noted the first time she is selected: the look that every deselection gives back.
Ref<Object> whiteChicken;
std::vector<Material> chickenWhite;

void ShowChickenSelected(bool selected) {
    Object* hen = chicken.Get();
    // Her body only: the halo under her is a child with a look of its own.
    Renderer* body = hen ? hen->Get<Renderer>() : nullptr;
    if (!body) return;
    if (whiteChicken.Get() != hen) {
        // Never selected yet: she wears her own look.
        if (!selected) return;
        whiteChicken = hen;
        chickenWhite = body->materials;
    }
    if (!selected) {
        body->materials = chickenWhite;
        return;
    }
    for (Material& material : body->materials) {
        material.shader = Shader::Tinted;
        material.color = CHICKENSELECTED;
    }
}

}  // namespace

Ref<Object> GetNearestObject() {
    const Vec3 clicked = PointedGround();
    nearestType = NONE;
    PickItems(clicked);

    // Everything competes on distance alone, the chicken's counting even when she is too far off to be found.
    Ref<Object> candidate;
    float best = SqrGroundDistance(clicked, chickenPos);
    if (best < SELECTDISTANCE * SELECTDISTANCE) {
        candidate = chicken;
        nearestType = CHICKEN;
    }
    if (const Researcher* lab = myResearcher.Get()) {
        const float distance = SqrGroundDistance(clicked, lab->Owner().Position());
        if (distance < best) {
            candidate = &lab->Owner();
            nearestType = RESEARCHER;
            best = distance;
        }
    }
    for (int type = 0; type < NUMOBJECTTYPES; ++type) {
        for (const Ref<Object>& placed : placedObjects[type]) {
            if (!placed) continue;
            const float distance = SqrGroundDistance(clicked, placed->Position());
            if (distance < best) {
                candidate = placed;
                nearestType = type;
                best = distance;
            }
        }
    }
    if (best < SELECTDISTANCE * SELECTDISTANCE) return candidate;
    nearestType = NONE;
    return nullptr;
}

void PickItems(Vec3 clickedLoc) {
    constexpr float REACH = PICKDISTANCE * PICKDISTANCE;
    for (const Ref<Energy>& pickup : spawnedEnergies) {
        Energy* energy = pickup.Get();
        if (energy && SqrGroundDistance(energy->Owner().Position(), clickedLoc) < REACH) energy->Pick();
    }
    // Every coin in reach goes in the same tap, each with its own flash and chime.
    for (size_t i = 0; i < spawnedGolds.size();) {
        Gold* gold = spawnedGolds[i].Get();
        if (!gold || SqrGroundDistance(gold->Owner().Position(), clickedLoc) >= REACH) {
            ++i;
            continue;
        }
        gold->Pick();
        Launch(MoneyFlash(MONEYFLASHDELAY));
        Sounds::PlaySound(Sounds::MONEY);
        spawnedGolds.erase(spawnedGolds.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void SelectChicken(bool select) {
    if (Time::Now() < clickedTime + CHICKENTAPGUARD) return;
    bool selected = false;
    if (select && windowState != PICKING && windowState != OBSERVING) {
        if (helpState != NONE) {
            helpState = NONE;
            Objectives::GUIArrow = false;
            Destroy(Objectives::greenArrow);
        }
        if (reviveTimer != NONE) {
            windowState = REVIVING;
            StartBuildingFlight(reviveFlyLoc, reviveFlyLookAt);
            return;
        }
        Sounds::PlaySound(Sounds::CHICKEN);
        chickenSelected = true;
        selected = true;
        windowState = MOVECHICKEN;
        if (!selectHalo && aChickenHalo && chicken) {
            selectHalo = aChickenHalo.Spawn(chicken->Position());
            selectHalo->SetParent(chicken);
        }
    } else {
        if (windowState != GOTYOU && windowState != PICKING && windowState != OBSERVING) windowState = NONE;
        chickenSelected = false;
        Destroy(selectHalo);
        selectHalo = nullptr;
    }
    ShowChickenSelected(selected);
}

void DeselectTurret() {
    if (selectedType < 0) return;
    if (Object* object = selectedTurret.Get()) ChangeTurretColour(*object, GREY, true, selectedType);
    selectedType = NONE;
    selectedTurret = nullptr;
    Destroy(currentRangeRadius);
    currentRangeRadius = nullptr;
}

}  // namespace Passive
