/*
 * Checks which control a press, hold or release reaches, and in what order and state things are
 * painted. A test queues pointer events with Down, Move and Up, then calls Frame, which runs the
 * GUI code twice, for input and for painting; a button reports that it fired through its return
 * value. Components are given as parts with a depth, where the lower is nearer: it takes input
 * first and is painted on top. What was drawn is read back from Gui::DrawList, Texts or FindDrawn.
 */
#include <gtest/gtest.h>

#include <string>

#include "GuiHarness.h"

using namespace GuiHarness;

namespace {

constexpr Rect LEFT{100, 100, 200, 100};
constexpr Rect RIGHT{200, 100, 200, 100};  // overlaps LEFT from x 200 to 300

// Both events are queued before any frame runs. The press is seen in the first frame and the
// release in the next, so at least two frames must follow for a button to fire.
void Click(Vec2 at) {
    Down(at);
    Up(at);
}

// Adds a letter for each firing, so the string shows order and count: a button acting twice would
// give "AA".
struct Fired {
    std::string names;
    void Note(bool fired, const char* name) {
        if (fired) names += name;
    }
};

TEST(GuiButton, OverlapGoesToFirstInFrontMostComponent) {
    struct Case {
        Vec2 at;
        const char* expected;
    };
    // The back component declares two overlapping buttons; the front one overlaps both.
    for (const Case& test : {Case{{250, 150}, "F"}, Case{{350, 150}, "F"}, Case{{150, 150}, "A"}, Case{{390, 190}, "F"},
                             Case{{500, 150}, ""}}) {
        Fired fired;
        // The back component is listed first, so depth and not list order must decide. F spans x
        // 220 to 420 and y 90 to 210: (150, 150) lies on A alone, while (250, 150) lies on all
        // three.
        const std::vector<Part> parts{
            {5,
             [&] {
                 fired.Note(Gui::Button(LEFT), "A");
                 fired.Note(Gui::Button(RIGHT), "B");
             }},
            {1, [&] { fired.Note(Gui::Button({220, 90, 200, 120}), "F"); }},
        };
        Click(test.at);
        Frame(parts);
        Frame(parts);
        Frame(parts);
        EXPECT_EQ(fired.names, test.expected) << test.at.x << "," << test.at.y;
    }
}

TEST(GuiButton, FirstDeclaredWinsWithinComponent) {
    Fired fired;
    const auto gui = [&] {
        fired.Note(Gui::Button(LEFT), "A");
        fired.Note(Gui::Button(RIGHT), "B");
    };
    Click({250, 150});
    Frame(gui);
    Frame(gui);
    EXPECT_EQ(fired.names, "A");
    Click({350, 150});
    Frame(gui);
    Frame(gui);
    EXPECT_EQ(fired.names, "AB");
}

TEST(GuiButton, BoxesTakeNoInput) {
    AddPictureStyle("Cover");
    int fired = 0;
    // The box has the lower depth and covers the button entirely, yet the press passes through it.
    const std::vector<Part> parts{
        {0, [] { Gui::Box(LEFT, "cover", "Cover"); }},
        {1, [&] { fired += Gui::Button(LEFT); }},
    };
    Click({150, 150});
    Frame(parts);
    Frame(parts);
    EXPECT_EQ(fired, 1);
}

TEST(GuiButton, TapActsOnceThoughBothPassesRunTheGame) {
    int fired = 0;
    int calls = 0;
    int pressedSeen = 0;
    int releasedSeen = 0;
    const auto gui = [&] {
        ++calls;
        pressedSeen += Input::Pressed();
        releasedSeen += Input::Released();
        fired += Gui::Button(LEFT);
    };
    Down({150, 150});
    Frame(gui);
    Up({150, 150});
    Frame(gui);
    Frame(gui);
    // Three frames of two passes each. Press and release show up in one pass only, or game code
    // run in both would act twice on one tap.
    EXPECT_EQ(calls, 6);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(pressedSeen, 1);
    EXPECT_EQ(releasedSeen, 1);
}

TEST(GuiButton, ClickWithinOneFrameSpansTwo) {
    std::vector<std::string> frames;
    const auto gui = [&] {
        // Keeps it to one entry a frame, as the paint pass would add its own.
        if (Gui::IsPainting()) return;
        std::string seen;
        if (Input::Pressed()) seen += "pressed ";
        if (Input::Held()) seen += "held ";
        if (Input::Released()) seen += "released ";
        if (Gui::Button(LEFT)) seen += "fired";
        frames.push_back(seen);
    };
    Click({150, 150});
    Frame(gui);
    Frame(gui);
    Frame(gui);
    EXPECT_EQ(frames, (std::vector<std::string>{"pressed held ", "released fired", ""}));
}

TEST(GuiButton, FiresOnlyOnReleaseInsideWherePressBegan) {
    struct Case {
        Vec2 down, up;
        int expected;
    };
    for (const Case& test :
         {Case{{150, 150}, {160, 160}, 1}, Case{{150, 150}, {500, 150}, 0}, Case{{500, 150}, {150, 150}, 0}}) {
        int fired = 0;
        const auto gui = [&] { fired += Gui::Button(LEFT); };
        Down(test.down);
        Frame(gui);
        // The pointer is at its new place, still held, for a frame before the release.
        Move(test.up);
        Frame(gui);
        Up(test.up);
        Frame(gui);
        EXPECT_EQ(fired, test.expected);
    }
}

TEST(GuiButton, ControlsMayComeAndGoBetweenPressAndRelease) {
    // The window's button goes while held: the release falls on the screen's button beneath, which did not take the
    // press and so must not act.
    bool windowOpen = true;
    bool extraShown = false;
    Fired fired;
    const std::vector<Part> parts{
        {0,
         [&] {
             if (extraShown) fired.Note(Gui::Button({0, 0, 50, 50}), "X");
             if (windowOpen) fired.Note(Gui::Button(LEFT, "Close", ""), "W");
         }},
        {1, [&] { fired.Note(Gui::Button(LEFT), "S"); }},
    };
    Down({150, 150});
    Frame(parts);
    windowOpen = false;
    Frame(parts);
    Up({150, 150});
    Frame(parts);
    EXPECT_EQ(fired.names, "");

    // A control that appears before the pressed one while it is held does not steal the release from it.
    windowOpen = true;
    Down({150, 150});
    Frame(parts);
    // The extra button is declared first and makes W the second in its component, so a press
    // remembered by place in the order alone would go astray.
    extraShown = true;
    Frame(parts);
    Up({150, 150});
    Frame(parts);
    EXPECT_EQ(fired.names, "W");
}

TEST(GuiButton, HeldButtonMayDriftOrSwellButNotJump) {
    struct Case {
        const char* name;
        std::function<Rect(int frame)> rect;
        int expected;
    };
    const std::vector<Case> cases{
        {"drifting", [](int i) { return LEFT.Moved(static_cast<float>(i), -static_cast<float>(i)); }, 1},
        {"swelling", [](int i) { return LEFT.Grown(2.0f * static_cast<float>(i)); }, 1},
        {"jumping away and back", [](int i) { return i == 2 ? LEFT.Moved(120, 0) : LEFT; }, 0},
    };
    for (const Case& test : cases) {
        int fired = 0;
        int frame = 0;
        const auto gui = [&] { fired += Gui::Button(test.rect(frame)); };
        Down({150, 150});
        // Leaves `frame` at 5, so the release sees the button drifted by 5 or grown by 10, still
        // under the pointer. The jump of 120 puts the left edge at 220 for one frame, off the
        // pointer at 150, and coming back does not restore the press.
        for (; frame < 5; ++frame) Frame(gui);
        Up({150, 150});
        Frame(gui);
        EXPECT_EQ(fired, test.expected) << test.name;
    }
}

TEST(GuiButton, RepeatButtonActsEachFrameHeldInInputPassOnly) {
    int fired = 0;
    const auto gui = [&] { fired += Gui::RepeatButton(LEFT, "", ""); };
    Down({150, 150});
    for (int i = 0; i < 4; ++i) Frame(gui);
    Up({150, 150});
    Frame(gui);
    Frame(gui);
    // One for each of the four frames held; counting the paint pass would give 8, and the release
    // frame adds none.
    EXPECT_EQ(fired, 4);
}

TEST(GuiButton, HitTestsGoThroughTheMatrix) {
    struct Case {
        const char* name;
        std::function<void()> transform;
        Vec2 at;
        bool hits;
    };
    const Rect square{100, 100, 100, 100};
    // The square spans 100 to 200 on both axes. Doubled about its corner it reaches 300, halved
    // only 150. A quarter turn swings it to x 0 to 100, so (50, 150) is inside and (150, 150) is
    // not. Scaled by 0 the matrix has no inverse, and nothing may be hit.
    const std::vector<Case> cases{
        {"doubled about its corner, far half", [] { Gui::ScaleAround({2, 2}, {100, 100}); }, {280, 280}, true},
        {"halved about its corner, far half", [] { Gui::ScaleAround({0.5f, 0.5f}, {100, 100}); }, {180, 180}, false},
        {"turned a quarter about its corner", [] { Gui::RotateAround(90, {100, 100}); }, {50, 150}, true},
        {"turned a quarter, where it was", [] { Gui::RotateAround(90, {100, 100}); }, {150, 150}, false},
        {"squashed flat", [] { Gui::ScaleAround({0, 0}, {100, 100}); }, {100, 100}, false},
        {"mirrored by a negative width", [] {}, {150, 150}, true},
    };
    for (const Case& test : cases) {
        int fired = 0;
        const bool mirrored = std::string(test.name).starts_with("mirrored");
        const auto gui = [&] {
            test.transform();
            // From x 200 with width -100 the button covers the same square, so a hit is due there
            // too.
            fired += Gui::Button(mirrored ? Rect{200, 100, -100, 100} : square);
        };
        Click(test.at);
        Frame(gui);
        Frame(gui);
        EXPECT_EQ(fired == 1, test.hits) << test.name;
    }
}

TEST(GuiButton, TintMatrixAndClipResetForEachComponent) {
    AddPictureStyle("Plain");
    const std::vector<Part> parts{
        {0,
         [] {
             Gui::tint = {1, 0, 0, 0.5f};
             Gui::RotateAround(30, {10, 10});
             (void)Gui::BeginScrollView({0, 0, 10, 10}, {}, {0, 0, 10, 10});  // never ended
         }},
        {1, [] { Gui::Box({300, 300, 20, 20}, "", "Plain"); }},
    };
    Frame(parts);
    // The first component draws nothing, so the one command is the second's box. A clip left over
    // from the first would hide it, as that view ends at 10.
    ASSERT_EQ(Gui::DrawList().size(), 1u);
    const GuiDrawCommand& box = Gui::DrawList()[0];
    EXPECT_EQ(box.tint, Color{});
    EXPECT_EQ(box.matrix, GuiMatrix{});
    EXPECT_TRUE(box.clip.Contains({310, 310}));
    EXPECT_EQ(box.depth, 1);
}

TEST(GuiButton, LowerDepthPaintsOnTopWhoeverDrawsIt) {
    AddPictureStyle("Plain");
    // The back component sets a depth in front of the other's: it must lie on top though the other paints later.
    const std::vector<Part> parts{
        {0, [] { Gui::Box({0, 0, 1, 1}, "front", "Plain"); }},
        {3,
         [] {
             Gui::Box({0, 0, 1, 1}, "back", "Plain");
             // Depth may change between calls within one component; it applies to what is drawn
             // after it.
             Gui::depth = -1;
             Gui::Box({0, 0, 1, 1}, "arrow", "Plain");
             Gui::depth = 3;
             Gui::Box({0, 0, 1, 1}, "back again", "Plain");
         }},
    };
    Frame(parts);
    // Painted from depth 3 through 0 to -1, and at equal depth in the order drawn.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"back", "back again", "front", "arrow"}));
}

TEST(GuiButton, NegativeExtentsMirrorThePicture) {
    AddPictureStyle("Corner");
    Frame([] { Gui::Box({100, 100, -11, 11}, "", "Corner"); });
    ASSERT_EQ(Gui::DrawList().size(), 1u);
    // The negative width is kept as given, not turned into x 89 and width 11, which would lose the
    // mirroring.
    EXPECT_EQ(Gui::DrawList()[0].rect, (Rect{100, 100, -11, 11}));
}

}  // namespace

