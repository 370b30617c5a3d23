#include "engine/Input.h"

#include <deque>
#include <map>
#include <set>

#include "engine/Gui.h"
#include "engine/GuiPass.h"
#include "engine/InputFeed.h"
#include "engine/InputFrame.h"

namespace {

// A mouse that wanders less than this while held stays a tap, for the touches that drag and scroll.
constexpr float DEAD_ZONE = 6;
// Two fingers, either side of the pointer, spread this far apart per notch of the wheel.
constexpr float PINCH_START = 200;
constexpr float PINCH_PER_NOTCH = 30;

struct Finger {
    Vec2 position;
    Vec2 reported;  // where the last frame's touch list showed it
    bool began = true;
    bool ended = false;
};

struct State {
    int width = 1024;
    int height = 600;

    std::deque<InputEvent> queue;

    Vec2 pointer;
    bool held = false;
    bool secondaryHeld = false;
    bool pressed = false;
    bool released = false;
    std::vector<InputEvent> typing;

    // The mouse as touch 0.
    bool mouseTouch = false;
    bool mouseMoving = false;
    Vec2 mouseStart;
    Vec2 mouseReported;

    // A touch screen. The first finger down, while no other is, drives the pointer as well.
    std::map<int, Finger> fingers;
    int pointerFinger = -1;

    // The wheel as a pinch.
    enum class Pinch { Idle, Began, Moving } pinch = Pinch::Idle;
    float pinchNotches = 0;
    float pinchSeparation = 0;
    Vec2 pinchCentre;

    float scrollWheel = 0;
    std::vector<Rect> scrollViews;

    std::vector<Touch> touches;
};

State& S() {
    static State state;
    return state;
}

Vec2 ToGui(Vec2 screen) { return {screen.x, static_cast<float>(S().height) - screen.y}; }

// What one frame's taking of events has applied so far. The pointer and the secondary button count among the edged,
// beside the fingers.
struct Taken {
    static constexpr int POINTER = -1;
    static constexpr int SECONDARY = -2;

    std::set<int> edged;
    bool pointerMoved = false;
    float wheel = 0;

