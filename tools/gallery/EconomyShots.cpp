// The buildings of the economy at each level, and their windows.
#include <fmt/core.h>

#include <cmath>
#include <cstddef>
#include <filesystem>
#include <vector>

#include "content/Scenes.h"
#include "engine/GuiDraw.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "gallery/Shots.h"
#include "game/core/Buyables.h"
#include "game/core/Difficulty.h"
#include "game/core/Rotations.h"
#include "game/defences/Placement.h"
#include "game/economy/Building.h"
#include "game/economy/Interactable.h"
#include "game/economy/Minter.h"
#include "game/economy/Researcher.h"
#include "game/persistence/GamePrices.h"
#include "game/persistence/LoadState.h"
#include "platform/Graphics.h"
#include "rules/Ids.h"
#include "rules/None.h"

namespace Gallery {

/// The buildings of the economy at each of their levels, in rows on the farm, as the game's camera sees them.
bool EconomyShots(Graphics& graphics, const fs::path& dir, const fs::path& tuning) {
    Scene::Clear();
    // The yields and capacities come from the tuning, as a server would send them.
    SaveLoad::ApplyPriceFile(tuning.string());
    Content::BuildHomeScene();
    RunFrames(5);
    // The base is loaded: the title screen must not come up over the windows.
    SaveLoad::loadState = SaveLoad::LOADED;
    const int rows[] = {MINTER, SPRING, HOTPOT};
    for (int row = 0; row < 3; ++row) {
        for (int level = 0; level <= ProductionBuilding::MAXVERSION; ++level) {
            const Vec3 at{-20.0f + 8.0f * static_cast<float>(level), 0, 12.0f - 9.0f * static_cast<float>(row)};
            Object& placed = Passive::buyableObjects[static_cast<size_t>(rows[row])].Spawn(at, Passive::INITROT);
            Passive::placedObjects[static_cast<size_t>(rows[row])].emplace_back(placed);
            auto* building = placed.Get<ProductionBuilding>();
            building->EnsureStarted();
            for (int v = 0; v < level; ++v) building->Upgrade();
            if (auto* minter = placed.Get<Minter>(); minter && level % 2 == 1) minter->Mint(Minter::SMALL, true);
        }
    }
    Passive::buyableObjects[RESEARCHER].Spawn({24, 0, 3}, Passive::INITROT);
    Passive::difficulty = 4;  // a few researches open, a few to come
    RunFrames(40);
    bool ok = true;
    if (Object* camera = FindObject("Main Camera")) {
        camera->SetRotation(Euler(85, 0, 0));
        camera->SetPosition({2, 42, -1});
        Frame::Step();
        ok = Save(Shoot(graphics, {}), dir / "farm-economy.png");
        camera->SetPosition({-12, 14, -12});
        camera->LookAt({-12, 0, 6});
        Frame::Step();
        ok = Save(Shoot(graphics, {}), dir / "farm-economy-low.png") && ok;
        camera->SetRotation(Euler(85, 0, 0));
        camera->SetPosition({2, 42, -1});
    }
    // Each window as a tap on its building opens it, and the lab's other pages.
    struct Shot {
        const char* name;
        Vec3 at;
        int labRow = NONE;     ///< a research to show the page of
        bool running = false;  ///< and to start
        bool refill = false;   ///< every minter finished, and Refill All researched
    };
    const Shot windows[] = {{"minter", {-20, 0, 12}},
                            {"minter-running", {-12, 0, 12}},
                            {"spring", {4, 0, 3}},
                            {"hotpot", {4, 0, -6}},
                            {"lab", {24, 0, 3}},
                            {"lab-detail", {24, 0, 3}, 1},
                            {"lab-running", {24, 0, 3}, 1, true},
                            {"minter-refill", {-20, 0, 12}, NONE, false, true}};
    for (const Shot& shot : windows) {
        Interactable* tap = nullptr;
        for (Object* object : Scene::Roots()) {
            if (Length(object->Position() - shot.at) < 0.1f) tap = object->Get<Interactable>();
        }
        if (!tap) continue;
        if (shot.refill) {
            Passive::canAutoMint = true;
            for (Minter* minter : Minter::Placed()) {
                minter->Mint(Minter::SMALL, true);
                minter->readyTime = Time::Now() - 1;
            }
            Frame::Step(false);
        }
        tap->flyToObject = false;
        tap->interacting = true;
        RunFrames(40);
        if (auto* lab = tap->Owner().Get<Researcher>(); lab && shot.labRow != NONE) {
            lab->selected = shot.labRow;
            if (shot.running) Researcher::Research(shot.labRow);
        }
        Frame::Step();
        std::vector<GuiDrawCommand> gui(Gui::DrawList().begin(), Gui::DrawList().end());
        ok = Save(Shoot(graphics, gui), dir / fmt::format("window-{}.png", shot.name)) && ok;
        if (auto* building = tap->Owner().Get<Building>()) building->Interact(false);
        RunFrames(20);
    }
    return ok;
}

}  // namespace Gallery