namespace {

TEST(GuiButton, WhatIsDrawnCanBeFoundByTextOrStyle) {
    AddPictureStyle("ButtonGreen");
    AddPictureStyle(Skin::SCROLL_THUMB);
    Frame([] {
        Gui::Box({0, 0, 100, 40}, "OK", "ButtonGreen");
        Gui::depth = -1;
        Gui::Box({200, 0, 100, 40}, "OK", "ButtonGreen");
        Gui::depth = 0;
        (void)Gui::BeginScrollView({0, 100, 100, 100}, {}, {0, 0, 100, 400});
        // The view shows the first 100 units of its content and this box starts at 200, so it is
        // out of sight and must not be found.
        Gui::Box({0, 200, 100, 40}, "Hidden", "ButtonGreen");
        Gui::EndScrollView();
    });
    // Two boxes bear this text; the nearer one, at depth -1, wins, and its centre is returned: 200
    // + 50, 0 + 20. The style in the next line is found though its case differs.
    EXPECT_EQ(Gui::FindDrawn("OK"), (Vec2{250, 20}));
    EXPECT_EQ(Gui::FindDrawn("buttongreen"), (Vec2{250, 20}));
    EXPECT_EQ(Gui::FindDrawn("Hidden"), std::nullopt);
    EXPECT_EQ(Gui::FindDrawn("Cancel"), std::nullopt);
}

}  // namespace
