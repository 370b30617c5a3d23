/*
 * Turns the generated meshes of walls, buttresses and defences into templates and stores them in
 * the statics of Passive, where the game finds them by level or by defence id. The small builders
 * each capture a mesh in a lambda that dresses an object with a Renderer, so one mesh serves every
 * object made from its template. InstallDefences fills the statics and has to run before anything
 * reads them. DefenceModels builds its own meshes and touches none of those statics, so the
 * gallery can call it without an install.
 */
#include "content/defences/Defences.h"

#include "content/defences/DefenceModels.h"
#include "content/defences/WallModels.h"
#include "content/turrets/Shots.h"
#include "engine/Renderer.h"
#include "game/core/Buyables.h"
#include "game/core/Selection.h"
#include "game/defences/Placement.h"
#include "game/defences/WallDefences.h"
#include "game/defences/Walls.h"
#include "rules/Ids.h"

namespace Content {
namespace {

Template Solid(std::string name, const MeshRef& mesh) {
    return Template(std::move(name), [mesh](Object& object) { object.Add<Renderer>(mesh); });
}

/// A segment: its wire and its body each have a material of their own, for the fence to light.
Template Segment(std::string name, const MeshRef& mesh) {
    // Two default materials match the two slots that the wall meshes are built with, wire first
    // and body second. Swapping that order in the mesh would make the fence light the body.
    return Template(std::move(name), [mesh](Object& object) { object.Add<Renderer>(mesh, std::vector<Material>(2)); });
}

/// The breach: the broken segment, with a cloud of dust billowing up along it as it falls.
Template BrokenSegment(const MeshRef& mesh) {
    // The dust template is built once, here, and kept by the lambda, which spawns three clouds
    // from it under the broken segment.
    return Template("Broken Wall", [mesh, dust = Shots::DustKick(0.9f)](Object& object) {
        object.Add<Renderer>(mesh, std::vector<Material>(2));
        // A segment is 14.4 long, so these are the middles of its three thirds, each 4.8 wide.
        for (float along : {-4.8f, 0.0f, 4.8f}) dust.SpawnUnder(object, {along, 0, 0}).localScale = {1.5f, 1.8f, 1.5f};
    });
}

Template Shadow(std::string name, const MeshRef& mesh) {
    Material material;
    material.shader = Shader::UnlitTransparent;
    return Template(std::move(name), [mesh, material](Object& object) { object.Add<Renderer>(mesh, material); });
}

}  // namespace

void InstallDefences() {
    const std::vector<MeshRef> walls = WallMeshes();
    // Emptied first, so that a repeated install does not append a second set and an index stays
    // equal to its wall level.
    Passive::wallModels.clear();
    for (size_t level = 0; level < walls.size(); ++level) {
        Passive::wallModels.push_back(Segment("Wall" + std::to_string(level), walls[level]));
    }
    Passive::brokenWall = BrokenSegment(BrokenWallMesh());
    const std::array<MeshRef, 6> buttresses = ButtressMeshes();
    for (size_t level = 0; level < buttresses.size(); ++level) Passive::buttressMeshes[level] = buttresses[level];
    Passive::brokenButtressMesh = BrokenButtressMesh();
    // Only the level 0 buttress becomes a template to buy; the other levels are handed over above
    // as bare meshes.
    Passive::buyableObjects[BUTTRESS] = Solid("Buttress", buttresses[0]);
    const MeshRef shade = WallShadowMesh();
    Passive::wallShadowTop = Shadow("Wall Shadow Top", shade);
    Passive::wallShadowRight = Shadow("Wall Shadow Right", shade);

    const DefenceTemplates defences = MakeDefenceTemplates(MakeDefenceMeshes());
    Passive::defenceModels[DEFENCE_SPIKES] = defences.spikes;
    Passive::defenceModels[DEFENCE_ELECTRICITY] = defences.fence;
    Passive::defenceModels[DEFENCE_EXPLOSIVES] = defences.charge;
    Passive::defenceModels[DEFENCE_GRINDWHEEL] = defences.grindWheel;
    Passive::defenceModels[Passive::DEFENCE_GRINDSIDES] = defences.grindSides;
    Passive::mudDecal = defences.mud;
    Passive::aDecal = defences.scorch;
    // Both radius statics take the same ring template.
    Passive::myRadius = defences.ring;
    Passive::rangeRadius = defences.ring;
}

std::vector<Model> DefenceModels() {
    Material decal;
    decal.shader = Shader::UnlitTransparent;
    std::vector<Model> models;
    const std::vector<MeshRef> walls = WallMeshes();
    // Runs parallel to WallMeshes, from stakes at level 0 to crystal at level 6. A new wall level
    // needs a name here too, or the loop below reads past the end.
    const char* names[] = {"WallStakes", "WallWood", "WallStone", "WallIron", "WallSteel", "WallGold", "WallCrystal"};
    models.reserve(walls.size());
    for (size_t level = 0; level < walls.size(); ++level)
        models.push_back({names[level], walls[level], nullptr, {}, false, true});
    models.push_back({"WallBroken", BrokenWallMesh(), nullptr, {}, false, true});
    const std::array<MeshRef, 6> buttresses = ButtressMeshes();
    for (size_t level = 0; level < buttresses.size(); ++level) {
        models.push_back({"Buttress" + std::to_string(level), buttresses[level], nullptr, {}, true, true});
    }
    models.push_back({"ButtressBroken", BrokenButtressMesh(), nullptr, {}, true, true});
    const DefenceMeshes m = MakeDefenceMeshes();
    models.push_back({"SpikePiece", m.spikePiece, nullptr, {}, false, true});
    models.push_back({"FenceGenerator", m.generator, nullptr, {}, false, true});
    models.push_back({"ExplosiveCharge", m.charge, nullptr, {}, true, true});
    models.push_back({"GrindWheelFrame", m.wheelFrame, nullptr, {}, false, true});
    models.push_back({"SawWheel", m.sawWheel, nullptr, {}, false, true});
    models.push_back({"MudDecal", m.mud, nullptr, decal, true, false});
    models.push_back({"ScorchDecal", m.scorch, nullptr, decal, true, false});
    models.push_back({"RangeRing", m.ring, nullptr, decal, true, false});
    models.push_back({"WallShadow", WallShadowMesh(), nullptr, decal, true, false});
    return models;
}

}  // namespace Content
