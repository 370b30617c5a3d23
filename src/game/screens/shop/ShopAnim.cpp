// The shop's preview stage: its camera films the picked item far outside the base, and the stage puts up a fresh copy
// of itself when its loop is over, so that the show repeats.
#include "game/screens/shop/ShopAnim.h"

#include "engine/Time.h"
#include "game/defences/Turrets.h"
#include "game/screens/shop/ShopLayout.h"
#include "game/ui/Layout.h"

namespace Passive {

void CreateShopAnim(int type) {
    if (type < 0 || type >= NUMOBJECTTYPES || !shopAnims[type]) return;
    ShopAnim::myType = type;
    Object& stage = shopAnims[type].Spawn(ShopAnim::STAGEPOSITION);
    ShopAnim* preview = stage.Get<ShopAnim>();
    shopAnim = preview ? Ref<ShopAnim>(*preview) : Ref<ShopAnim>();
    Camera* cam = stage.GetInChildren<Camera>();
    shopCam = cam ? Ref<Camera>(*cam) : Ref<Camera>();
}

}  // namespace Passive

void ShopAnim::Start() {
    startTime_ = Time::Now();
    numTurrets_ = Passive::numTurrets;
    if (Camera* cam = Owner().GetInChildren<Camera>()) {
        Passive::shopCam = *cam;
        Passive::ResizeCam(*cam, Passive::RectBuilderConstrainW(Passive::BUYCAMWINDOW, Passive::BOXPOS));
    }
}

void ShopAnim::Update() {
    if (Object* shown = theObject.Get(); shown != nullptr && rotating)
        shown->Rotate(0, 4 * rotSpeed * Time::Delta(), 0);
    if (Time::Now() <= startTime_ + loopDuration) return;
    // The new copy is up before the old one goes, so that the shop always names a live one.
    Passive::CreateShopAnim(myType);
    DestroyMe();
}

void ShopAnim::DestroyMe() {
    // The preview's turret gives its turret slot back.
    Passive::numTurrets = numTurrets_;
    Destroy(Owner());
}
