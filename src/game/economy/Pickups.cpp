/*
 * Moves energy and coins from the world to their gauges on the screen, and books their value on
 * arrival. Energy flies to the top of the tube, sinks, and is then added. A coin may first fall
 * from a toss, then flies to the money bar and pays through PayNow. Flight targets are worked out
 * anew each frame from the camera, so they follow the view. Coins registered with ExpectCoin stay
 * listed until PayNow runs, which lets SettleCoins, EmptyCoins and CoinsInFlight account for money
 * still in the air.
 */
#include "game/economy/Pickups.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Gui.h"
#include "engine/Time.h"
#include "game/core/Camera.h"
#include "game/core/Clock.h"
#include "game/core/Rotations.h"
#include "game/defences/EnergyTube.h"
#include "game/economy/Deliveries.h"
#include "game/ui/Layout.h"
#include "game/ui/Scopes.h"
#include "game/ui/Widgets.h"

namespace {

/// How far in front of the camera the pickups fly, in world units.
constexpr float FLYDEPTH = 5;
constexpr float ARRIVED = 0.1f;
constexpr float MAXSPIN = 500;
constexpr float SPINUP = 500;  ///< degrees a second, each second
constexpr float FLYSPEED = 50;
constexpr float SINKSPEED = 2;
constexpr float TUMBLESPEED = 350;
constexpr float TUMBLEINTERVAL = 0.5f;
// Nothing shrinks away entirely on its way.
constexpr float MINENERGYSCALE = 0.1f;
constexpr float MINCOINSCALE = 0.08f;
// The cap of the tube jumps for each unit that arrives, and sinks back.
constexpr float CAPJUMP = 20;
constexpr float CAPSINK = 40;
/// How fast a tossed coin's goal sinks under it.
constexpr float COINFALL = 40;
/// How long a picked coin's value shows.
constexpr float LABELTIME = 2;

/// The world point at a screen point, counted from the bottom left in pixels, in front of the camera.
Vec3 ScreenTarget(float x, float y) {
    // Without a main camera the pixel numbers are returned as they are, at depth 0, so callers
    // need no test of their own.
    const Camera* camera = Passive::mainCam.Get();
    return camera ? camera->ScreenToWorld({x, y}, FLYDEPTH) : Vec3{x, y, 0};
}

float ScreenW() { return static_cast<float>(Passive::screenWidth); }
float ScreenH() { return static_cast<float>(Passive::screenHeight); }

/// Minted coins on their way, which a clear or a load must not lose.
std::vector<Ref<Gold>> expectedCoins;

}  // namespace

void Energy::Start() {
    state = ONFLOOR;
    changeTime_ = Time::Now() + TUMBLEINTERVAL;
    // Kept as the base for shrinking: each frame scales from this, not from the last result, so
    // the shrinking does not compound.
    initScale_ = Owner().localScale;
}

void Energy::Pick() {
    if (state == ONFLOOR) state = FLYING;
}

void Energy::Update() {
    if (SaveLoad::fastForwarding) return;
    RotateAnim();
    if (state == FLYING)
        Fly();
    else if (state == SWALLOWING)
        Sink();
}

void Energy::RotateAnim() {
    const float now = Time::Now();
    const float dt = Time::Delta();
    Owner().Rotate(0, 0, rotateSpeed_ * dt);
    Object* core = bit2.Get();
    if (!core) return;
    // The core tumbles one way for half a second, the other way for the next, and starts again from rest.
    if (now < changeTime_) {
        core->Rotate(0, TUMBLESPEED * dt, 0);
        return;
    }
    // With changeTime_ at 10.5 the core turns about y until 10.5 and about x until 11.0; then the
    // next round's first half runs to 11.5.
    if (now > changeTime_ + TUMBLEINTERVAL) {
        changeTime_ = now + TUMBLEINTERVAL;
        core->SetLocalRotation({});
    }
    core->Rotate(-TUMBLESPEED * dt, 0, 0);
}

