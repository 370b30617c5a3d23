/*
 * Checks the arithmetic that carries rectangles from the 1024 x 600 design canvas to screens of
 * other shapes, and the scopes that choose the anchor for it. The mappings read the global
 * screenWidth and screenHeight, so a test sets those first, calls the mapping and compares the
 * result with numbers worked out by hand. The scoped anchors form a stack: the innermost living
 * one decides, and its destructor brings back the one outside it.
 */
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "game/ui/Layout.h"

namespace {

using namespace Passive;

// Compares with a tolerance because scales such as 1.2 have no exact float, so products like 32 *
// 1.2 may miss the written decimal by a hair.
void ExpectRect(Rect actual, Rect expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

class Layout : public ::testing::Test {
  protected:
    // The screen size is global and outlives a test, so the base size is put back for whichever
    // test runs next.
    void TearDown() override {
        screenWidth = BASESCREENWIDTH;
        screenHeight = BASESCREENHEIGHT;
    }
};

enum class Mapping { Stretch, Constrain, ConstrainH, ConstrainW };

// One row of the table: a screen, a mapping and the rectangle it should give. Stretch and
// Constrain take no anchor, so Map ignores the field for them.
struct Case {
    int width, height;
    Mapping mapping;
    float anchor;
    Rect canvas;
    Rect expected;
};

Rect Map(const Case& c) {
    switch (c.mapping) {
        case Mapping::Stretch: return RectBuilder(c.canvas);
        case Mapping::Constrain: return RectBuilderConstrain(c.canvas);
        case Mapping::ConstrainH: return RectBuilderConstrainH(c.canvas, c.anchor);
        case Mapping::ConstrainW: return RectBuilderConstrainW(c.canvas, c.anchor);
    }
    // Reached only by a value outside the enumeration, since the cases above all return.
    return {};
}

TEST_F(Layout, MappingsAtSeveralScreens) {
    constexpr Rect R{412, 100, 200, 100};
    // At 1280 x 720 the scales are 1.25 across and 1.2 down. ConstrainW uses 1.2 for both, which
    // leaves 1280 - 1228.8 = 51.2 of spare width, and the anchor's share is added: at 0.5, 412 *
    // 1.2 + 25.6 = 520. ConstrainH uses 1.25, so the canvas is 750 high, 30 too many: anchor 1
    // keeps the top and gives y 125, anchor 0 keeps the bottom and gives 95.
    const Case cases[] = {
        // The design canvas itself: every mapping is the identity, whatever the anchor.
        {1024, 600, Mapping::Stretch, 0, R, R},
        {1024, 600, Mapping::Constrain, 0, R, R},
        {1024, 600, Mapping::ConstrainH, 0.3f, R, R},
        {1024, 600, Mapping::ConstrainW, 0.8f, R, R},
        // 1280 x 720 is wider than the canvas.
        {1280, 720, Mapping::Stretch, 0, R, {515, 120, 250, 120}},
        {1280, 720, Mapping::Constrain, 0, R, {515, 120, 250, 125}},
        {1280, 720, Mapping::ConstrainH, 1, R, {515, 125, 250, 125}},
        {1280, 720, Mapping::ConstrainH, 0, R, {515, 95, 250, 125}},
        {1280, 720, Mapping::ConstrainW, 0.5f, R, {520, 120, 240, 120}},
        {1280, 720, Mapping::ConstrainW, 0, R, {494.4f, 120, 240, 120}},
        // The canvas's shape at twice the size: the anchors make no difference.
        {2048, 1200, Mapping::ConstrainW, 0, R, {824, 200, 400, 200}},
        {2048, 1200, Mapping::ConstrainW, 1, R, {824, 200, 400, 200}},
        {2048, 1200, Mapping::ConstrainH, 0.5f, R, {824, 200, 400, 200}},
        // 1024 x 768 is taller: the right edge stays on the screen's, the bottom on the screen's bottom; a window keeps
        // to the width's scale so as to stay whole on the screen, and is centred from top to bottom.
        {1024, 768, Mapping::ConstrainW, 1, {924, 0, 100, 100}, {896, 0, 128, 128}},
        {1024, 768, Mapping::ConstrainH, 0, {0, 500, 100, 100}, {0, 668, 100, 100}},
        {1024, 768, Mapping::ConstrainH, 1, {0, 0, 100, 100}, {0, 0, 100, 100}},
        {1024, 768, Mapping::ConstrainW, 0.5f, {462, 0, 100, 100}, {462, 84, 100, 100}},
        {1024, 768, Mapping::ConstrainW, PANEL_ANCHOR, {0, 600, 1024, 0}, {0, 684, 1024, 0}},
        {1280, 1200, Mapping::ConstrainW, 0.5f, {0, 0, 1024, 600}, {0, 225, 1280, 750}},
    };
    for (const Case& c : cases) {
        // The trace names the row, as a failure inside ExpectRect would otherwise point at the
        // same line for any of them.
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " mapping " << static_cast<int>(c.mapping)
                                        << " anchor " << c.anchor);
        screenWidth = c.width;
        screenHeight = c.height;
        ExpectRect(Map(c), c.expected);
    }
}

TEST_F(Layout, CentredColumnLandsOnTheScreensCentre) {
    for (const auto& [w, h] : {std::pair{1280, 720}, {1920, 1080}, {1024, 768}, {800, 1280}}) {
        screenWidth = w;
        screenHeight = h;
        // Rectangles of no size serve as points: the canvas's middle, right edge and bottom must
        // land on the screen's own. At 800 x 1280 the scale is 0.78125, and 512 * 0.78125 is 400.
        EXPECT_FLOAT_EQ(RectBuilderConstrainW({512, 0, 0, 0}, BOXPOS).x, w / 2.0f);
        EXPECT_FLOAT_EQ(RectBuilderConstrainW({1024, 0, 0, 0}, RIGHT_ANCHOR).x, static_cast<float>(w));
        EXPECT_FLOAT_EQ(RectBuilderConstrainH({0, 600, 0, 0}, 0).y, static_cast<float>(h));
    }
}

TEST_F(Layout, ScaleTargetTakesAnAnchorOrStretches) {
    screenWidth = 1280;
    screenHeight = 720;
    // The centre comes out the same either way: 512 * 1.25 stretched, or 512 * 1.2 + 25.6 with the
    // anchor at 0.5.
    EXPECT_EQ(ScaleTarget({512, 300}, STRETCHED), (Vec2{640, 360}));
    EXPECT_EQ(ScaleTarget({512, 300}, 0.5f), (Vec2{640, 360}));
    // 0 is the left edge, not the absence of an anchor.
    EXPECT_FLOAT_EQ(ScaleTarget({512, 300}, 0).x, 512 * 1.2f);
}

TEST_F(Layout, PinToRectIgnoresThePinnedSize) {
    screenWidth = 1280;
    screenHeight = 720;
    // The offsets stretch with the screen but the size keeps its shape: 100 + 60 * 1.25 = 175, 200
    // - 70 * 1.2 = 116, and 32 * 1.2 = 38.4 both ways. The 999s leave no trace.
    ExpectRect(PinToRect({100, 200, 999, 999}, 60, -70, 32, 32), {175, 116, 38.4f, 38.4f});
}

TEST_F(Layout, ResizeCamTurnsAScreenRectIntoAViewport) {
    screenWidth = 1280;
    screenHeight = 720;
    // This fixture does not derive from the scene's, so the test empties the scene before and
    // after. The camera reference is not used past the second Clear.
    Scene::Clear();
    Camera& cam = Object::Create("Preview").Add<Camera>();
    ResizeCam(cam, {0, 0, 1280, 720});
    ExpectRect(cam.viewport, {0, 0, 1, 1});
    // Screen rectangles count y from the top and viewports from the bottom, so the upper half of
    // the screen starts at 0.5.
    ResizeCam(cam, {0, 0, 1280, 360});
    ExpectRect(cam.viewport, {0, 0.5f, 1, 0.5f});
    Scene::Clear();
}

TEST_F(Layout, ScopedAnchorsNestAndRestore) {
    screenWidth = 1280;
    screenHeight = 720;
    const Rect canvas{0, 0, 100, 100};
    EXPECT_EQ(Place(canvas), RectBuilderConstrainW(canvas, BOXPOS));
    {
        const ScopedAnchor left(LEFT_ANCHOR);
        EXPECT_EQ(Place(canvas), RectBuilderConstrainW(canvas, 0));
        {
            const ScopedAnchor stretched(STRETCHED);
            EXPECT_EQ(Place(canvas), RectBuilder(canvas));
        }
        // The inner scope has ended, and its destructor must bring back the anchor around it, not
        // the default.
        EXPECT_EQ(CurrentAnchor(), LEFT_ANCHOR);
    }
    EXPECT_EQ(CurrentAnchor(), BOXPOS);
}

TEST_F(Layout, AFittedWindowStandsWhereItsScopePutsIt) {
    screenWidth = 1024;
    screenHeight = 768;
    constexpr Rect BAR{0, 500, 1024, 100};
    // The scale is 1, so 768 - 600 = 168 of height is spare. Centred, the bar moves down by half
    // of it, to 584; the bottom edge takes the whole, to 668; the top edge takes none.
    ExpectRect(Place(BAR), {0, 584, 1024, 100});
    {
        const ScopedVertical bottom(BOTTOM_EDGE);
        ExpectRect(Place(BAR), {0, 668, 1024, 100});
        EXPECT_EQ(ScaleTarget({512, 600}, BOXPOS), (Vec2{512, 768}));
        {
            const ScopedVertical top(TOP_EDGE);
            ExpectRect(Place(BAR), BAR);
        }
        // What keeps to a side is not fitted, and the scope has no say over it.
        ExpectRect(Place(BAR, LEFT_ANCHOR), RectBuilderConstrainW(BAR, LEFT_ANCHOR));
        // Kept to a side, the bar takes the height's scale, 768 / 600 = 1.28, and 500 * 1.28 is
        // 640 whatever the vertical scope says.
        EXPECT_FLOAT_EQ(Place(BAR, LEFT_ANCHOR).y, 640);
    }
    ExpectRect(Place(BAR), {0, 584, 1024, 100});
}

}  // namespace