    bool EdgeWaits() const { return edged.contains(POINTER) || pointerMoved; }
    void MovePointer(State& s, Vec2 position) {
        pointerMoved = pointerMoved || position != s.pointer;
        s.pointer = position;
    }
};

// Each applies one event, or returns false when the event must wait for the next frame.
bool TakePointerEdge(State& s, Taken& taken, const InputEvent& event) {
    const bool down = event.kind == InputEvent::Kind::PointerDown;
    // A touch screen's pointer goes down and up with its finger.
    if (s.pointerFinger >= 0 || down == s.held) return true;
    if (taken.EdgeWaits()) return false;
    taken.edged.insert(Taken::POINTER);
    s.pointer = event.position;
    s.held = down;
    (down ? s.pressed : s.released) = true;
    return true;
}

bool TakeTouchDown(State& s, Taken& taken, const InputEvent& event) {
    if (s.fingers.contains(event.finger)) return true;
    const bool drives = s.fingers.empty() && !s.held;
    if (taken.edged.contains(event.finger) || (drives && taken.EdgeWaits())) return false;
    taken.edged.insert(event.finger);
    s.fingers[event.finger] = {event.position, event.position};
    if (drives) {
        taken.edged.insert(Taken::POINTER);
        s.pointerFinger = event.finger;
        s.pointer = event.position;
        s.held = s.pressed = true;
    }
    return true;
}

bool TakeTouchMove(State& s, Taken& taken, const InputEvent& event) {
    const auto found = s.fingers.find(event.finger);
    if (found == s.fingers.end()) return true;
    const bool drives = event.finger == s.pointerFinger;
    if (taken.edged.contains(event.finger) || (drives && taken.edged.contains(Taken::POINTER))) return false;
    found->second.position = event.position;
    if (drives) taken.MovePointer(s, event.position);
    return true;
}

bool TakeTouchUp(State& s, Taken& taken, const InputEvent& event) {
    const auto found = s.fingers.find(event.finger);
    if (found == s.fingers.end() || found->second.ended) return true;
    const bool drives = event.finger == s.pointerFinger;
    if (taken.edged.contains(event.finger) || (drives && taken.EdgeWaits())) return false;
    taken.edged.insert(event.finger);
    found->second.position = event.position;
    found->second.ended = true;
    if (drives) {
        taken.edged.insert(Taken::POINTER);
        s.pointerFinger = -1;
        s.pointer = event.position;
        s.held = false;
        s.released = true;
    }
    return true;
}

bool Take(State& s, Taken& taken, const InputEvent& event) {
    using Kind = InputEvent::Kind;
    switch (event.kind) {
        case Kind::PointerMove:
            if (taken.edged.contains(Taken::POINTER)) return false;
            taken.MovePointer(s, event.position);
            return true;
        case Kind::PointerDown:
        case Kind::PointerUp: return TakePointerEdge(s, taken, event);
        case Kind::SecondaryDown:
        case Kind::SecondaryUp:
            if (!taken.edged.insert(Taken::SECONDARY).second) return false;
            s.secondaryHeld = event.kind == Kind::SecondaryDown;
            return true;
        case Kind::Wheel: taken.wheel += event.amount; return true;
        case Kind::TouchDown: return TakeTouchDown(s, taken, event);
        case Kind::TouchMove: return TakeTouchMove(s, taken, event);
        case Kind::TouchUp: return TakeTouchUp(s, taken, event);
        case Kind::Text:
        case Kind::Key: s.typing.push_back(event); return true;
    }
    return true;
}

// The wheel scrolls the view under the pointer, or else pinches the camera.
void TakeWheel(State& s, float wheel) {
    if (wheel == 0) return;
    const Vec2 at = ToGui(s.pointer);
    for (const Rect& view : s.scrollViews) {
        if (view.Contains(at)) {
            s.scrollWheel = wheel;
            return;
        }
    }
    if (s.fingers.empty() && !s.mouseTouch) s.pinchNotches += wheel;
}

// Applies queued events until one must wait for the next frame: a second edge of the same button or finger, or an
// edge of the pointer after it has moved, or a move after its edge. So a click that arrives at once still spans two
// frames, and a drag that arrives at once is still seen to press, move and let go.
void TakeEvents() {
    State& s = S();
    Taken taken;
    while (!s.queue.empty() && Take(s, taken, s.queue.front())) s.queue.pop_front();
    TakeWheel(s, taken.wheel);
}

void ListFingers() {
    State& s = S();
    for (auto& [id, finger] : s.fingers) {
        Touch touch;
        touch.position = finger.position;
        touch.delta = finger.position - finger.reported;
        touch.phase = finger.began            ? Touch::Phase::Began
                      : finger.ended          ? Touch::Phase::Ended
                      : touch.delta != Vec2{} ? Touch::Phase::Moved
                                              : Touch::Phase::Stationary;
        if (finger.began) touch.delta = {};
        finger.began = false;
        finger.reported = finger.position;
        s.touches.push_back(touch);
    }
}

void ListMouse() {
    State& s = S();
    if (s.pressed) {
        s.mouseTouch = true;
        s.mouseMoving = false;
        s.mouseStart = s.mouseReported = s.pointer;
        s.touches.push_back({Touch::Phase::Began, s.pointer, {}});
        return;
    }
    if (!s.mouseTouch) return;
    if (!s.mouseMoving && Length(s.pointer - s.mouseStart) > DEAD_ZONE) s.mouseMoving = true;
    const Vec2 position = s.mouseMoving ? s.pointer : s.mouseStart;
    Touch touch{Touch::Phase::Stationary, position, position - s.mouseReported};
    if (s.released) {
        touch.phase = Touch::Phase::Ended;
        s.mouseTouch = false;
    } else if (touch.delta != Vec2{}) {
        touch.phase = Touch::Phase::Moved;
    }
    s.mouseReported = position;
    s.touches.push_back(touch);
}

void ListPinch() {
    State& s = S();
    const auto fingersAt = [&](Touch::Phase phase, float separation, float change) {
        const Vec2 half{separation / 2, 0};
        const Vec2 move{change / 2, 0};
        s.touches.push_back({phase, s.pinchCentre - half, -move});
        s.touches.push_back({phase, s.pinchCentre + half, move});
    };
    switch (s.pinch) {
        case State::Pinch::Idle:
            if (s.pinchNotches == 0) return;
            s.pinch = State::Pinch::Began;
            s.pinchCentre = s.pointer;
            s.pinchSeparation = PINCH_START;
            fingersAt(Touch::Phase::Began, s.pinchSeparation, 0);
            return;
        case State::Pinch::Began:
        case State::Pinch::Moving: {
            if (s.pinchNotches == 0) {
                fingersAt(Touch::Phase::Ended, s.pinchSeparation, 0);
                s.pinch = State::Pinch::Idle;
                return;
            }
            const float before = s.pinchSeparation;
            s.pinchSeparation = std::max(10.0f, before + s.pinchNotches * PINCH_PER_NOTCH);
            s.pinchNotches = 0;
            s.pinch = State::Pinch::Moving;
            fingersAt(Touch::Phase::Moved, s.pinchSeparation, s.pinchSeparation - before);
            return;
        }
    }
}

}  // namespace

