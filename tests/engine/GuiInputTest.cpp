/*
 * Queues pointer, wheel and finger events, steps the input one frame at a time and checks the
 * touches and pointer state that result. Events are given at GUI points with y down and flipped by
 * the harness, so expected positions are in screen pixels with y up on a screen 600 high. What is
 * queued and held lives in shared static state, so the order of pushes and steps matters.
 */
#include <gtest/gtest.h>

#include "GuiHarness.h"

using namespace GuiHarness;

namespace {

using Phase = Touch::Phase;

// Takes one frame's input without running the GUI passes, which these tests don't need because
// they read only Input.
void Step() { GuiPass::BeginFrame(); }

// The finger number ties a down, its moves and its up together.
InputEvent Finger(InputEvent::Kind kind, int finger, Vec2 gui) {
    InputEvent event = At(kind, gui);
    event.finger = finger;
    return event;
}

TEST(GuiInput, MouseIsTouchZeroWithADeadZone) {
    struct Frame {
        std::function<void()> events;
        Phase phase;
        Vec2 position;  // GUI pixels
        Vec2 delta;     // screen pixels, y up
    };
    // The second row is about 3.6 pixels from the press, so the touch stays put. Once it moves to
    // 120, the delta counts from the last reported position: 20, not 17.
    const std::vector<Frame> frames{
        {[] { Down({100, 100}); }, Phase::Began, {100, 100}, {0, 0}},
        {[] { Move({103, 102}); }, Phase::Stationary, {100, 100}, {0, 0}},
        {[] { Move({120, 100}); }, Phase::Moved, {120, 100}, {20, 0}},
        {[] { Move({120, 90}); }, Phase::Moved, {120, 90}, {0, 10}},
        {[] {}, Phase::Stationary, {120, 90}, {0, 0}},
        {[] { Up({121, 90}); }, Phase::Ended, {121, 90}, {1, 0}},
    };
    for (size_t i = 0; i < frames.size(); ++i) {
        frames[i].events();
        Step();
        ASSERT_EQ(Input::Touches().size(), 1u) << i;
        const Touch& touch = Input::Touches()[0];
        EXPECT_EQ(touch.phase, frames[i].phase) << i;
        EXPECT_EQ(touch.position, (Vec2{frames[i].position.x, 600 - frames[i].position.y})) << i;
        EXPECT_EQ(touch.delta, frames[i].delta) << i;
    }
    // The ended touch is listed for one frame and is gone in the next.
    Step();
    EXPECT_TRUE(Input::Touches().empty());

    // A tap that never leaves the dead zone ends where it began, so it is no swipe.
    Down({100, 100});
    Step();
    Up({104, 100});
    Step();
    // The release at x 104 is still reported at 100. In the table the drag had already left the
    // dead zone, so there even a one-pixel move on release counted.
    EXPECT_EQ(Input::Touches()[0].position, (Vec2{100, 500}));
}

TEST(GuiInput, DragThatArrivesAtOnceStillPressesMovesAndLetsGo) {
    Down({100, 100});
    Move({150, 100});
    Move({200, 100});
    Up({200, 100});
    // Four events queued together take three frames. The two moves merge, so x 150 is never
    // reported.
    const std::vector<std::pair<Phase, float>> expected{{Phase::Began, 100}, {Phase::Moved, 200}, {Phase::Ended, 200}};
    for (const auto& [phase, x] : expected) {
        Step();
        ASSERT_EQ(Input::Touches().size(), 1u);
        EXPECT_EQ(Input::Touches()[0].phase, phase);
        EXPECT_EQ(Input::Touches()[0].position.x, x);
        EXPECT_EQ(Input::Pressed(), phase == Phase::Began);
        EXPECT_EQ(Input::Released(), phase == Phase::Ended);
    }
}

TEST(GuiInput, WheelIsAPinchOfTwoFingers) {
    Move({500, 300});
    Wheel(2);
    // Two notches spread the fingers from 200 to 260 pixels apart about the pointer at x 500,
    // which keeps their x positions adding up to 1000.
    const std::vector<std::pair<Phase, float>> expected{{Phase::Began, 200}, {Phase::Moved, 260}, {Phase::Ended, 260}};
    for (const auto& [phase, separation] : expected) {
        Step();
        ASSERT_EQ(Input::Touches().size(), 2u);
        const Touch& left = Input::Touches()[0];
        const Touch& right = Input::Touches()[1];
        EXPECT_EQ(left.phase, phase);
        EXPECT_FLOAT_EQ(right.position.x - left.position.x, separation);
        EXPECT_FLOAT_EQ(left.position.x + right.position.x, 1000);
        if (phase == Phase::Moved) {
            EXPECT_FLOAT_EQ(right.delta.x - left.delta.x, 60);
        }
        EXPECT_FALSE(Input::Pressed());
    }
    Step();
    EXPECT_TRUE(Input::Touches().empty());
}

TEST(GuiInput, FirstFingerDrivesThePointer) {
    InputFeed::Push(Finger(InputEvent::Kind::TouchDown, 7, {10, 10}));
    InputFeed::Push(Finger(InputEvent::Kind::TouchDown, 8, {50, 50}));
    Step();
    EXPECT_TRUE(Input::Pressed());
    EXPECT_EQ(Input::Touches().size(), 2u);
    InputFeed::Push(Finger(InputEvent::Kind::TouchMove, 8, {60, 60}));
    InputFeed::Push(Finger(InputEvent::Kind::TouchUp, 8, {60, 60}));
    Step();
    EXPECT_TRUE(Input::Held());
    // Finger 8 moved and lifted, yet the pointer stays with finger 7 at y 600 - 10.
    EXPECT_EQ(Input::Pointer(), (Vec2{10, 590}));
    EXPECT_EQ(Input::Touches()[1].phase, Phase::Ended);
    InputFeed::Push(Finger(InputEvent::Kind::TouchUp, 7, {12, 10}));
    Step();
    EXPECT_TRUE(Input::Released());
    EXPECT_EQ(Input::Touches().size(), 1u);
    // A finger's own down and up in one frame also span two.
    InputFeed::Push(Finger(InputEvent::Kind::TouchDown, 9, {10, 10}));
    InputFeed::Push(Finger(InputEvent::Kind::TouchUp, 9, {10, 10}));
    Step();
    EXPECT_TRUE(Input::Pressed());
    Step();
    EXPECT_TRUE(Input::Released());
}

TEST(GuiInput, ResetDropsWhatIsHeldAndQueued) {
    Down({10, 10});
    Step();
    Up({10, 10});
    Down({20, 20});
    // At this point a press is held and both its release and a new press are queued. None of them
    // may show up in the next step.
    InputFeed::Reset();
    Step();
    EXPECT_FALSE(Input::Held());
    EXPECT_FALSE(Input::Released());
    EXPECT_TRUE(Input::Touches().empty());
}

}  // namespace
