// The rocket battery: a rack of eight that reloads one at a time and fires only when full, a salvo of rockets on
// high arcs round a point just ahead of the zombie.
#pragma once

#include <array>
#include <cmath>

#include "engine/Mesh.h"
#include "engine/Template.h"
#include "game/defences/turrets/Turret.h"

class Sam final : public Turret {
  public:
    static constexpr int INITRELOATTIME = 50;
    static constexpr int UPGRADEREDUCTION = 4;
    static constexpr float ROCKETHEIGHT = 20;
    static constexpr float WORLDSCALE = 2;
    static constexpr int MAXROCKETS = 8;
    static constexpr float THRUST = 2.5f;
    static constexpr float SHOTFREQ = 0.2f;
    static inline const float JOURNEYTIME = std::sqrt(ROCKETHEIGHT) * 0.5f;
    /// The lead of the aim toward the chicken: more for a zombie that is already running at her.
    static constexpr float FOLLOWLEAD = 9, WALKLEAD = 2;

    static int Range();

    /// The object's set-up, when it is made: it finds its rack and the places of its rockets.
    void Init() override;
    void MyStart() override;
    void MyUpdate() override;
    void Upgrade() override;
    void RecalcLoadSpeed();
    /// Puts `num` rockets on the rack, or none when they would not all fit.
    void LoadRockets(int num);
    /// After a load has put back `ammo`, the flight start times and `target`: aims the rack at the salvo in flight.
    void LoadFlyingRockets();
    /// Where rocket `i` lands round the aim point.
    static Vec3 TargetOffset(int i, Vec3 target);
    void EfficientToReal();

    int ammo = NONE;            ///< On the rack; places `ammo` to 7 are spent or in the air.
    int initAmmo = MAXROCKETS;  ///< What the start loads when `ammo` is NONE: a full rack, or a moved one's rockets.
    float myReloadInterval = 0;
    float reloadTimer = 0;
    bool targetLocked = false;
    Zombie* targetZombieScript = nullptr;
    bool launching = false;
    float launchTime = 0;
    Vec3 target{0.0f};
    std::array<float, MAXROCKETS> startTimes{};
    std::array<Vec3, MAXROCKETS> startLocs{};
    Vec3 oldPosition{0.0f};  ///< The rack at rest; its range is measured from here.
    float recoilTimer = 0;

    // What it looks like. The content fills these in.
    Template aRocket, aFatRocket;
    Template rocketTrail, anExplosion, muzzleFlash;
    std::array<MeshRef, MAXVERSION> upgradeBits;  ///< The rack of each upgrade, by the level it starts from.

  private:
    void Launch(float now);
    void StartSalvo();
    void PlaceRocket(int i, float now, Vec3 landing);
    void MakeRocket(int i);
    void FaceRack(Vec3 point);
    void Recoil(float now, float step, Vec3 lastLanding);
    /// During a catch-up: the ticks that would change nothing, up to the next rocket to land or to leave the rack.
    void RestUntilDue();

    Ref<Object> rotatingBit_;
    std::array<Ref<Object>, MAXROCKETS> rocketPosns_;
    std::array<Ref<Object>, MAXROCKETS> rockets_;
    bool setRecoil_ = false;
};
