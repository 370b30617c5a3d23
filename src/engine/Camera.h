#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

/// A warm key light and a cool fill.
struct Lighting {
    Vec3 toSun{0.42f, 0.82f, 0.38f};
    Color sun{0.56f, 0.5f, 0.38f};
    Color sky{0.56f, 0.6f, 0.68f};     // the fill on faces that look up
    Color ground{0.46f, 0.45f, 0.5f};  // and on those that look down
};

/// Draws the scene, looking along its object's +z, while `enabled`. Screen points are pixels from the bottom left.
class Camera : public Component {
  public:
    static constexpr float NEAR_PLANE = 0.15f;
    static constexpr float FAR_PLANE = 700;
    /// The ground that rays can hit: y = 0, this far from the origin in x and z.
    static constexpr float GROUND_REACH = 128;

    float fieldOfView = 60;     ///< Vertical.
    Rect viewport{0, 0, 1, 1};  ///< Fractions of the screen, from the bottom left.
    int order = 0;              ///< Higher draws later, over the others.
    Color background{0, 0, 0, 1};
    Lighting lighting;

    /// x and y on the screen; z is the distance in front of the camera.
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec2 point, float depth) const;
    /// Where the ray through a screen point meets the ground; the origin if it misses.
    Vec3 GroundPoint(Vec2 point) const;

    Rect PixelViewport() const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    /// Half the width and height of the view, one unit in front of the camera.
    Vec2 HalfExtent() const;
};