void Energy::Fly() {
    const float dt = Time::Delta();
    rotateSpeed_ = rotateSpeed_ >= MAXSPIN ? MAXSPIN : rotateSpeed_ + SPINUP * dt;
    // The top of the tube, in pixels from the top of the screen.
    const float tubeTop = (595 - Passive::tubeHeight) * ScreenH() / Passive::BASESCREENHEIGHT;
    // tubeTop counts from the top but ScreenTarget from the bottom, hence the subtraction. On a
    // screen 1920 wide, x is 1880.
    const Vec3 target = ScreenTarget(ScreenW() - ScreenW() / 48, ScreenH() - tubeTop);
    Object& self = Owner();
    const Vec3 next = self.Position() + Normalized(target - self.Position()) * FLYSPEED * dt;
    const float left = Length(next - target);
    // 0 means not measured yet, so the first frame of flight fixes the full distance. With 10
    // units then and 4 left now, the scale is 0.4 of the initial one.
    if (initDist_ == 0) initDist_ = left;
    self.localScale = initScale_ * std::max(left / initDist_, MINENERGYSCALE);
    // At 60 frames a second a step is about 0.83 units and can jump over the 0.1 radius, so rising
    // above the target counts as arrival too.
    if (left < ARRIVED || next.y > target.y) {
        Passive::energyCapY += CAPJUMP;
        state = SWALLOWING;
        // Hung on the camera so that it keeps its place on the screen while it sinks.
        self.SetParent(Passive::mainCamTrans);
        self.SetPosition(target);
        return;
    }
    self.SetPosition(next);
}

void Energy::Sink() {
    const float dt = Time::Delta();
    // Every sinking unit lowers the same cap: one alone undoes its jump of 20 in half a second,
    // two sink it at 80 a second. The unit that reaches the bottom sets it to 0.
    Passive::energyCapY -= CAPSINK * dt;
    const Vec3 bottom = ScreenTarget(ScreenW() - ScreenW() / 48, 0);
    Object& self = Owner();
    const Vec3 toBottom = bottom - self.Position();
    const float step = SINKSPEED * dt;
    if (Length(toBottom) > step)
        self.Move(Normalized(toBottom) * step);
    else
        self.SetPosition(bottom);
    if (Length(self.Position() - bottom) >= ARRIVED) return;
    Passive::GiveEnergy(energyValue);
    Passive::energyCapY = 0;
    std::erase_if(Passive::spawnedEnergies, [this](const Ref<Energy>& e) { return e.Get() == this || !e; });
    Destroy(&self);
}

void Gold::Start() { initScale_ = Owner().localScale; }

void Gold::Toss(Vec3 target) {
    tossed_ = true;
    tossTarget_ = target;
}

void Gold::Pick() {
    if (flying) return;
    // Set only here, so a coin that takes off after a toss shows no label.
    flyStartTime_ = Time::Now();
    pickedPos_ = Owner().Position() + Vec3{5, 0, 0};
    TakeOff();
}

void Gold::Update() {
    if (flying) {
        Fly();
    } else if (tossed_ && !SaveLoad::fastForwarding) {
        // Only the fall waits for fast forwarding to end; a coin already flying goes on.
        Fall();
    }
}

void Gold::Fall() {
    const float dt = Time::Delta();
    Object& self = Owner();
    // Covers a fraction dt of the remaining way, so the throw slows as it nears its goal. The goal
    // itself drops 20 units in the first half second, which bends the path down to the ground at y
    // = 0.
    Vec3 at = self.Position() + (tossTarget_ - self.Position()) * dt;
    tossTarget_.y -= COINFALL * dt;
    if (at.y < 0) {
        at.y = 0;
        self.SetPosition(at);
        TakeOff();
        return;
    }
    self.SetPosition(at);
}

void Gold::TakeOff() {
    tossed_ = false;
    flying = true;
    Owner().SetParent(Passive::mainCamTrans);
}

