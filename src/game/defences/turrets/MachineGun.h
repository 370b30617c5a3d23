// The rapid-fire turret that every base starts with: two barrels firing in turn, eight bullets in the air at most.
#pragma once

#include <array>

#include "engine/Mesh.h"
#include "engine/Template.h"
#include "game/defences/turrets/Turret.h"

class Renderer;

class MachineGun final : public Turret {
  public:
    static constexpr float SHOTFREQ = 0.02f;
    static constexpr int MAXBULLETS = 8;
    static constexpr float BULLETSPEED = 150;
    static constexpr float INITDAMAGE = 10;
    static constexpr float TURNSPEED = 130;  ///< Degrees a second.
    static constexpr int MINDEGREES = 10;

    static int Range();
    /// No firing sound starts before this: the guns share one rattle.
    static inline float soundEndTime = 0;
    static inline Vec3 BARRELSCALE{0.0f};  ///< The barrels' scale at level 0, as the first gun found it.

    /// The object's set-up, when it is made and again when the player drops it. It keeps the bullets it has.
    void Init() override;
    void MyStart() override;
    void MyUpdate() override;
    void Upgrade() override;
    void SettleAim() override;
    /// Where it points: `myAngle`, or during a catch-up the angle still to be worked out.
    float Angle() const { return anglePending_ ? SightedAngle() : myAngle; }
    /// The catch-up's tick: the same decisions on the same clock, with nothing to see.
    void EfficientUpdate();
    /// Shows again what the catch-up left out.
    void EfficientToReal();
    /// Hides the bullets in the air, which fly on unseen.
    void HideBullets();
    /// Makes the pool of bullets afresh from `myBullet`. Bullets in the air fly on unseen, and still hit.
    void InitBullets();
    /// Shows `myAngle` on the part that turns.
    void Turn();

    float myDamage = INITDAMAGE;
    float myAngle = 0;
    bool targetExists = false;
    Zombie* targetZombieScript = nullptr;
    float nextShootTime = 0;
    bool leftShot = false;  ///< The next shot leaves from barrel 1.
    float closestZombieDist = 0;

    // The bullets in the air are the first `numBullets` entries.
    int numBullets = 0;
    std::array<float, MAXBULLETS> bulletHitTimes{};
    std::array<Zombie*, MAXBULLETS> targetScripts{};

    // What it looks like. The content fills these in.
    // Each upgrade's parts, by the level it starts from.
    Template myBullet;
    std::array<Template, MAXVERSION> upgradeBullets;
    std::array<MeshRef, MAXVERSION> upgradeTemplates;  ///< The body.
    std::array<MeshRef, MAXVERSION> upgradePlinths;
    Template muzzleFlash;

  private:
    /// Target scan, drop, aim and shot: what both ticks decide. `live` also shows it.
    void Aim(float now, float step, bool live);
    void FireBullet(float now, bool live);
    void LiveBullets(float now, float step);
    void RemoveBullet(int i, bool live);
    void ShowFlash(Object& barrel) const;

    Ref<Object> turning_;  ///< The body and barrels, above the plinth.
    Ref<Object> body_;
    Ref<Object> barrel1_, barrel2_;
    bool onTarget_ = false;  ///< `myAngle` is the angle of the last sighting, which was locked on.
    bool bulletsSpawned_ = false;
    std::array<Ref<Object>, MAXBULLETS> bullets_;
    std::array<Ref<Renderer>, MAXBULLETS> bulletRends_;
};
