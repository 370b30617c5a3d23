#include "game/ui/Layout.h"

namespace Passive {

Rect RectBuilderConstrainW(Rect rect, float anchor) {
    const float d = static_cast<float>(screenHeight) / BASESCREENHEIGHT;
    const float slack = static_cast<float>(screenWidth) - BASESCREENWIDTH * d;
    return {rect.x * d + anchor * slack, rect.y * d, rect.width * d, rect.height * d};
}

}  // namespace Passive
