/*
 * Opens the window that introduces a newly unlocked kind of zombie and puts a backdrop and a
 * display model in front of the camera. NewEnemyScreen looks the level up in a fixed table for the
 * text and the model, and it clears the previous pair before it spawns another. Two file-local
 * references hold the objects until RemoveNewEnemy destroys and empties them, so at most one pair
 * is on show.
 */
#include "game/core/NewEnemy.h"

#include <array>

#include "engine/Time.h"
#include "game/core/Camera.h"
#include "game/core/Difficulty.h"
#include "game/core/WindowState.h"
#include "game/screens/shop/ShopAnim.h"

namespace Passive {
namespace {

struct NewEnemy {
    int level;
    const Template* graphic;
    std::string_view description;
};

// clang-format off
const std::array<NewEnemy, 8> NEWENEMIES{{
    {UNLOCK_GIANT, &enemyGiantGraphic, "Zombie Giants move slow and take giant damage!"},
    {UNLOCK_GOLD, &enemyGoldGraphic, "Gold Diggers drop a Gold Chest when they fall!"},
    {UNLOCK_DOG, &enemyDogGraphic, "Zombie Dogs run fast and jump over walls!"},
    {UNLOCK_KNIGHTS, &enemyKnightsGraphic, "Zombie Knights take heavy hits with thick armour plating!"},
    {UNLOCK_BLOOD, &enemyBloodGraphic, "Blood Zombies feed off their losses becoming more numerous each wave!"},
    {UNLOCK_CHEETAH, &enemyCheetaGraphic, "The Zombie Cheetah causes nearby Zombies to move faster!"},
    {UNLOCK_SHAMAN, &enemyShamanGraphic,
     "The Zombie Shaman summons the power of Smoke giving Zombies 50% cover!"},
    {UNLOCK_LADDERS, &enemyLaddersGraphic,
     "Ladder Zombies have finished their day jobs and are coming for your Wall!"},
}};
// clang-format on

const NewEnemy* FindNewEnemy(int level) {
    for (const NewEnemy& enemy : NEWENEMIES) {
        if (enemy.level == level) return &enemy;
    }
    // For a level without an entry the caller shows the backdrop alone, with an empty description.
    return nullptr;
}

Ref<Object> monsterBackdrop;
Ref<Object> newEnemyGraphic;

/// A copy of the template just in front of the camera, which it then moves with.
Ref<Object> SpawnAtCamera(const Template& recipe, Object& camera) {
    // An empty template gives an empty reference, and both callers then stop before they touch the
    // object.
    if (!recipe) return nullptr;
    return &recipe.Spawn(camera.Position(), camera.Rotation());
}

void ShowBackdrop(Object& camera) {
    monsterBackdrop = SpawnAtCamera(aMonsterBackdrop, camera);
    Object* backdrop = monsterBackdrop.Get();
    if (!backdrop) return;
    backdrop->Move({0.0f, -2.2f, 0.2f});
    backdrop->Rotate(0.0f, 180.0f, 0.0f);
    backdrop->SetParent(&camera);
}

void ShowModel(const Template& graphic, Object& camera) {
    newEnemyGraphic = SpawnAtCamera(graphic, camera);
    Object* model = newEnemyGraphic.Get();
    if (!model) return;
    // The copy starts at the camera's own position, where there is no direction to look in, so the
    // drop has to come before the turn.
    model->Move({0.0f, -2.0f, 0.0f});
    model->LookAt(camera.Position());
    model->Move({0.0f, 0.0f, 0.3f});
    model->Rotate(0.0f, 0.0f, 180.0f);
    model->SetParent(&camera);
}

}  // namespace

bool AnnouncesEnemy(int level) {
    return level == UNLOCK_GIANT || level == UNLOCK_GOLD || level == UNLOCK_DOG || level == UNLOCK_KNIGHTS ||
           level == UNLOCK_BLOOD || level == UNLOCK_CHEETAH;
}

void NewEnemyScreen(int level) {
    windowState = NEWENEMY;
    openWindowTime = Time::Now();
    if (ShopAnim* shop = shopAnim.Get()) shop->DestroyMe();
    showingNewEnemy = true;
    RemoveNewEnemy();
    // RemoveNewEnemy has just cleared the flag, so it has to be set again here.
    showingNewEnemy = true;

    const NewEnemy* enemy = FindNewEnemy(level);
    enemyDescription = enemy ? enemy->description : std::string_view();
    Object* camera = mainCamTrans.Get();
    // Without a camera the window stays open with its text, but nothing is spawned.
    if (!camera) return;
    ShowBackdrop(*camera);
    if (enemy) ShowModel(*enemy->graphic, *camera);
}

void RemoveNewEnemy() {
    showingNewEnemy = false;
    Destroy(monsterBackdrop);
    Destroy(newEnemyGraphic);
    monsterBackdrop = nullptr;
    newEnemyGraphic = nullptr;
}

}  // namespace Passive
