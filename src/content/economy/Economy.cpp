/*
 * Assembles the economy's buildings and pickups as templates and registers them in Passive. Each
 * template's lambda puts a Renderer on the object, adds the game component, then hangs child parts
 * and empty markers on it and stores them in the component's fields, which is how game code
 * reaches the pieces it works with. InstallEconomy builds the mesh set once and the templates keep
 * copies of the handles they need, so they outlive that call. EconomyModels lists the same looks
 * for the gallery from a mesh set of its own.
 */
#include "content/economy/Economy.h"

#include <string>

#include "content/economy/EconomyModels.h"
#include "content/effects/Effects.h"
#include "content/kit/MeshBuilder.h"
#include "engine/Renderer.h"
#include "game/defences/Placement.h"
#include "game/economy/HotPot.h"
#include "game/economy/Interactable.h"
#include "game/economy/Minter.h"
#include "game/economy/Pickups.h"
#include "game/economy/Researcher.h"
#include "game/economy/Spring.h"
#include "game/economy/StatusMarks.h"
#include "rules/Ids.h"

namespace Content {
namespace {

// Placed objects stand z-up: a point (x, up, z) of a model is (x, -z, up) of its object.
constexpr Vec3 Local(float x, float up, float z) { return {x, -z, up}; }

/// The camera comes down beside the building, so that its window leaves it in view on the right.
void FlyTargets(Object& building, Interactable& tap) {
    tap.flyToObject = true;
    // Local turns this into (-9, 20, 16): 16 up and 20 away in depth. The look-at point shares the
    // x of -9, so the camera looks past the building rather than at it, which keeps the building
    // off centre.
    tap.flyLoc = building.AddChild("FlyLoc", Local(-9, 16, -20));
    tap.flyLookAt = building.AddChild("FlyLookAt", Local(-9, 0, 2));
}

// The slots count has to match the material slots of the mesh; the default of 1 suits a part of
// one material, while the minter's stamp asks for 4. The returned child can be stored in a
// component or given children of its own.
Object& Part(Object& parent, const char* name, Vec3 at, const MeshRef& mesh, int slots = 1) {
    Object& part = parent.AddChild(name, at);
    part.Add<Renderer>(mesh, std::vector<Material>(static_cast<size_t>(slots)));
    return part;
}

/// The insignia of each level, from bronze to crystal.
std::array<Material, ProductionBuilding::MAXVERSION> Insignias() {
    // The loop below runs to MAXVERSION, so this table needs at least that many colours, in level
    // order.
    const Color colours[] = {Rgb(0xC8884A), Rgb(0xD8DDE2), Rgb(0xFFC933), Rgb(0x7FE6FF), Rgb(0xB65CF2)};
    std::array<Material, ProductionBuilding::MAXVERSION> insignias;
    for (size_t i = 0; i < insignias.size(); ++i) insignias[i].paint = colours[i];
    return insignias;
}

// The lambda holds its own copy of the mesh set, because the one passed in is a local of
// InstallEconomy.
Template MinterTemplate(const EconomyMeshes& m) {
    return Template("Minter", [m](Object& minter) {
        // A new minter shows the level 0 body, with materials worked out from that mesh's own
        // slots.
        minter.Add<Renderer>(m.minter[0], Kit::SlotMaterials(*m.minter[0]));
        FlyTargets(minter, minter.Add<Interactable>());
        Minter& press = minter.Add<Minter>();
        // Stamp and tray share x and depth, so the stamp hangs straight above the tray, 2.5 higher
        // (3.5 against 1.0).
        press.topBit = Part(minter, "Stamp", Local(0, 3.5f, -0.6f), m.stamp, 4);
        press.middleBit = Part(minter, "Tray", Local(0, 1.0f, -0.6f), m.tray);
        // A marker with no Renderer. As a child it keeps its place relative to the minter however
        // the building is turned.
        press.goldLoc = minter.AddChild("GoldLoc", Local(0, 1.5f, 3.0f));
        press.insignias = Insignias();
        // The whole set of bodies by level; index 0 is the one the Renderer already shows.
        press.bodyMeshes = m.minter;
    });
}

Template SpringTemplate(const EconomyMeshes& m) {
    return Template("Spring", [m](Object& spring) {
        spring.Add<Renderer>(m.spring[0]);
        FlyTargets(spring, spring.Add<Interactable>());
        Spring& well = spring.Add<Spring>();
        well.swirl = Part(spring, "Swirl", Local(0, 1.18f, 0), m.swirl);
        well.bodyMeshes = m.spring;
    });
}

// The pot has no separate parts, so its component needs only the bodies by level.
Template HotPotTemplate(const EconomyMeshes& m) {
    return Template("Hot Pot", [m](Object& pot) {
        pot.Add<Renderer>(m.hotPot[0]);
        FlyTargets(pot, pot.Add<Interactable>());
        pot.Add<HotPot>().bodyMeshes = m.hotPot;
    });
}

Template LabTemplate(const EconomyMeshes& m) {
    // The smoke template is made once, with the lab's template, and each lab spawns its own smoke
    // from it.
    return Template("Research Lab", [m, smoke = ChimneySmokeTemplate()](Object& building) {
        building.Add<Renderer>(m.lab, Kit::SlotMaterials(*m.lab));
        FlyTargets(building, building.Add<Interactable>());
        Researcher& lab = building.Add<Researcher>();
        // Kept as a reference because the peg below hangs on this gear. The small gears sit 1.5 to
        // either side of it, at x 2.0 and -1.0 around 0.5.
        Object& big = Part(building, "Gear1", Local(0.5f, 3.45f, 0.6f), m.bigGear);
        lab.wheel1 = big;
        lab.wheel2 = Part(building, "Gear2", Local(2.0f, 3.45f, 0.6f), m.smallGear);
        lab.wheel3 = Part(building, "Gear3", Local(-1.0f, 3.45f, 0.9f), m.smallGear);
        // Given in the gear's own z-up axes, so not passed through Local. Being 0.6 off the gear's
        // centre, the peg is carried round when the gear turns. Its height of 0.3 above the gear's
        // 3.45 gives 3.75, the height at which the rod is placed.
        lab.pegPosition = big.AddChild("Peg", {0.6f, 0, 0.3f});
        lab.conRod = Part(building, "Rod", Local(0.5f, 3.75f, -1.4f), m.rod);
        // The smoke stands upright in the world, whatever way the building was built.
        smoke.SpawnUnder(building, Local(1.8f, 4.9f, -1.3f), Euler(90, 0, 0));
    });
}

// The small and the big coin differ here only in name and mesh; both get a Gold component with its
// defaults.
Template Coin(const char* name, const MeshRef& mesh) {
    return Template(name, [mesh](Object& coin) {
        coin.Add<Renderer>(mesh);
        coin.Add<Gold>();
    });
}

Template EnergyTemplate(const EconomyMeshes& m) {
    return Template("Energy", [m](Object& pickup) {
        // Brighter than anything lit on the field, so that a drop reads as something to pick up, not a leaf.
        pickup.Add<Renderer>(m.energy, Material{.shader = Shader::Tinted, .color = {0.8f, 0.8f, 0.7f, 1}});
        Energy& energy = pickup.Add<Energy>();
        // The core sits at the pickup's origin and moves with it, but has a plain default material
        // of its own, so the shell's tint does not reach it.
        energy.bit2 = Part(pickup, "Core", {}, m.energyCore);
    });
}

Template Glowing(const char* name, const MeshRef& mesh, Color colour) {
    Material glow;
    glow.shader = Shader::Glow;
    glow.color = colour;
    return Template(name, [mesh, glow](Object& object) { object.Add<Renderer>(mesh, glow); });
}

}  // namespace

// Sets the templates that buildings and drops are made from, so it has to run before any of them
// is spawned.
void InstallEconomy() {
    const EconomyMeshes m = MakeEconomyMeshes();
    Passive::buyableObjects[MINTER] = MinterTemplate(m);
    Passive::buyableObjects[SPRING] = SpringTemplate(m);
    Passive::buyableObjects[HOTPOT] = HotPotTemplate(m);
    Passive::buyableObjects[RESEARCHER] = LabTemplate(m);
    Passive::mySmallGold = Coin("Small Gold", m.smallCoin);
    Passive::myBigGold = Coin("Big Gold", m.bigCoin);
    Passive::myEnergy = EnergyTemplate(m);
    Passive::aHalo = Glowing("Halo", m.halo, Rgb(0xFFC933));
    Passive::aZed = Glowing("Zed", m.zed, Rgb(0xCFE8FF));
}

std::vector<Model> EconomyModels() {
    const EconomyMeshes m = MakeEconomyMeshes();
    // Names the levels for all three buildings. The loop counts the minter's bodies, so this table
    // and the spring and hot pot sets must be at least as long.
    const char* looks[] = {"Wood", "Stone", "Iron", "Steel", "Gold", "Crystal"};
    std::vector<Model> models;
    for (size_t level = 0; level < m.minter.size(); ++level) {
        models.push_back({std::string("Minter") + looks[level], m.minter[level], nullptr, {}, true, true});
        models.push_back({std::string("Spring") + looks[level], m.spring[level], nullptr, {}, true, true});
        models.push_back({std::string("HotPot") + looks[level], m.hotPot[level], nullptr, {}, true, true});
    }
    // No colour is set, so the gallery shows the halo and the zed without the gold and pale blue
    // that InstallEconomy gives them.
    Material glow;
    glow.shader = Shader::Glow;
    // Parts with a single look, kept out of the loop over levels. Elements of an initializer list
    // are const, so each is copied into the result.
    for (const Model& part : std::initializer_list<Model>{
             {"MinterStamp", m.stamp, nullptr, {}, true, true},
             {"MinterTray", m.tray, nullptr, {}, true, true},
             {"SpringSwirl", m.swirl, nullptr, {}, true, true},
             {"ResearchLab", m.lab, nullptr, {}, true, true},
             {"LabGear", m.bigGear, nullptr, {}, true, true},
             {"LabSmallGear", m.smallGear, nullptr, {}, true, true},
             {"LabRod", m.rod, nullptr, {}, true, true},
             {"SmallGold", m.smallCoin, nullptr, {}, true, true},
             {"BigGold", m.bigCoin, nullptr, {}, true, true},
             {"Energy", m.energy, nullptr, {}, true, true},
             {"EnergyCore", m.energyCore, nullptr, {}, false, true},
             {"Halo", m.halo, nullptr, glow, true, true},
             {"Zed", m.zed, nullptr, glow, true, true},
         }) {
        models.push_back(part);
    }
    return models;
}

}  // namespace Content
