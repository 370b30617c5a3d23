#include "drive/CanvasPoints.h"

#include <vector>

#include "engine/Gui.h"
#include "game/core/WindowState.h"
#include "game/ui/Layout.h"

namespace CanvasPoints {
namespace {

struct Mapping {
    Rect canvas;
    Rect screen;
    int depth;  ///< lower lies on top
};

std::vector<Mapping> laying;   // by the frame that is being stepped
std::vector<Mapping> laidOut;  // by the last whole frame

void Note(Rect canvas, Rect screen) {
    if (canvas.width > 0 && canvas.height > 0 && screen.width > 0 && screen.height > 0) {
        laying.push_back({canvas, screen, Gui::depth});
    }
}

float Area(const Mapping& m) { return m.canvas.width * m.canvas.height; }

/// Whether `a` rather than `b` decides where a point lies: the front-most, unless `anyDepth`, and then the smallest.
bool Before(const Mapping& a, const Mapping& b, bool anyDepth) {
    if (!anyDepth && a.depth != b.depth) return a.depth < b.depth;
    return Area(a) < Area(b);
}

/// Of the rectangles that hold the point, on the canvas or on the screen, the one that decides where it lies.
template <class Holds>
const Mapping* Around(const Holds& holds, bool anyDepth = false) {
    const Mapping* found = nullptr;
    for (const Mapping& m : laidOut) {
        if (holds(m) && (found == nullptr || Before(m, *found, anyDepth))) found = &m;
    }
    return found;
}

float Anchor() { return Passive::windowState != NONE ? Passive::BOXPOS : Passive::STRETCHED; }

/// Through the mapping of `m`, or else through the inverse of the one that ToScreen falls back to.
Vec2 OnCanvas(const Mapping* m, Vec2 screen) {
    if (m) {
        return {m->canvas.x + (screen.x - m->screen.x) * m->canvas.width / m->screen.width,
                m->canvas.y + (screen.y - m->screen.y) * m->canvas.height / m->screen.height};
    }
    const Vec2 origin = Passive::ScaleTarget({0, 0}, Anchor());
    const Vec2 unit = Passive::ScaleTarget({1, 1}, Anchor()) - origin;
    return {(screen.x - origin.x) / unit.x, (screen.y - origin.y) / unit.y};
}

/// Holds a point of the screen.
auto HoldsOnScreen(Vec2 screen) {
    return [screen](const Mapping& m) { return m.screen.Contains(screen); };
}

}  // namespace

void Watch() { Passive::onMapped = Note; }

void BeginFrame() { laying.clear(); }

void EndFrame() { laying.swap(laidOut); }

Vec2 ToScreen(Vec2 canvas) {
    const Mapping* m = Around([canvas](const Mapping& m) { return m.canvas.Contains(canvas); });
    if (!m) return Passive::ScaleTarget(canvas, Anchor());
    return {m->screen.x + (canvas.x - m->canvas.x) * m->screen.width / m->canvas.width,
            m->screen.y + (canvas.y - m->canvas.y) * m->screen.height / m->canvas.height};
}

Vec2 ToCanvas(Vec2 screen) { return OnCanvas(Around(HoldsOnScreen(screen)), screen); }

Vec2 PointedAtOnCanvas(Vec2 screen) { return OnCanvas(Around(HoldsOnScreen(screen), true), screen); }

}  // namespace CanvasPoints
