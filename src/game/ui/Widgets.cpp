#include "game/ui/Widgets.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/Gui.h"
#include "engine/Time.h"
#include "game/core/WindowState.h"
#include "game/ui/Controls.h"
#include "game/ui/Scopes.h"

namespace Passive {
namespace {

// The plaque's pieces, on the canvas.
constexpr float PLAQUEHEIGHT = 92;
constexpr float ENDWIDTH = 166;
constexpr float MIDDLEWIDTH = 236;
constexpr float SHORTWIDTH = 154;
constexpr float POSTWIDTH = 6;

constexpr float TURNSPEED = 50;  ///< Degrees a second, of the spinner and the rays.

/// One fan of three rays from the centre of `rect`, each turned `speed` degrees further than the last.
struct RayFan {
    float moveAlong;
    bool backward;
};
// The fan at 0 degrees is drawn twice, for a brighter sweep.
constexpr RayFan FANS[] = {{0, false},   {20, false},  {50, false}, {90, false}, {160, false},
                           {180, false}, {240, false}, {0, false},  {140, true}, {290, true}};

std::string_view RayStyle(Glow glow) {
    switch (glow) {
        case GLOWANIMGOLD: return "RaysGold";
        case GLOWANIMPURPLE: return "RaysPurple";
        default: return "Rays";
    }
}

}  // namespace

std::vector<PlaquePiece> PlaqueMiddles(float width) {
    const float w = width;
    // The assembly nearest in width wins, a tie going to the narrower one.
    if (std::abs(w - 568) >= std::abs(w - 486)) return {{std::trunc(w - 332), true}};
    if (std::abs(w - 722) >= std::abs(w - 568)) return {{std::trunc(w - 332), false}};
    if (std::abs(w - 804) >= std::abs(w - 722)) {
        // The extra width is shared in proportion to the two pieces.
        const float d = w - 722;
        const float r = SHORTWIDTH / MIDDLEWIDTH;
        return {{std::trunc(MIDDLEWIDTH + std::ceil(r * d)), false},
                {std::trunc(SHORTWIDTH + std::floor((1 - r) * d)), true}};
    }
    const float middle = std::trunc(MIDDLEWIDTH + std::ceil((w - 804) / 2));
    return {{middle, false}, {middle, false}};
}

void DrawTombStone(Rect rect, float anchor) {
    const float top = rect.y - PLAQUEHEIGHT;
    float x = rect.x + ENDWIDTH;
    // Each middle piece reaches a little under its neighbours, so that no seam of light shows where they meet.
    constexpr float OVERLAP = 1.5f;
    for (const PlaquePiece& middle : PlaqueMiddles(rect.width)) {
        Picture({x - OVERLAP, top, middle.width + 2 * OVERLAP, PLAQUEHEIGHT},
                middle.isShort ? "Tombstone1MiddleShort" : "Tombstone1Middle", anchor);
        x += middle.width;
    }
    Picture({rect.x, top, ENDWIDTH, PLAQUEHEIGHT}, "Tombstone1Left", anchor);
    Picture({rect.Right() - ENDWIDTH, top, ENDWIDTH, PLAQUEHEIGHT}, "Tombstone1Right", anchor);
    Picture({rect.x, rect.y, POSTWIDTH, rect.height}, "WindowColourBlack", anchor);
    Picture({rect.x, rect.Bottom() + POSTWIDTH, POSTWIDTH, -POSTWIDTH}, "WindowColourCornerBlack", anchor);
}

void DrawSpinner(Rect rect, float anchor) {
    const Rect screen = RectBuilderConstrainW(rect, anchor);
    const ScopedTurn turn(Time::Now() * TURNSPEED, screen);
    Gui::Box(screen, "", "GUIspinner");
}

void DrawRays(Glow glow, Rect rect, float anchor) {
    const GuiMatrix backup = Gui::matrix;
    const float halfWidth = rect.width / 2;
    const float halfHeight = rect.height / 2;
    const float width1 = halfWidth * GLOWSIZE;
    const float width2 = width1 * 0.9f;
    const float width3 = width2 * 0.9f;
    const float speed = Time::Now() * TURNSPEED;
    const Rect centre = Place({rect.x + halfWidth, rect.y + halfHeight, 0, 0}, anchor);
    const Vec2 pivot{centre.x, centre.y};
    const std::string_view style = RayStyle(glow);
    const float thickness = width2 / 10;
    for (const RayFan& fan : FANS) {
        const float turn = fan.backward ? -speed : speed;
        Gui::RotateAround(fan.moveAlong + turn, pivot);
        for (const float length : {width1, width2, width3}) {
            Gui::Box(Place({rect.x + halfWidth, rect.y + halfHeight, length, thickness}, anchor), "", style);
            Gui::RotateAround(turn, pivot);
        }
        Gui::matrix = backup;
    }
}

void DrawAlphaRect(Rect screenRect, std::string_view style, float alpha) {
    const ScopedTint tint(Color{1, 1, 1, alpha});
    Gui::Box(screenRect, "", style);
}

void ShowUpgradeStars(Rect pinRect, int version, int maxVersion, int gap, int starSize) {
    for (int i = 0; i < maxVersion; ++i) {
        const float centred = 60.0f + static_cast<float>(i * gap) - static_cast<float>(maxVersion * gap + 32) / 2;
        const Rect star = PinToRect(pinRect, static_cast<int>(centred), -70, starSize, starSize);
        Gui::Box(star, "", i < version ? "StarFull" : "StarEmpty");
    }
}

std::string_view SpeedUpIcon(int mins) {
    switch (mins) {
        case 15: return "15MSpeed";
        case 30: return "30MSpeed";
        case 60: return "1HSpeed";
        case 180: return "3HSpeed";
        case 360: return "6HSpeed";
        case 720: return "12HSpeed";
        case 1440: return "24HSpeed";
        default: return "";
    }
}

void DrawScreenFrame(std::string_view frameStyle, std::string_view badge) {
    // Thin edges only: the base stays in view. The sides run long, so that a tall screen is framed to the bottom.
    for (const Rect edge : {Rect{0, 0, 1024, 5}, {0, 595, 1024, 50}, {0, 5, 5, 1200}, {1019, 5, 5, 1200}}) {
        Gui::Box(RectBuilderConstrain(edge), "", frameStyle);
    }
    if (!badge.empty()) Gui::Box(RectBuilderConstrain({944, 5, 75, 40}), "", badge);
}

namespace {

constexpr float ARMTIME = 1;  ///< Seconds for the arm to reach out.
constexpr float ARMLENGTH = 260;

}  // namespace

ZombieArm::ZombieArm(float startX) {
    reach_ = std::clamp((Time::Now() - openWindowTime) / ARMTIME, 0.0f, 1.0f);
    // It eases out, slowing as it comes to rest.
    const float eased = 1 - (1 - reach_) * (1 - reach_);
    rect_ = {startX - ARMLENGTH * eased, 470, ARMLENGTH, 90};
}

bool ZombieArm::Draw(std::string_view label, bool needsServer) const {
    Picture(rect_, "ZombieArm");
    const Rect button{rect_.x + 10, rect_.y + 25, 120, 40};
    if (reach_ < 0.5f) {
        Picture(button, "ButtonGreen");
        return false;
    }
    if (needsServer) return ServerButton(button, "ButtonGreen", label, {rect_.x + 50, rect_.y + 25, 40, 40});
    return DecoratedButton(button, "ButtonGreen", label);
}

bool ZombieArm::UnderPointer() const { return PointerOver(rect_); }

}  // namespace Passive
