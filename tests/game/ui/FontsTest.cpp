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
        Style textArea;
        textArea.name = std::string(Skin::TEXT_AREA);
        textArea.fontSize = 20;
        Skin::Add(textArea);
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
    // The text area follows the height: 20 x 2.56 is 51.2.
    EXPECT_EQ(Skin::Get(Skin::TEXT_AREA).fontSize, 51);
    EXPECT_EQ(extraButtonWidth, 80);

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
    EXPECT_EQ(extraButtonWidth, 40);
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

    // A style made after the rescaling catches up at the next check.
    Add("Late", 10, false, 0);
    CheckScreenSize();
    EXPECT_EQ(Skin::Get("Late").fontSize, 20);
}

}  // namespace