void Gold::Fly() {
    const float dt = Time::Delta();
    rotateSpeed_ = rotateSpeed_ >= MAXSPIN ? MAXSPIN : rotateSpeed_ + SPINUP * dt;
    // Dividing by 0.98 puts the goal just above the screen: about 1102 on a height of 1080.
    const Vec3 target = ScreenTarget(ScreenW() / 9.8f, ScreenH() / 0.98f);
    Object& self = Owner();
    const Vec3 next = self.Position() + Normalized(target - self.Position()) * FLYSPEED * dt;
    const float left = Length(next - target);
    if (initDist_ == 0) initDist_ = left;
    self.localScale = initScale_ * std::max(left / initDist_, MINCOINSCALE);
    self.Rotate(0, 0, rotateSpeed_ * dt);
    if (left < ARRIVED || next.y > target.y) {
        PayNow();
        Destroy(&self);
        return;
    }
    self.SetPosition(next);
}

void Gold::PayNow() {
    // Must come before the test for 0. SettleCoins loops until the list is empty, and a coin
    // emptied by EmptyCoins would otherwise stay listed and keep it looping forever.
    std::erase_if(expectedCoins, [this](const Ref<Gold>& coin) { return coin.Get() == this || !coin; });
    if (mintedValue == 0) return;
    // Zeroed as it is taken, so a coin of 50 settled early books 50 once and nothing when it
    // lands.
    const int value = std::exchange(mintedValue, 0);
    Passive::GiveGold(value, zombieDropped);
}

void Gold::DrawGui() {
    const float now = Time::Now();
    if (flyStartTime_ == NONE || now >= flyStartTime_ + LABELTIME) return;
    // Falls from 1 to 0 in the first second and drives both tint and drift: after 0.25 seconds it
    // is 0.75, and the label has moved 0.25 in x and 0.75 in z.
    const float a = flyStartTime_ + 1 - now;
    if (a <= 0) return;
    const Vec3 at = pickedPos_ + Vec3{1 - a, 0, 3 * (1 - a)};
    Rect label = Passive::RectOnWorldTarget(false, at, 80, 80);
    label.x -= 5;
    label.y -= 5;
    const Passive::ScopedTint fade(a);
    Gui::Box(label, "$" + std::to_string(mintedValue), "Font20YellowC");
}

void Passive::ExpectCoin(Gold& coin) { expectedCoins.emplace_back(&coin); }

void Passive::SettleCoins() {
    // Paying takes each off the list.
    while (!expectedCoins.empty()) {
        if (Gold* coin = expectedCoins.back().Get()) {
            coin->PayNow();
        } else {
            // A coin that is gone cannot take itself off, so its entry is dropped here.
            expectedCoins.pop_back();
        }
    }
}

void Passive::EmptyCoins() {
    for (const Ref<Gold>& coin : expectedCoins) {
        // The coin stays listed and flies on; its arrival unlists it without paying.
        if (Gold* gold = coin.Get()) gold->mintedValue = 0;
    }
}

int64_t Passive::CoinsInFlight() {
    int64_t owed = 0;
    for (const Ref<Gold>& coin : expectedCoins) {
        if (const Gold* gold = coin.Get()) owed += gold->mintedValue;
    }
    return owed;
}

Energy& Passive::SpawnEnergy(Vec3 position) {
    // Without a template a bare object is created. It has no core, which RotateAnim allows for.
    Object& pickup = myEnergy ? myEnergy.Spawn(position, MAXROT) : Object::Create("Energy", position, MAXROT);
    Energy* energy = pickup.Get<Energy>();
    if (!energy) energy = &pickup.Add<Energy>();
    spawnedEnergies.emplace_back(energy);
    return *energy;
}

void Passive::ClearEnergies() {
    for (const Ref<Energy>& energy : spawnedEnergies) {
        if (Energy* pickup = energy.Get()) Destroy(&pickup->Owner());
    }
    spawnedEnergies.clear();
}

// Walks spawnedGolds only: entries made by ExpectCoin are on a separate list, which this leaves as
// it is.
void Passive::ClearGolds() {
    for (const Ref<Gold>& gold : spawnedGolds) {
        if (Gold* coin = gold.Get()) Destroy(&coin->Owner());
    }
    spawnedGolds.clear();
}
