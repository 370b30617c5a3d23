/*
 * Checks how windows, bars, plaques, stars and spinners are built up from skin pictures. A draw
 * call runs inside a GUI pass, and the test then reads the draw list: which styles came, in which
 * order, at which rectangles, tints and matrices. The order matters because later pictures cover
 * earlier ones. Tint and matrix are global to the GUI, so several tests also check what a call
 * leaves behind in them. On the fixture's 1024 x 600 screen canvas numbers and screen numbers are
 * the same.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/ui/Controls.h"
#include "game/ui/Scopes.h"
#include "game/ui/ScrollList.h"
#include "game/ui/UiFixture.h"
#include "game/ui/Widgets.h"
#include "game/ui/Window.h"

namespace {

using namespace Passive;
using ::testing::ElementsAre;

class Windows : public UiFixture {};

TEST_F(Windows, ANineSliceWindowIsDrawnInItsOrder) {
    GuiHarness::Frame([] {
        DrawWindow({100, 100, 300, 200},
                   {.corners = SMOOTHCORNERS, .colour = WINDOWBLUE, .border = GOLDBORDERS, .titleBar = TITLEBARRED});
    });
    const std::vector<std::string> styles = PictureStyles();
    // Checked with ASSERT, since the indexing below would run past the end of a shorter list. The
    // pieces fall at 0 to 8 for the body, 9 to 12 for the title bar, 13 for its edge, 14 to 17 for
    // the corners and 18 to 21 for the edges.
    ASSERT_EQ(styles.size(), 22u);  // 9 body, 4 title bar, its edge, 4 corners and 4 edges
    EXPECT_EQ(styles[0], "WindowColourCornerBluesmooth");
    EXPECT_EQ(styles[8], "WindowColourBlue");
    // The title bar keeps the plain corners of its colour.
    EXPECT_EQ(styles[9], "WindowColourCornerRed");
    EXPECT_EQ(styles[13], "WindowBorderTopGold");
    EXPECT_EQ(styles[14], "WindowBorderCornerGoldsmooth");
}

TEST_F(Windows, SmallWindowsWithCornersAreNotDrawnAtAll) {
    // The height is ample, so the width of 31 alone stops the drawing, and the glow goes with it.
    // Without corners the same size is drawn as a single picture.
    GuiHarness::Frame([] { DrawWindow({0, 0, 31, 200}, {.corners = CUTCORNERS, .glow = GLOWBASIC}); });
    EXPECT_TRUE(Pictures().empty());
    GuiHarness::Frame([] { DrawWindow({0, 0, 31, 200}, {.corners = NOCORNERS}); });
    EXPECT_EQ(Pictures().size(), 1u);
}

TEST_F(Windows, GlowTakesTheCallersTintBodyItsAlphaBordersFull) {
    float after = 0;
    // The lambda captures by reference so that the tint can be read inside the pass, straight
    // after the call.
    GuiHarness::Frame([&] {
        Gui::tint = {0.2f, 0.4f, 0.6f, 0.5f};
        DrawWindow({200, 100, 100, 50}, {.border = BROWNBORDERS, .glow = GLOWBASIC, .alpha = 0.8f}, STRETCHED);
        after = Gui::tint.a;
    });
    const GuiDrawCommand* glow = FirstPicture("WindowGlow");
    ASSERT_NE(glow, nullptr);
    EXPECT_FLOAT_EQ(glow->tint.a, 0.5f);
    // The glow is 1.4 times the window's width, 140 here, and starts 140 / 6.7, about 20.9, to the
    // left of it.
    EXPECT_NEAR(glow->rect.x, 200 - 100 * 1.4f / 6.7f, 1e-3f);
    EXPECT_NEAR(glow->rect.width, 140, 1e-3f);
    EXPECT_FLOAT_EQ(FirstPicture("WindowColourDarkGrey")->tint.a, 0.8f);
    EXPECT_FLOAT_EQ(FirstPicture("WindowBorderTopBrown")->tint.a, 1);
    // Alpha does not come back to the caller's 0.5 but stays at 1, so a caller who wants to go on
    // translucent must set it again after DrawWindow.
    EXPECT_FLOAT_EQ(after, 1) << "the tint is left opaque";
    EXPECT_FLOAT_EQ(FirstPicture("WindowBorderTopBrown")->tint.r, 0.2f) << "its colour is the caller's";
}

TEST_F(Windows, APlainBorderedWindowDrawsItsLeftBorderTwice) {
    GuiHarness::Frame([] { DrawWindow({100, 100, 200, 100}, {.border = BLACKBORDERS}, STRETCHED); });
    int leftBorders = 0;
    for (const GuiDrawCommand& c : Pictures()) {
        // The right border shares this style, so the position at the window's left edge tells them
        // apart.
        if (c.style == "WindowBorderSidesBlack" && c.rect.x == 100 && c.rect.width == 4) ++leftBorders;
    }
    // Pins the doubled piece: dropping one as a duplicate changes the draw list and fails here.
    EXPECT_EQ(leftBorders, 2);
}

TEST_F(Windows, AnimatedGlowsAddTenFansOfRays) {
    GuiHarness::Frame([] { DrawWindow({100, 100, 200, 100}, {.glow = GLOWANIMPURPLE}, 0.5f); });
    // Ten fans of three pictures make the 30.
    EXPECT_EQ(std::ranges::count(PictureStyles(), "RaysPurple"), 30);
    EXPECT_EQ(Gui::matrix, GuiMatrix{}) << "the rays put the matrix back";
}

TEST_F(Windows, InAListAPlateAndItsGlowSitUnderWhatIsDrawnOnThem) {
    // The offers' gem packs stand on glowing plates: off the base size the plates once drifted off their gems.
    for (const auto& [width, height] : {std::pair{1024, 600}, {1024, 768}, {2560, 1080}}) {
        Screen(width, height);
        GuiHarness::Frame([] {
            // A named local, so that the list's scope lasts until the end of the lambda and takes
            // in both the plate and the gems.
            const ScrollList list({162, 108, 695, 480}, {100, 2000});
            DrawWindow({185, 260, 128, 128}, {.corners = NOCORNERS, .colour = WINDOWBLACK, .glow = GLOWANIMPURPLE});
            Passive::Picture({185, 260, 128, 128}, "GemsMedium");
        });
        const GuiDrawCommand* plate = FirstPicture("WindowColourBlack");
        const GuiDrawCommand* gems = FirstPicture("GemsMedium");
        const GuiDrawCommand* glow = FirstPicture("WindowGlowPurple");
        // FirstPicture gives null for a style that was not drawn, so the three are checked before
        // they are dereferenced.
        ASSERT_TRUE(plate && gems && glow);
        EXPECT_EQ(plate->rect, gems->rect) << width << "x" << height;
        // Equal rectangles are not enough: under different matrices they would still land in
        // different places on the screen.
        EXPECT_EQ(plate->matrix, gems->matrix) << width << "x" << height;
        const Vec2 glowCentre{glow->rect.x + glow->rect.width / 2, glow->rect.y + glow->rect.height / 2};
        const Vec2 gemsCentre{gems->rect.x + gems->rect.width / 2, gems->rect.y + gems->rect.height / 2};
        // The glow does not share the window's exact centre even at the base size: in the tint
        // test above its middle is at about 249.1 against the window's 250. A quarter of the gems'
        // width allows for that and still catches a drift.
        EXPECT_LT(Length(glowCentre - gemsCentre), 0.25f * gems->rect.width) << width << "x" << height;
    }
}

TEST_F(Windows, SplitWithoutBordersIsAFaintLine) {
    GuiHarness::Frame([] { DrawWindow({0, 0, 200, 100}, {.split = 0.25f, .titleBar = TITLEBARBLUE}, STRETCHED); });
    const std::vector<GuiDrawCommand> pictures = Pictures();
    ASSERT_EQ(pictures.size(), 3u);
    EXPECT_EQ(pictures[2].style, "WindowColourBlack");
    // The split stands at a quarter of the width, 0.25 * 200 = 50, is one unit wide, and runs from
    // 64 down to the window's bottom at 100.
    EXPECT_EQ(pictures[2].rect, (Rect{50, 64, 1, 36}));
    EXPECT_FLOAT_EQ(pictures[2].tint.a, 0.2f);
}

// One bar and what it should draw. A fill of zero width stands for no fill picture, and an empty
// label for no text.
struct BarCase {
    float amount, max;
    BarOrientation orientation;
    BarNumbers numbers;
    std::string label;
    Rect fill;  ///< empty for none
};

TEST_F(Windows, BarsFillTheirShareAndLabelTheWholeAmount) {
    // The border takes 4 on each side, so a 100 x 30 bar has 92 x 22 inside. The fill is held
    // between nothing and full while the label keeps the raw amount: 1200 of 1000 fills 92 but
    // reads 1200/1000, and 12.5 of 100 fills 11.5. Growing to the left starts at the right end,
    // 196, with a negative width, so half a bar is -46.
    const BarCase cases[] = {
        {1200, 1000, GROWTORIGHT, WHITENUMBERS, "1200/1000", {104, 204, 92, 22}},
        {-5, 100, GROWTORIGHT, WHITENUMBERS, "-5/100", {}},
        {0, 100, GROWTORIGHT, DOLLARNUMBERSNOMAX, "$0", {}},
        {50, 100, GROWTOLEFT, BLACKNUMBERSNOMAX, "50", {196, 204, -46, 22}},
        {12.5f, 100, GROWTORIGHT, DOLLARNUMBERS, "$12.5/100", {104, 204, 11.5f, 22}},
        {10, 100, GROWTORIGHT, NONUMBERS, "", {104, 204, 9.2f, 22}},
    };
    for (const BarCase& c : cases) {
        SCOPED_TRACE(c.label);
        GuiHarness::Frame([&] {
            DrawBar({100, 200, 100, 30}, c.amount, c.max,
                    {.fill = BARYELLOW, .orientation = c.orientation, .numbers = c.numbers, .alpha = 0.5f}, STRETCHED);
        });
        const GuiDrawCommand* fill = FirstPicture("WindowColourYellow");
        if (c.fill.width == 0) {
            EXPECT_EQ(fill, nullptr);
        } else {
            ASSERT_NE(fill, nullptr);
            EXPECT_NEAR(fill->rect.x, c.fill.x, 1e-3f);
            EXPECT_NEAR(fill->rect.width, c.fill.width, 1e-3f);
            EXPECT_EQ(fill->rect.height, c.fill.height);
            EXPECT_FLOAT_EQ(fill->tint.a, 0.5f);
        }
        const std::vector<std::string> texts = GuiHarness::Texts();
        if (c.label.empty()) {
            EXPECT_TRUE(texts.empty());
        } else {
            EXPECT_THAT(texts, ElementsAre(c.label));
            // The label is drawn last, so it is the back of the list. The bar's own alpha of 0.5
            // must not reach it.
            EXPECT_FLOAT_EQ(Gui::DrawList().back().tint.a, 1) << "the numbers are opaque";
        }
    }
}

TEST_F(Windows, PlaquesPickTheirMiddlePieces) {
    struct Case {
        float width;
        std::vector<PlaquePiece> middles;
    };
    // The two ends take 332, and the middles share the rest: 600 leaves 268. The natural widths
    // are 486 with a short middle, 568 with a long one, 722 with both and 804 with two long ones,
    // and the nearest wins: 650 is 82 from 568 but 72 from 722. On a tie the narrower wins, as 527
    // lies 41 from both 486 and 568.
    const Case cases[] = {
        {500, {{168, true}}},
        {527, {{195, true}}},  // as near 486 as 568: the short middle
        {568, {{236, false}}},
        {600, {{268, false}}},
        {645, {{313, false}}},  // as near 568 as 722: one middle
        {650, {{190, false}, {128, true}}},
        {763, {{263, false}, {168, true}}},  // as near 722 as 804: a middle and a short one
        {800, {{234, false}, {234, false}}},
        {850, {{259, false}, {259, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        const std::vector<PlaquePiece> middles = PlaqueMiddles(c.width);
        // The sizes must agree before the loop indexes both lists by one counter.
        ASSERT_EQ(middles.size(), c.middles.size());
        for (size_t i = 0; i < middles.size(); ++i) {
            EXPECT_EQ(middles[i].width, c.middles[i].width);
            EXPECT_EQ(middles[i].isShort, c.middles[i].isShort);
        }
    }
}

TEST_F(Windows, APlaqueStandsAboveItsWindow) {
    GuiHarness::Frame([] { DrawTombStone({100, 200, 600, 300}); });
    for (const GuiDrawCommand& c : Pictures()) {
        SCOPED_TRACE(c.style);
        // The window's own pictures are in the same list and lie lower, so the check picks out the
        // plaque's pieces by name.
        if (c.style.starts_with("Tombstone")) {
            EXPECT_EQ(c.rect.y, 108);
            EXPECT_EQ(c.rect.Bottom(), 200);
        }
    }
    // The middle lies under both ends and reaches into them, so that no seam shows between the pieces.
    EXPECT_THAT(PictureStyles(), ElementsAre("Tombstone1Middle", "Tombstone1Left", "Tombstone1Right",
                                             "WindowColourBlack", "WindowColourCornerBlack"));
    const std::vector<GuiDrawCommand> pieces = Pictures();
    // Piece 0 is the middle, 1 the left end and 2 the right, following the drawing order checked
    // above.
    EXPECT_LT(pieces[0].rect.x, pieces[1].rect.Right());
    EXPECT_GT(pieces[0].rect.Right(), pieces[2].rect.x);
}

TEST_F(Windows, StarsShowTheLevel) {
    // The version is held to the five stars on offer: 7 shows five full and none empty, 0 shows
    // five empty.
    for (const auto& [version, full] : {std::pair{2, 2}, {7, 5}, {0, 0}}) {
        GuiHarness::Frame([version] { ShowUpgradeStars({300, 300, 40, 40}, version, 5, 40, 32); });
        EXPECT_EQ(std::ranges::count(PictureStyles(), "StarFull"), full);
        EXPECT_EQ(std::ranges::count(PictureStyles(), "StarEmpty"), 5 - full);
    }
    // With a maximum of 0 there are no stars, full or empty, even though the version is 2.
    GuiHarness::Frame([] { ShowUpgradeStars({300, 300, 40, 40}, 2, 0, 40, 32); });
    EXPECT_TRUE(Pictures().empty());
}

TEST_F(Windows, AlphaBoxesAndSpinnersLeaveTintAndMatrixAsFound) {
    GuiHarness::Frame([] {
        Gui::tint = {1, 0, 0, 0.3f};
        DrawAlphaRect({0, 0, 10, 10}, "GUIspinner", 0);
        DrawSpinner({0, 0, 50, 50});
        // Read straight after the two calls and inside the pass, with a caller's tint that is
        // neither white nor opaque, so a reset to the default would show.
        EXPECT_EQ(Gui::tint, (Color{1, 0, 0, 0.3f}));
        EXPECT_EQ(Gui::matrix, GuiMatrix{});
    });
    // An alpha of 0 does not skip the picture: it is still in the list, fully transparent.
    EXPECT_FLOAT_EQ(Pictures().front().tint.a, 0);
}

TEST_F(Windows, AClosingWindowShrinksAboutItsCentre) {
    GuiHarness::Frame([] {
        // The scale needs the frame as it lies on the screen, while DrawWindow takes canvas
        // numbers and places them itself.
        const Rect frame = Place({412, 250, 200, 100});
        const ScopedScale shrink(0.5f, frame);
        DrawWindow({412, 250, 200, 100});
    });
    ASSERT_EQ(Pictures().size(), 1u);
    const GuiDrawCommand body = Pictures().front();
    // The shrinking is in the matrix and not in the rectangle, so the corner has to be carried
    // through it. About the centre (512, 300), half of the 100 and 50 to the corner gives (462,
    // 275).
    const Vec2 corner = body.matrix.Apply({body.rect.x, body.rect.y});
    EXPECT_NEAR(corner.x, 462, 1e-3f);
    EXPECT_NEAR(corner.y, 275, 1e-3f);
    EXPECT_EQ(Gui::matrix, GuiMatrix{}) << "restored at the end of its scope";
}

}  // namespace
