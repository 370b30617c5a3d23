// Bursts of stars or flowers thrown out in a ring in front of the camera; they sink and vanish as they leave it.
#include "game/ui/Celebrations.h"

#include <algorithm>
#include <vector>

#include "engine/Camera.h"
#include "engine/Gui.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "game/core/Camera.h"
#include "game/core/Randy.h"
#include "game/core/Rotations.h"
#include "game/economy/Interactable.h"
#include "game/ui/Layout.h"
#include "game/ui/Scopes.h"
#include "game/ui/Widgets.h"

namespace Passive {
namespace {

std::vector<Ref<Object>> daisyArray;  ///< The burst's pieces, each flying to the target of the same index.
std::vector<Ref<Object>> daisyTargets;
Ref<Object> newDaisyLoc;  ///< Hangs in front of the camera, and holds the burst.
bool daisySpawning = false;

// The upgraded object's level flashes beside it a few times.
constexpr int UPGRADEFLASHES = 10;
constexpr float UPGRADEFLASHTIME = 0.5f;
bool upgradeAnim = false;
int upgradeAnimStars = 0;
Vec3 upgradeAnimLoc;
int upgradeFlashes = 0;
float upgradeFlashTime = 0;

void RemovePiece(size_t i) {
    Destroy(daisyArray[i]);
    Destroy(daisyTargets[i]);
    daisyArray.erase(daisyArray.begin() + static_cast<long>(i));
    daisyTargets.erase(daisyTargets.begin() + static_cast<long>(i));
}

/// One pass over the pieces; false when one has gone, and the pass should start again.
bool MovePieces(const Object& cam) {
    for (size_t i = 0; i < daisyArray.size(); ++i) {
        Object* piece = daisyArray[i].Get();
        Object* target = daisyTargets[i].Get();
        if (!piece || !target) {
            RemovePiece(i);
            return false;
        }
        target->Move({0, -0.3f * Time::Delta(), 0});
        piece->Move(0.2f * (target->Position() - piece->Position()));
        if (Length(piece->Position() - cam.Position()) > 1) {
            RemovePiece(i);
            return false;
        }
    }
    return true;
}

Routine MoveDaisies(Ref<Object> cam) {
    while (daisySpawning) {
        const Object* camera = cam.Get();
        if (!camera) break;
        bool passDone = MovePieces(*camera);
        while (!passDone && !daisyArray.empty()) passDone = MovePieces(*camera);
        if (daisyArray.empty() && !passDone) {
            daisySpawning = false;
            Destroy(newDaisyLoc);
            break;
        }
        co_yield Seconds(0.01f);
    }
    daisyArray.clear();
    daisyTargets.clear();
}

}  // namespace

void PrettyExplosion(int x, int y, int num, const Template& piece, float scale, float upperRandDist, bool tilt) {
    if (!daisyArray.empty() || !piece) return;
    const Camera* camera = mainCam.Get();
    Object* cam = mainCamTrans.Get();
    if (!camera || !cam) return;
    daisySpawning = true;
    Launch(MoveDaisies(mainCamTrans));
    const Vec3 burst = camera->ScreenToWorld({static_cast<float>(x), static_cast<float>(y)}, 0.3f);
    const Vec2 centre{static_cast<float>(screenWidth) / 2, static_cast<float>(screenHeight) / 2};
    Object& holder = Object::Create("Celebration", camera->ScreenToWorld(centre, 32));
    holder.SetParent(cam);
    newDaisyLoc = holder;
    int angle = 200;
    for (int k = 0; k < num; ++k, angle += 360 / num) {
        Object& flying = piece.Spawn(burst, MAXROT);
        flying.localScale = {scale, scale, scale};
        if (tilt) {
            flying.LookAt(cam->Position());
        } else {
            flying.Rotate(0, 0, 180);
        }
        flying.SetParent(holder);
        daisyArray.emplace_back(flying);

        Object& target = Object::Create("CelebrationTarget", burst, cam->Rotation());
        target.SetParent(holder);
        target.Rotate(0, 0, static_cast<float>(angle));
        const float distance = Randy::RandomFloat(0.3f, upperRandDist);
        target.Move(-target.Right() * distance);
        daisyTargets.emplace_back(target);
    }
}

void UpgradeAnim(int numStars, Ref<Object> upgraded) {
    const Object* object = upgraded.Get();
    if (!object) return;
    upgradeAnimStars = numStars;
    upgradeAnimLoc = object->Position();
    upgradeAnim = true;
    upgradeFlashes = 0;
    upgradeFlashTime = Time::Now();
    const Rect point = RectOnWorldTarget(false, upgradeAnimLoc, 1, 1);
    const Rect burst = PinToRect(point, 40, 40, 1, 1);
    const bool building = object->Get<Interactable>() != nullptr;
    PrettyExplosion(static_cast<int>(burst.x), static_cast<int>(static_cast<float>(screenHeight) - burst.y), 25,
                    upgradeStars, 0.03f, 0.98f, building);
}

void ShowUpgradeFlash() {
    if (!upgradeAnim) return;
    // The row of stars stands just over the object's point on the screen.
    const Rect point = RectOnWorldTarget(false, upgradeAnimLoc, 1, 1);
    const Rect row = PinToRect(point, -40, 40, 160, 40);
    const float left = upgradeFlashTime + UPGRADEFLASHTIME - Time::Now();
    if (2 * left < 0) {
        upgradeFlashTime = Time::Now();
        if (++upgradeFlashes >= UPGRADEFLASHES) upgradeAnim = false;
    }
    // Each flash fades from full to nothing; the pass that starts the next one draws nothing.
    const ScopedTint fade(std::max(2 * left, 0.0f));
    ShowUpgradeStars(row, upgradeAnimStars, upgradeAnimStars, 32, 32);
}

}  // namespace Passive
