// What the six turret kinds share: a level, a slot in every zombie's distance checks, one clock, one way of turning
// and one way of finding the nearest zombie in range.
#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/Component.h"
#include "engine/Math.h"
#include "game/core/Clock.h"
#include "game/defences/Turrets.h"
#include "game/zombies/DistChecks.h"
#include "game/zombies/Zombie.h"
#include "rules/None.h"

class Turret : public Component {
  public:
    static constexpr int MAXVERSION = 5;

    /// The one-time start. Later calls do nothing.
    virtual void MyStart() = 0;
    /// One tick on the simulation clock.
    virtual void MyUpdate() = 0;
    /// Raises the level by one and applies it; may come before or after the start. Nothing past `MAXVERSION`.
    virtual void Upgrade() = 0;
    /// The EMP chip jams the turret or lets it go. A jammed turret keeps its target and timers.
    virtual void Jam(bool jammed) {
        empDisabled = jammed;
        Wake();
    }

    /// Ticks again from the next step of a catch-up: whatever changes a turret from outside its tick says so.
    void Wake() {
        if (restEntry_ >= 0 && static_cast<size_t>(restEntry_) < Passive::turretRests.size()) {
            Passive::turretRests[static_cast<size_t>(restEntry_)] = {};
        }
    }
    /// Its entry in `Passive::turretRests`, given when the placed lists are rebuilt.
    void SetRestEntry(int entry) { restEntry_ = entry; }

    /// Works out the angle that a catch-up left to be worked out when needed, and forgets the last sighting: at the
    /// start and end of every run, as the angle may be set from outside between them.
    virtual void SettleAim() {}

    /// The heading of a ground direction, in (-90, 270]: 0 faces +z, 90 faces +x.
    static float Heading(float dx, float dz) {
        float h = 90 - 57.29578f * std::atan2(dz, dx);
        if (h > 270) h -= 360;
        return h;
    }
    static float Normalised(float heading) { return heading < 0 ? heading + 360 : heading; }
    /// Moves `angle` toward `target` by at most `maxDegrees`, the short way round.
    static float TurnToward(float angle, float target, float maxDegrees);
    /// Whether an aim at `angle` is within `threshold` of `heading`. Only a difference above 180 is wrapped; the
    /// headings that reach this test never need the other side.
    static bool Locked(float angle, float heading, float threshold) {
        float delta = angle - heading;
        if (delta > 180) delta -= 360;
        return std::abs(delta) < threshold;
    }
    /// The test of `SurelyWithin` for an angle in degrees: the tangent of nine tenths of it, a margin far above
    /// the rounding of any heading.
    static float SureTangent(float degrees) { return std::tan(0.9f * degrees * 0.01745329f); }
    /// Whether ground directions a and b lie so near each other that the headings worked out from them are surely
    /// less apart than the angle whose `SureTangent` is given. False when in doubt, and for a zero direction.
    static bool SurelyWithin(float ax, float az, float bx, float bz, float sureTangent) {
        const float along = ax * bx + az * bz;
        const float across = ax * bz - az * bx;
        return along > 0 && std::abs(across) < sureTangent * along;
    }

    int version = 0;
    int nextDistCheckIndex = NONE;  ///< Its slot in every zombie's distance checks; NONE until started, or if full.
    bool initialized = false;
    bool shopPreview = false;  ///< The shop's copy, which fights on while the game is paused.
    bool empDisabled = false;
    Vec3 myPosition{0.0f};  ///< Where its range is measured from.
    /// Where it was placed, taken when the placed lists are rebuilt. What decides a battle reads this, never the
    /// model, whose parts move only to be seen.
    Vec3 placedAt{0.0f};
    // The way to the cannon's target, worked out afresh before each use.
    float dx = 0, dz = 0;

  protected:
    /// Takes the next free slot, and makes every live zombie due for it. A base that has used every slot gets none:
    /// the turret then looks at every zombie in every scan.
    void TakeSlot();

    bool Idle() const { return Passive::paused && !shopPreview; }
    static bool Gone(const Zombie* zombie) { return zombie == nullptr || zombie->dead || zombie->justSpawned; }

    /// `visit(Zombie&, float& nextCheck)` for each live zombie that this turret's distance checks say is due, in
    /// list order. The visitor sets the zombie's next check or leaves it due.
    template <class Visitor>
    void ScanDue(float now, Visitor visit) {
        if (nextDistCheckIndex != NONE) {
            nextDistChecks.Scan(nextDistCheckIndex, now, visit);
            return;
        }
        for (int i = 0; i < Zombie::numZombies; ++i) {
            float ignored = 0;
            visit(*Zombie::spawnedZombieScripts[i], ignored);
        }
    }

    /// `Heading` of a ground direction from the turret. A target that stands where it stood at the last call, as one
    /// at the wall does, gives the angle worked out then: the same bits give the same angle.
    float HeadingOf(float toX, float toZ) {
        const uint32_t x = std::bit_cast<uint32_t>(toX);
        const uint32_t z = std::bit_cast<uint32_t>(toZ);
        if (x != lastHeadingX_ || z != lastHeadingZ_ || !headingKnown_) {
            lastHeadingX_ = x;
            lastHeadingZ_ = z;
            lastHeading_ = Heading(toX, toZ);
            headingKnown_ = true;
        }
        return lastHeading_;
    }

    // A turret that keeps its target in its sights through a catch-up notes where the target was, and leaves the
    // angle, its heading, to be worked out once something needs it.
    void Sight(float toX, float toZ) {
        sightX_ = toX;
        sightZ_ = toZ;
        anglePending_ = true;
    }
    /// The angle that the last sighting gives, as the tick would have worked it out.
    float SightedAngle() const { return Normalised(Heading(sightX_, sightZ_)); }
    float sightX_ = 0, sightZ_ = 0;
    bool anglePending_ = false;  ///< The angle is that of the last sighting, still to be worked out.

    /// The nearest zombie within `range` of `myPosition` on the ground, or null. A zombie outside is left alone
    /// until it could have walked to the edge.
    Zombie* ScanNearest(float range, float now);

    /// The level step of the kinds that fight: one more level and the upgrade quests. False at the top level.
    bool RaiseLevel();

    /// After a catch-up tick: the ticks up to `rest` change nothing, nor do those up to `watch` in which no zombie is
    /// due. Outside a catch-up the turret keeps ticking.
    void Rest(float rest, float watch = -std::numeric_limits<float>::infinity()) {
        if (!SaveLoad::fastForwarding || restEntry_ < 0 ||
            static_cast<size_t>(restEntry_) >= Passive::turretRests.size()) {
            return;
        }
        // Without a slot every scan looks at every zombie, so there is nothing to watch.
        if (nextDistCheckIndex == NONE) watch = -std::numeric_limits<float>::infinity();
        const int slot = std::max(nextDistCheckIndex, 0);
        const float until = std::max(rest, std::min(watch, nextDistChecks.Earliest(slot)));
        Passive::turretRests[static_cast<size_t>(restEntry_)] = {rest, watch, slot, until};
    }
    /// The last time before `time`: a timer tested with `now >= time` has nothing due up to it.
    static float Before(float time) { return std::nextafter(time, -std::numeric_limits<float>::infinity()); }
    static constexpr float FOREVER = std::numeric_limits<float>::infinity();

  private:
    int restEntry_ = NONE;
    bool headingKnown_ = false;
    uint32_t lastHeadingX_ = 0;
    uint32_t lastHeadingZ_ = 0;
    float lastHeading_ = 0;
};