namespace Input {

Vec2 Pointer() { return S().pointer; }
bool Pressed() { return S().pressed && !Gui::IsPainting(); }
bool Released() { return S().released && !Gui::IsPainting(); }
bool Held() { return S().held; }
bool SecondaryHeld() { return S().secondaryHeld; }
std::span<const Touch> Touches() { return S().touches; }

}  // namespace Input

namespace Screen {

int Width() { return S().width; }
int Height() { return S().height; }

}  // namespace Screen

namespace InputFeed {

void Push(InputEvent event) { S().queue.push_back(std::move(event)); }

void SetScreenSize(int width, int height) {
    S().width = width;
    S().height = height;
}

void Reset() {
    State& s = S();
    s.queue.clear();
    s.held = s.secondaryHeld = s.pressed = s.released = false;
    s.typing.clear();
    s.mouseTouch = false;
    s.fingers.clear();
    s.pointerFinger = -1;
    s.pinch = State::Pinch::Idle;
    s.pinchNotches = 0;
    s.scrollWheel = 0;
    s.touches.clear();
}

}  // namespace InputFeed

namespace InputFrame {

Vec2 Pointer() { return ToGui(S().pointer); }
bool PressEdge() { return S().pressed; }
bool ReleaseEdge() { return S().released; }
bool Held() { return S().held; }
std::span<const InputEvent> Typing() { return S().typing; }
float ScrollWheel() { return S().scrollWheel; }
void SetScrollViews(std::vector<Rect> views) { S().scrollViews = std::move(views); }

}  // namespace InputFrame

// The frame's input is taken here; the GUI's passes are in Gui.cpp.
namespace GuiPass {

void BeginFrame() {
    State& s = S();
    s.pressed = s.released = false;
    s.typing.clear();
    s.scrollWheel = 0;
    s.touches.clear();
    std::erase_if(s.fingers, [](const auto& entry) { return entry.second.ended; });

    TakeEvents();
    if (!s.fingers.empty()) {
        ListFingers();
        s.mouseTouch = false;
    } else {
        ListMouse();
        if (s.touches.empty()) {
            ListPinch();
        } else {
            s.pinch = State::Pinch::Idle;
            s.pinchNotches = 0;
        }
    }
}

}  // namespace GuiPass
