/*
 * Taps and draws the shared controls through GuiHarness and checks which of them react. Controls
 * handle input while they are drawn, so each test passes its drawing as a function and counts what
 * it reports. Time-dependent ones are checked by setting the clock directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "game/battle/Hall.h"
#include "game/core/WindowState.h"
#include "game/server/Transport.h"
#include "game/ui/Controls.h"
#include "game/ui/ScrollList.h"
#include "game/ui/UiFixture.h"

namespace {

using namespace Passive;

class Controls : public UiFixture {
  protected:
    // A tap takes two drawn frames, one with the finger down and one with it lifted, both at the
    // same clock time.
    static void Tap(Vec2 gui, const std::function<void()>& drawGui) {
        GuiHarness::Down(gui);
        GuiHarness::Frame(drawGui);
        GuiHarness::Up(gui);
        GuiHarness::Frame(drawGui);
    }
};

TEST_F(Controls, ADecoratedButtonTakesTapsAroundItsPicture) {
    int presses = 0;
    const auto draw = [&] {
        if (DecoratedButton({500, 300, 100, 40}, "ButtonGreen", "Yes")) ++presses;
    };
    Tap({550, 320}, draw);
    Tap({485, 285}, draw);  // within half of the extra width
    // 30 units left of the picture is outside the touch area, while 15 was inside.
    Tap({470, 320}, draw);
    EXPECT_EQ(presses, 2);

    // The touch area is scaled with its picture, as everything on the canvas is: on a larger screen it takes what the
    // canvas's would, and no more.
    Screen(2048, 1200);
    RescaleSkin();
    presses = 0;
    // At twice the canvas size the picture starts at x = 1000. This tap at 970 is 30 pixels out
    // and must count, the next at 940 is 60 out and must not; a margin left unscaled would miss
    // both.
    Tap({2 * 485, 2 * 320}, draw);
    Tap({2 * 470, 2 * 320}, draw);
    EXPECT_EQ(presses, 1);
}

// As the message reader's delete cross and reply arrow stand: a tap in the middle of either is that one's on every
// screen, though their touch areas overlap and the first declared takes a tap in both.
TEST_F(Controls, ATapOnAButtonIsItsOwnBesideANeighbourOnEveryScreen) {
    for (const auto& [width, height] : {std::pair{1024, 600}, {1920, 1080}, {2560, 1080}}) {
        SCOPED_TRACE(width);
        Screen(width, height);
        RescaleSkin();
        std::string pressed;
        const auto draw = [&] {
            if (DecoratedButton({665, 120, 32, 32}, "RedCross")) pressed = "RedCross";
            if (DecoratedButton({715, 120, 32, 32}, "Reply")) pressed = "Reply";
        };
        const Rect reply = Place({715, 120, 32, 32});
        // Reply is the one to try, being declared second: it would lose the tap if its middle lay
        // in the cross's touch area.
        Tap(reply.Center(), draw);
        EXPECT_EQ(pressed, "Reply");
    }
}

TEST_F(Controls, ServerButtonsWaitForTheServer) {
    int presses = 0;
    const auto draw = [&] {
        if (ServerButton({500, 300, 100, 40}, "ButtonGreen", "Buy", {530, 300, 40, 40})) ++presses;
    };
    WWWPHP::clientTimeOut = 5;
    Tap({550, 320}, draw);
    EXPECT_EQ(presses, 0);
    EXPECT_NE(FirstPicture("GUIspinner"), nullptr);
    // The spinner replaces the label, so "Buy" is not drawn either.
    EXPECT_TRUE(GuiHarness::Texts().empty());
    WWWPHP::clientTimeOut = NONE;
    Tap({550, 320}, draw);
    EXPECT_EQ(presses, 1);
}

TEST_F(Controls, AClickOutsideClosesOnlyAfterHalfASecondSinceTheLastTouch) {
    constexpr Rect FRAME{300, 200, 400, 200};
    int closes = 0;
    const auto draw = [&] {
        if (ClickedOutside(FRAME)) ++closes;
    };
    SetClock(10);
    OpenWindow(MENU);
    SetClock(10.4f);
    Tap({100, 100}, draw);
    EXPECT_EQ(closes, 0) << "too soon after opening";
    SetClock(10.8f);
    Tap({500, 300}, draw);
    EXPECT_FLOAT_EQ(openWindowTime, 10.8f) << "a touch inside renews the guard";
    SetClock(11.2f);
    Tap({100, 100}, draw);
    EXPECT_EQ(closes, 0);
    // 0.6 s after the touch inside at 10.8. The refused tap at 11.2 must not have renewed the
    // guard, or only 0.2 s would have passed and this one would be refused too.
    SetClock(11.4f);
    Tap({100, 100}, draw);
    EXPECT_EQ(closes, 1);
}

TEST_F(Controls, ListsSlideIntoPlaceAndThenBelongToThePlayer) {
    SetClock(5);
    StartListSlide();
    float offset = 0;
    SlideList(offset, 200);
    // The slide starts 60 units off and runs out evenly over 0.3 s, so half the time leaves 30.
    // Once it has ended, scrollSnapped keeps SlideList from touching the offset again.
    EXPECT_NEAR(offset, 60, 1e-3f);
    SetClock(5.15f);
    SlideList(offset, 200);
    EXPECT_NEAR(offset, 30, 1e-3f);
    SetClock(5.31f);
    SlideList(offset, 200);
    EXPECT_EQ(offset, 0);
    EXPECT_TRUE(scrollSnapped);
    offset = 42;  // a swipe
    SlideList(offset, 200);
    EXPECT_EQ(offset, 42);
}

TEST_F(Controls, ASwipeMovesEveryList) {
    scrollPosition = {10, 10};
    Arena::scrollPosition = {10, 10};
    MoveScrollPositions(5);
    // One movement of 5 goes to both lists in different ways: here x falls and y grows, while the
    // arena's list moves along x only, the other way.
    EXPECT_EQ(scrollPosition, (Vec2{5, 15}));
    EXPECT_EQ(Arena::scrollPosition, (Vec2{15, 10}));
}

TEST_F(Controls, RowsOfAListCountFromItsCorner) {
    Screen(1280, 720);
    Rect row;
    GuiHarness::Frame([&] {
        const ScrollList list({100, 100, 300, 200}, {300, 600});
        EXPECT_TRUE(ScrollList::IsOpen());
        EXPECT_EQ(list.ScreenRect(), RectBuilderConstrainW({100, 100, 300, 200}, BOXPOS));
        row = Place({0, 60, 300, 60});
    });
    // The scale is 1.2, so 60 becomes 72 and 300 becomes 360. The list's own corner at 100, 100 is
    // not added, and the list closes when it goes out of scope with the frame's function.
    EXPECT_EQ(row, (Rect{0, 72, 360, 72}));
    EXPECT_FALSE(ScrollList::IsOpen());
}

}  // namespace
