#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

/// Lets the player drag and zoom the main camera, and keeps it over the map.
class SmoothFollow : public Component {
  public:
    static constexpr float INITZOOM = 76.0f;
    static constexpr float MINZOOM = 40.0f;
    static constexpr float MAXZOOM = 70.0f;       ///< The highest resting zoom; anything above drifts back to it.
    static constexpr float MAXZOOMTEMP = 110.0f;  ///< The highest that a pinch reaches.
    static constexpr float POSITIONINGZOOM = 90.0f;

    static inline float currentZoom = INITZOOM;

    /// A lamp that hangs under the camera at a fixed height.
    static inline Ref<Object> childLight;

    /// The camera's resting height at a zoom.
    static constexpr float GetY(float zoom) { return zoom * 0.5f + 5.0f; }

    /// Backs away to POSITIONINGZOOM, as an object is picked up.
    static void StartPositioningZoom();

    void Start() override;
    void LateUpdate() override;

  private:
    static Vec3 DragCamera(Vec3 position);
    static Vec3 FollowPlacement(Vec3 position);

    static inline float oldZoom_ = INITZOOM;
};
