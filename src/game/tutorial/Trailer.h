#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Template.h"

/// Films the game's advertisement: the chicken rides a zip line over the battlefield while the camera spins, hordes
/// and four giants pour in from one corner, and a chain of blasts goes off among them. It waits, paused, for "start!".
class Trailer : public Component {
  public:
    static inline int scene = 2;              ///< The zip-line sequence runs only while this is 2.
    static inline float changeTime = 9999;    ///< When the sequence starts; afterwards, when it started.
    static constexpr float CURVATURE = 0.8f;  ///< The sag of the zip line.
    static constexpr float RIDESPEED = 4;     ///< Along the line, units a second.

    Ref<Object> mainCam;  ///< The camera that films.
    Ref<Object> chicken;  ///< The one on the line.
    Ref<Object> zipEnd;   ///< The line's lower end.
    Template anExplosion;

    bool initialized = false;
    Vec3 zipStart;
    Vec3 endPos;
    float travelDist = 0;
    Vec3 moveAmount;

    /// The rider's height at `distance` along a line of length `length`, from `top` down to `bottom`.
    static float ZipHeight(float distance, float length, float top, float bottom);

    void Start() override;
    void Update() override;
    void DrawGui() override;

  private:
    void Begin();
    void Ride();
    void Blast(Vec3 at);
    Routine Explosions();
};
