// The long-range turret: one deadly shot every few seconds, faster with each level.
#pragma once

#include <array>

#include "engine/Mesh.h"
#include "engine/Template.h"
#include "game/defences/turrets/Turret.h"

class Sniper final : public Turret {
  public:
    static constexpr float INITSHOTFREQ = 5;
    static constexpr float UPGRADEREDUCTION = 0.65f;
    static constexpr int SHOTDAMAGE = 300;
    static constexpr float TURNSPEED = 170;
    static constexpr float MINDEGREES = 5;

    static int Range();

    void MyStart() override;
    void MyUpdate() override;
    void Upgrade() override;
    void SettleAim() override;
    /// Where it points: `myAngle`, or during a catch-up the angle still to be worked out.
    float Angle() const { return anglePending_ ? SightedAngle() : myAngle; }
    void RecalcLoadSpeed();

    float myShotFreq = INITSHOTFREQ;
    float myAngle = 0;
    bool targetExists = false;
    bool targetLocked = false;
    Zombie* targetZombieScript = nullptr;
    float nextShootTime = 0;
    float recoilTimer = 0;

    // What it looks like. The content fills these in.
    // Each upgrade's models, by the level it starts from.
    std::array<MeshRef, MAXVERSION> upgradeTemplates;  ///< The base.
    std::array<MeshRef, MAXVERSION> upgradeCannons;    ///< The turning top.
    Template muzzleFlash;

  private:
    void Shoot(float now);
    void Recoil(float step);

    Ref<Object> rotatingBit_;
};
