// Rectangles over points of the world: marks and labels above objects.
#include <algorithm>

#include "engine/Camera.h"
#include "game/core/Camera.h"
#include "game/ui/Layout.h"

namespace Passive {

Rect RectOnWorldTarget(bool offset, Vec3 worldCoords, int width, int height) {
    const Camera* camera = mainCam.Get();
    const Vec3 screenPoint = camera ? camera->WorldToScreen(worldCoords) : Vec3{};
    const auto w = static_cast<float>(screenWidth);
    const auto h = static_cast<float>(screenHeight);
    // The corner keeps the unscaled half-size offset from the point; only the size follows the screen.
    float x = screenPoint.x - static_cast<float>(width / 2);
    float y = h - screenPoint.y - static_cast<float>(height / 2);
    if (offset) {
        x = std::max(0.1f * w, std::min(x - 130.0f, 0.9f * w));
        y = std::min(0.8f * h, std::max(y + 10.0f, 0.04f * h));
    }
    const float d = h / BASESCREENHEIGHT;
    return {x, y, static_cast<float>(width) * d, static_cast<float>(height) * d};
}

}  // namespace Passive
