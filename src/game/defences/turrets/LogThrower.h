// A catapult against the inside of the wall that hurls a bunch of tree trunks over it, onto the zombies walking up
// to it. It never turns: its two target points outside the wall are fixed where it was placed.
#pragma once

#include <array>

#include "engine/Mesh.h"
#include "engine/Template.h"
#include "game/defences/turrets/Turret.h"

class LogThrower final : public Turret {
  public:
    static constexpr int MAXLOGS = MAXVERSION + 1;
    static constexpr float TARGETOFFSET = 24;
    static constexpr float SECONDTARGETOFFSET = 29;
    static constexpr float RANGE = 400;        ///< Squared radius of the near zone round `myTarget`.
    static constexpr float SECONDRANGE = 625;  ///< Squared radius of the far zone round `mySecondTarget`.
    static constexpr float LOGAREA = 64;       ///< Squared radius that a log strikes.
    static constexpr float GIANTAREA = 100;    ///< Squared radius within which a giant bats a log back.
    static constexpr int LOGDAMAGE = 600;
    static constexpr float SHOTFREQ = 0.2f;
    static constexpr int RELOADTIME = 6;
    static constexpr float LOGSPEED = 20;
    static constexpr float AIMPAUSE = 0.15f;  ///< From the aim to the first log.
    static constexpr float GIANTLEAD = 8.5f;  ///< The aim ahead of a giant,
    static constexpr float GIANTHEIGHT = 8;   ///< and the height at which its logs come down.

    void MyStart() override;
    void MyUpdate() override;
    void Upgrade() override;
    /// Jamming also drops what is on the arm and in the air.
    void Jam(bool jammed) override;
    /// Puts the bunch's logs on the arm, for a battle or a replay.
    void ShowLogs();
    /// Drops the logs on the arm and in the air and starts a fresh reload. Nothing while a base is loading, nor
    /// before the start, which sets all of that up itself.
    void ResetThrower();
    /// Where log `index` lands round the aim point.
    Vec3 TargetOffset(Vec3 posn, int index) const;
    void EfficientToReal();

    Vec3 myTarget{0.0f}, mySecondTarget{0.0f};
    int numLogs = 1;
    float zombieOffset = 10;  ///< The lead of the aim ahead of a zombie, toward the wall.
    float yOffset = 0;        ///< The height at which the logs come down.
    float journeyTime = 0;
    bool launching = false;  ///< A bunch is aimed or under way.
    float launchTime = 0;
    float releaseTime = 0;  ///< When the next log may go; after the last, when the bunch ends.
    int launched = 0;
    bool ready = false;  ///< The first reload since a start or reset has begun.
    float reloadTimer = 0;
    int ammo = 0;  ///< Logs on the arm.
    float logReloadTimer = 0;
    std::array<Vec3, MAXLOGS> logTargets{};
    std::array<float, MAXLOGS> startTimes{};
    std::array<bool, MAXLOGS> struck{};
    std::array<bool, MAXLOGS> deflected{};
    Vec3 armRight{1, 0, 0};  ///< The arm's hinge, across which the logs spread.

    // What it looks like. The content fills these in.
    Template aLog, aLogShadow, aDustKick;
    std::array<MeshRef, MAXVERSION> upgradeFrames;  ///< By the level each upgrade starts from; the arm stays.

  private:
    void EndBunch(float now);
    /// During a catch-up: the ticks that would change nothing, up to the next log or look for a zombie.
    void RestUntilDue();
    void Release(float now);
    void LoadLog(float now);
    void LookForAim(float now);
    Vec3 AimPoint(const Zombie& zombie, float lead) const;
    void FlyLogs(float now);
    void Land(int i);
    void ShowFlight(int i, float now);
    void ClearLogs();
    /// A log on the arm, in place `place`, lying `drop` below it.
    Object* MakeLog(int place, float drop);
    /// A log in the air, leaving from the arm.
    Object* MakeLooseLog();
    void SwingArm(Quat goal, float factor);
    /// Draws the logs of the bunch still on the arm to the launch point, the later ones faster.
    void GatherLogs(float now, float step);
    /// Hangs something it throws or leaves on the ground under the thrower, so that it goes when the thrower goes.
    Object& Adopt(Object& object);

    Ref<Object> rotatingBit_;
    Quat upRot_, downRot_;
    Vec3 launchLoc_{0.0f};
    std::array<Vec3, MAXLOGS> logPosns_{};  ///< Where the logs lie with the arm down.
    std::array<Vec3, MAXLOGS> logLocal_{};  ///< The same places on the arm.
    std::array<Ref<Object>, MAXLOGS> logObjects_;
    std::array<Ref<Object>, MAXLOGS> logShadows_;
    std::array<Vec3, MAXLOGS> deflectLocs_{};
    bool deflectedSomething_ = false;
    Zombie* animatingZombie_ = nullptr;
    Ref<Object> myDustKick_;
    float dustTimer_ = NONE;
    Vec3 initShadowScale_{1.0f};
};
