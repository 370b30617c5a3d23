/*
 * Gathers the models of several content areas into one flat list. A few are written out here row
 * by row, with their material and flags; the rest come from the areas' own list functions and are
 * appended in a fixed order. Nothing is kept between calls, so each call builds the list afresh.
 */
#include "content/Catalog.h"

#include "content/battle/AttackMarks.h"
#include "content/battle/HallModel.h"
#include "content/defences/Defences.h"
#include "content/economy/Economy.h"
#include "content/economy/RewardIcons.h"
#include "content/effects/Effects.h"
#include "content/kit/Shadow.h"
#include "content/models/Chicken.h"
#include "content/models/Ground.h"
#include "content/turrets/TurretModels.h"
#include "content/tutorial/Tutorial.h"
#include "content/zombies/Zombies.h"

namespace Content {

std::vector<Model> Models() {
    Material unlit;
    unlit.shader = Shader::Unlit;
    Material decal;
    decal.shader = Shader::UnlitTransparent;
    // After the material come zUp and solid. {} keeps the default material; Shadow lies with +z up
    // and is an open sheet, so its row ends in true, false.
    std::vector<Model> models = {
        {"Chicken", ChickenMesh(), ChickenClips(), {}, false, true},
        {"DizzyStars", DizzyStarsMesh(), nullptr, unlit, true, true},
        {"Shadow", Kit::BlobShadowMesh(1, 0.45f), nullptr, decal, true, false},
        {"ChickenHalo", ChickenHaloMesh(), nullptr, decal, false, false},
        {"GroundYard", GroundTile(-16, 16), nullptr, {}, false, false},
        {"GroundWallCorner", GroundTile(32, 32), nullptr, {}, false, false},
        {"ForestEdge", ForestTile(64, -16), nullptr, {}, false, false},
        {"ForestDeep", ForestTile(96, 96), nullptr, {}, false, false},
    };
    // The reference is not const, so that each model is moved out of the returned list instead of
    // copied.
    for (Model& model : DefenceModels()) models.push_back(std::move(model));
    for (Model& effect : EffectModels()) models.push_back(std::move(effect));
    for (Model& mark : AttackMarkModels()) models.push_back(std::move(mark));
    for (Model& turret : TurretModels()) models.push_back(std::move(turret));
    for (Model& zombie : ZombieModels()) models.push_back(std::move(zombie));
    for (Model& model : EconomyModels()) models.push_back(std::move(model));
    for (Model& model : BattleHallModels()) models.push_back(std::move(model));
    for (Model& icon : RewardIconModels()) models.push_back(std::move(icon));
    for (Model& model : TutorialModels()) models.push_back(std::move(model));
    return models;
}

}  // namespace Content
