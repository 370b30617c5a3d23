#include <gtest/gtest.h>

#include "engine/InputFeed.h"
#include "engine/Skin.h"
#include "game/ui/Layout.h"
#include "support/SceneFixture.h"

namespace {

using namespace Passive;

class Fonts : public SceneFixture {
  protected:
    void SetUp() override {
        Add("Plain", 18, false, 0);
        Add("Wrapped", 18, true, 101);
        Add("Tie", 10, true, 5);
        for (const std::string_view name : {Skin::TEXT_FIELD, Skin::TEXT_AREA}) Add(std::string(name), 20, false, 0);
    }

    static void Add(std::string name, int fontSize, bool wraps, float fixedWidth) {
        Style style;
        style.name = std::move(name);
        style.fontSize = fontSize;
        style.wordWrap = wraps;
        style.fixedWidth = fixedWidth;
        style.padding = 6;
        Skin::Add(style);
    }

    static void RescaleFor(int width, int height) {
        screenWidth = width;
        screenHeight = height;
        RescaleSkin();
    }
};

TEST_F(Fonts, SizesFollowTheScreenFromTheCanvasSizes) {
    RescaleFor(2048, 1536);
    EXPECT_EQ(Skin::Get("Plain").fontSize, 36);
    EXPECT_EQ(Skin::Get("Wrapped").fixedWidth, 202);
    EXPECT_EQ(Skin::Get("Plain").padding, 12);

    // A screen wider than the canvas sizes its texts by the height, as it does its windows: 18 x 1.8 is 32.4.
    RescaleFor(2560, 1080);
    EXPECT_EQ(Skin::Get("Plain").fontSize, 32);
    EXPECT_EQ(Skin::Get("Wrapped").fixedWidth, 182);

    // Rescaling starts from the canvas sizes every time, so nothing compounds.
    RescaleFor(1280, 720);
    RescaleFor(1024, 600);
    EXPECT_EQ(Skin::Get("Plain").fontSize, 18);
    EXPECT_EQ(Skin::Get("Wrapped").fixedWidth, 101);
    EXPECT_EQ(Skin::Get(Skin::TEXT_AREA).fontSize, 20);
}

// The text controls are drawn in boxes that the windows scale, and scale as those do, their margins too: on a screen
// narrower than the canvas a text area sized by the height would not fit its box.
TEST_F(Fonts, TheTextControlsScaleAsTheBoxesTheyAreDrawnIn) {
    for (const auto& [width, height] : {std::pair{800, 600}, {2048, 1536}, {2560, 1080}}) {
        SCOPED_TRACE(width);
        RescaleFor(width, height);
        const float scale = FontScale();
        for (const std::string_view control : {Skin::TEXT_FIELD, Skin::TEXT_AREA}) {
            EXPECT_EQ(Skin::Get(control).fontSize, static_cast<int>(20 * scale)) << control;
            EXPECT_FLOAT_EQ(Skin::Get(control).padding, 6 * scale) << control;
        }
    }
}

// What a style holds while an animation grows it is no size to scale from: the next rescaling starts from the size it
// was made with, wherever the animation stood.
TEST_F(Fonts, ARescalingNeverLearnsASizeThatWasDrawn) {
    Skin::Get("Plain").fontSize = 3;
    RescaleFor(2048, 1200);
    EXPECT_EQ(Skin::Get("Plain").fontSize, 36);
    Skin::Get("Plain").fontSize = 90;
    RescaleFor(1024, 600);
    EXPECT_EQ(Skin::Get("Plain").fontSize, 18);
}

TEST_F(Fonts, FontSizesDropTheFractionAndFixedSizesRoundToEven) {
    struct Case {
        int width;
        int fontSize;      ///< of the base 10
        float fixedWidth;  ///< of the base 5
    };
    for (const Case c : {Case{2560, 25, 12}, Case{1536, 15, 8}, Case{1100, 10, 5}}) {
        SCOPED_TRACE(c.width);
        RescaleFor(c.width, 1600);
        EXPECT_EQ(Skin::Get("Tie").fontSize, c.fontSize);
        EXPECT_EQ(Skin::Get("Tie").fixedWidth, c.fixedWidth);
    }
    // A style that does not wrap keeps its fixed width.
    EXPECT_EQ(Skin::Get("Plain").fixedWidth, 0);
}

TEST_F(Fonts, ANewScreenSizeRescalesAfterTheFrameHasBeenDrawn) {
    InputFeed::SetScreenSize(2048, 1200);
    CheckScreenSize();
    EXPECT_EQ(screenWidth, 2048);
    EXPECT_EQ(screenHeight, 1200);
    EXPECT_EQ(Skin::Get("Plain").fontSize, 18) << "this frame is drawn at the old sizes";
    Step();
    EXPECT_EQ(Skin::Get("Plain").fontSize, 36);

    // A style made after the rescaling, as the parser makes one the first time it is asked for, is made at the size
    // of the rest, for the frame that first draws it.
    Add("Late", 10, true, 50);
    EXPECT_EQ(Skin::Get("Late").fontSize, 20);
    EXPECT_EQ(Skin::Get("Late").fixedWidth, 100);
}

}  // namespace
