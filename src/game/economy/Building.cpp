#include "game/economy/Building.h"

#include "engine/Renderer.h"
#include "engine/Time.h"
#include "game/core/Camera.h"
#include "game/core/QuestTable.h"
#include "game/core/WindowState.h"
#include "game/economy/Interactable.h"
#include "game/economy/Quests.h"

namespace {

/// How long a spring or hot pot stays lit after its window has closed.
constexpr float GREENLINGER = 0.2f;

}  // namespace

void Building::OpenIfTapped() {
    const auto* tap = Owner().Get<Interactable>();
    if (tap && tap->interacting && !interacting) Interact(true);
}

void Building::SetWindowOpen(bool open) {
    auto* tap = Owner().Get<Interactable>();
    interacting = open;
    Passive::interacting = open;
    if (tap) tap->interacting = open;
    if (open) {
        Passive::openWindowTime = Time::Now();
    } else {
        Passive::EndBuildingFlight();
    }
}

void ProductionBuilding::Upgrade() {
    if (version >= MAXVERSION) return;
    ++version;
    if (const MeshRef& body = bodyMeshes[static_cast<size_t>(version)]) {
        if (auto* renderer = Owner().Get<Renderer>()) renderer->mesh = body;
    }
    ApplyUpgrade();
    Passive::CheckQuestComplete(Passive::QUPGRADE);
    Passive::CheckQuestComplete(Passive::QUPGRADE3);
}

bool ProductionBuilding::IsWindowShown() const { return interacting && !Passive::upgraderGUI; }

void ProductionBuilding::GoGreen(bool green) {
    // Lit, a building takes the green of its selection; at rest it shows its own colours.
    for (Renderer* renderer : Owner().Renderers()) {
        for (Material& material : renderer->materials) {
            if (!IsTransparent(material.shader)) material.shader = green ? Shader::Tinted : Shader::Lit;
        }
    }
}

void ProductionBuilding::InteractGreen(bool interact) {
    if (interact) {
        GoGreen(true);
        SetWindowOpen(true);
        return;
    }
    SetWindowOpen(false);
    Launch(FadeGreen());
}

Routine ProductionBuilding::FadeGreen() {
    co_yield Seconds(GREENLINGER);
    // Opened again meanwhile: the green stays.
    if (!interacting) GoGreen(false);
}
