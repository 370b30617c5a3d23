/*
 * Sets up the shared base for the defence tests. The constructor loads the real price file, puts
 * the global wall, metal and placement state back to a fresh start, and builds the wall ring; the
 * helpers then add wall levels and objects.
 */
#include "DefenceScene.h"

#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Mesh.h"
#include "engine/Renderer.h"
#include "game/core/Balances.h"
#include "game/core/Buyables.h"
#include "game/defences/Placement.h"
#include "game/defences/WallDefences.h"
#include "game/defences/Walls.h"
#include "game/persistence/GamePrices.h"
#include "game/persistence/LoadState.h"

namespace {

const std::string TUNINGFILE = std::filesystem::path(__FILE__).parent_path() / "../../../data/prices.toml";

}  // namespace

DefenceScene::DefenceScene() {
    std::string error;
    EXPECT_TRUE(SaveLoad::ApplyPriceFile(TUNINGFILE, &error)) << error;
    // Models, level and flag are globals left over from earlier tests, so they are set before
    // InitWalls runs.
    Passive::wallModels = {Model("Wall0"), Model("Wall1"), Model("Wall2")};
    Passive::brokenWall = Model("Broken");
    Passive::wallLevel = 0;
    Passive::wallsInitialized = false;
    Passive::InitWalls();
    Passive::metal = static_cast<float>(Passive::INITMETAL);
    Passive::maxMetal = Passive::INITMAXMETAL;
    for (auto& placed : Passive::placedObjects) placed.clear();
    Passive::ResetBuyables();
    // The tests compare these logs as whole strings, so they must start empty.
    Passive::turretChanges.clear();
    Passive::buttressChanges.clear();
    Passive::defenceChanges.clear();
}

Template DefenceScene::Model(std::string name, int slots) {
    auto mesh = std::make_shared<Mesh>();
    // The mesh is shared by every object of the template, while each object gets its own
    // materials.
    return Template(std::move(name), [mesh, slots](Object& model) {
        model.Add<Renderer>(mesh, std::vector<Material>(static_cast<size_t>(slots)));
    });
}

void DefenceScene::BuildWall(int level) {
    while (Passive::wallLevel < level) Passive::UpgradeWall();
}

Object& DefenceScene::Drop(int type, float x, float z) { return SaveLoad::SpawnByPosn(type, x, z); }
