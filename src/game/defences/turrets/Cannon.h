// The air cannon: after a slow aim it blows a gust along three circles, throwing back the zombies in them and the
// smoke that hides them.
#pragma once

#include <array>

#include "engine/Mesh.h"
#include "engine/Template.h"
#include "game/defences/turrets/Turret.h"

class Cannon final : public Turret {
  public:
    static constexpr float INITSHOTFREQ = 12;
    static constexpr float LOCKEDSECONDS = 0.3f;
    static constexpr float WINDSPEED = 40;
    static constexpr int WINDDAMAGE = 50;
    static constexpr float BASEBLOWPOWER = 25;
    static constexpr float UPGRADEPOWER = 1.2f;
    static constexpr float TURNSPEED = 18;
    static constexpr float MINDEGREES = 5;

    static int Range();

    // The gust's circles along the aim, from the range: their distances from the cannon and their radii, and the
    // radius round the middle one beyond which nothing is blown.
    static inline float circle1Dist = 0, circle2Dist = 0, circle3Dist = 0;
    static inline float circle1Range = 0, circle2Range = 0, circle3Range = 0;
    static inline float halfRadius = 0;

    void MyStart() override;
    void MyUpdate() override;
    void Upgrade() override;
    void RecalcBlowPower();
    /// Starts blowing cloud `cloud` away; `dist` is its distance from the circle that caught it.
    void FlingSmoker(int cloud, float dist, Vec3 diffNormal);
    /// Throws live zombie `index` away along the gust; the throw starts now.
    void FlingZombie(int index, float dist, Vec3 diffNormal);

    /// The cloud table moved its entry `from` to `to`.
    void SmokerMoved(int from, int to);
    /// Cloud `cloud` is gone.
    void SmokerGone(int cloud);

    float myShotFreq = INITSHOTFREQ;
    float myAngle = 0;
    bool targetExists = false;
    bool targetLocked = false;
    float targetLockedTime = NONE;
    Zombie* targetZombieScript = nullptr;
    float nextShootTime = 0;
    float blowPower = BASEBLOWPOWER;
    float recoilTimer = 0;
    bool flingingSmoker = false;
    int mySmoker = NONE;
    Vec2 smokerEndLoc{0.0f};

    // What it looks like. The content fills these in.
    Template aWind;
    Template muzzleFlash;
    // Each upgrade's models, by the level it starts from.
    std::array<MeshRef, MAXVERSION> upgradeCannons;    ///< The turning top.
    std::array<MeshRef, MAXVERSION> upgradeTemplates;  ///< The base.

  private:
    void Blast(float now, float h);
    void BlowSmokers(Vec3 c1, Vec3 c2, Vec3 c3, Vec3 n);
    void BlowZombies(Vec3 c1, Vec3 c2, Vec3 c3, Vec3 n);
    void AimAt(float h, float now, float step);
    void MoveSmoker(float step);
    void ShowBlast(float now, Vec3 n);
    void Animate(float now, float step);

    Ref<Object> rotatingBit_;
    Ref<Object> myWind_;
};
