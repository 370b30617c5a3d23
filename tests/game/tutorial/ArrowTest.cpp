/*
 * Checks where the tutorial's arrow lands, how it slides in and pulses, and that windows do not
 * cover it. The arrow's settings are globals, so the fixture resets them before each test. A test
 * then aims with PointAt, runs ShowGUIArrow through Show, and reads the outcome from the draw
 * list. Drawn finds the arrow's picture and Tip turns it into a screen point, to be compared with
 * ScaleTarget or with plain numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "game/core/WindowState.h"
#include "game/defences/Placement.h"
#include "game/tutorial/Hints.h"
#include "game/ui/UiFixture.h"

namespace {

using namespace Objectives;

struct Size {
    int width;
    int height;
};
// The first size is the canvas itself, where both scales are 1. The others pull the scales apart,
// so that swapping width and height shows: 1.875 and 1.8, then 1 and 1.28, then 2.5 and 1.8.
constexpr Size SIZES[] = {{1024, 600}, {1920, 1080}, {1024, 768}, {2560, 1080}};

class Arrow : public UiFixture {
  protected:
    Arrow() {
        GUIArrow = false;
        arrowAnim = false;
        arrowSet = false;
        constrain = NONE;
        constrainP = 0;
        GUIArrowAngle = 0;
        Passive::isPositioning = false;
        Passive::windowState = NONE;
        SetClock(50);
    }

    // Each pass is one showing, which is what the slide counts; the pulse follows the clock, which
    // a test sets itself.
    static void Show(int passes = 1) {
        for (int i = 0; i < passes; ++i) GuiHarness::Frame(ShowGUIArrow);
    }

    static const GuiDrawCommand* Drawn() { return FirstPicture("guiArrow"); }

    /// Where the drawn arrow's tip is on the screen: the middle of its box's right end, turned with it.
    static Vec2 Tip() {
        // Drawn is null while the arrow is hidden, so call this only after a showing that drew it.
        const GuiDrawCommand& arrow = *Drawn();
        return arrow.matrix.Apply({arrow.rect.x + arrow.rect.width, arrow.rect.y + arrow.rect.height / 2});
    }

    // Leaves arrowAnim alone: after the constructor the arrow starts at rest, and a test that
    // wants the slide sets the flag itself.
    static void PointAt(Vec2 target, int angle, int constraint, float anchor) {
        GUIArrow = true;
        GUIArrowTarget = target;
        GUIArrowAngle = angle;
        constrain = constraint;
        constrainP = anchor;
    }
};

TEST_F(Arrow, EachConstraintKeepsItsTargetWhereTheLayoutPutsIt) {
    for (const Size size : SIZES) {
        Screen(size.width, size.height);
        const float sx = size.width / 1024.0f;
        const float sy = size.height / 600.0f;
        const auto where = [](Vec2 point, int constraint, float anchor) {
            constrain = constraint;
            constrainP = anchor;
            return ScaleTarget(point);
        };
        const std::string at = std::to_string(size.width) + "x" + std::to_string(size.height);

        // Stretched: the same fraction of the screen.
        EXPECT_NEAR(where({256, 450}, NONE, 0.3f).x, size.width / 4.0f, 1e-3) << at;
        // The anchor plays no part when stretched: 0.3 is in neither expected value.
        EXPECT_NEAR(where({256, 450}, NONE, 0.3f).y, size.height * 0.75f, 1e-3) << at;
        // Anchored across the width: as far from its edge, or the centre, as the canvas says, at the height's scale.
        EXPECT_NEAR(where({170, 530}, WIDTH, 0).x, 170 * sy, 1e-3) << at;
        // 1000 lies 24 short of the canvas's right edge, so at 1920x1080 x is 1920 - 24 * 1.8 =
        // 1876.8.
        EXPECT_NEAR(where({1000, 530}, WIDTH, 1).x, size.width - 24 * sy, 1e-2) << at;
        // A window in from the edges is scaled to fit the screen, and centred down it.
        const float fit = std::min(sx, sy);
        EXPECT_NEAR(where({612, 70}, WIDTH, 0.5f).x, size.width / 2.0f + 100 * fit, 1e-2) << at;
        // At 1024x768 the fit is 1, which leaves 168 pixels of height to share: y is 70 + 168 / 2
        // = 154.
        EXPECT_NEAR(where({612, 70}, WIDTH, 0.5f).y, 70 * fit + (size.height - 600 * fit) / 2, 1e-3) << at;
        // Anchored down the height, at the width's scale: 1 keeps to the top, 0 to the bottom.
        EXPECT_NEAR(where({300, 40}, HEIGHT, 1).y, 40 * sx, 1e-3) << at;
        EXPECT_NEAR(where({300, 560}, HEIGHT, 0).y, size.height - 40 * sx, 1e-2) << at;
        EXPECT_NEAR(where({300, 560}, HEIGHT, 0).x, 300 * sx, 1e-3) << at;
        // A constraint that is none of the known ones gives the zero point.
        EXPECT_EQ(where({300, 560}, 7, 0), (Vec2{0, 0})) << at;
    }
}

TEST_F(Arrow, AtRestItsTipTouchesTheTargetAtAnyAngleSizeAndPulse) {
    for (const Size size : SIZES) {
        Screen(size.width, size.height);
        for (const int angle : {0, 30, 120, 170, 240, 270, 310}) {
            PointAt({550, 515}, angle, WIDTH, 0.5f);
            for (const float time : {49.8f, 49.95f, 50.1f}) {  // smallest, swelling, largest
                SetClock(time);
                Show();
                ASSERT_NE(Drawn(), nullptr);
                const Vec2 tip = Tip();
                const Vec2 target = ScaleTarget(GUIArrowTarget);
                EXPECT_NEAR(tip.x, target.x, 0.05f) << size.width << "x" << size.height << " at " << angle;
                EXPECT_NEAR(tip.y, target.y, 0.05f) << size.width << "x" << size.height << " at " << angle;
            }
        }
    }
    SetClock(50.1f);
    Show();
    // The loops leave the widest screen set, so the width is 164 * 2.5 = 410, and 533 when
    // swollen.
    EXPECT_NEAR(Drawn()->rect.width, 164 * 2560 / 1024.0f * 1.3f, 0.1f) << "swollen to 1.3 times, sized by the width";
    EXPECT_FLOAT_EQ(Drawn()->tint.a, 0.7f);
}

TEST_F(Arrow, SlidesInFromTwoHundredPixelsLeftInTwentyShowings) {
    PointAt({400, 300}, 0, NONE, 0);
    arrowAnim = true;
    Show();
    EXPECT_NEAR(Tip().x, 400 - 200, 1e-3);
    Show(19);
    // Showing n stands 200 - 10 * (n - 1) pixels short: 200 at the first, 10 at the twentieth, 0
    // at the twenty-first.
    EXPECT_NEAR(Tip().x, 400 - 10, 1e-3);
    Show();
    EXPECT_NEAR(Tip().x, 400, 1e-3);
    // Further showings must not carry it past the target.
    Show(5);
    EXPECT_NEAR(Tip().x, 400, 1e-3);
    EXPECT_FALSE(arrowAnim) << "arrived";

    // At rest it follows a new target at once.
    GUIArrowTarget = {700, 100};
    Show();
    EXPECT_NEAR(Tip().x, 700, 1e-3);
    EXPECT_NEAR(Tip().y, 100, 1e-3);
}

TEST_F(Arrow, EveryReturnSlidesInAgain) {
    struct Case {
        const char* hiddenBy;
        void (*hide)();
        void (*reveal)();
    };
    // Each reveal has to undo its own hide, because PointAt resets neither isPositioning nor
    // windowState for the next case.
    const Case cases[] = {
        {"off", [] { GUIArrow = false; }, [] { GUIArrow = true; }},
        {"placing", [] { Passive::isPositioning = true; }, [] { Passive::isPositioning = false; }},
        {"caught", [] { Passive::windowState = Passive::GOTYOU; }, [] { Passive::windowState = NONE; }},
        {"moving", [] { Passive::windowState = Passive::MOVECHICKEN; }, [] { Passive::windowState = NONE; }},
    };
    for (const Case& c : cases) {
        PointAt({400, 300}, 0, NONE, 0);
        // Thirty showings outlast the slide, which matters from the second case on: the case
        // before ends with the arrow still 200 pixels out.
        Show(30);
        ASSERT_NEAR(Tip().x, 400, 1e-3) << c.hiddenBy;
        c.hide();
        // A single hidden pass is enough to make the next showing start the slide over.
        Show();
        EXPECT_EQ(Drawn(), nullptr) << c.hiddenBy;
        c.reveal();
        Show();
        ASSERT_NE(Drawn(), nullptr) << c.hiddenBy;
        EXPECT_NEAR(Tip().x, 200, 1e-3) << c.hiddenBy;
    }
}

TEST_F(Arrow, LiesOverEveryWindowWhicheverPartDrawsIt) {
    // The battle hall draws its window itself, beside the main screen's windows and the panel: whichever paints last,
    // the arrow that points into them lies on top.
    PointAt({110, 40}, 240, WIDTH, 0.04f);
    const auto window = [] { Gui::Box({20, 120, 520, 450}, "", "ChickenGUI"); };
    const auto mainScreen = [&window] {
        window();
        ShowGUIArrow();
    };
    const auto panelOverTheWall = [] {
        Gui::depth = 0;
        Gui::Box({700, 100, 300, 500}, "", "ChickenGUI");
    };
    for (const bool hallFirst : {false, true}) {
        std::vector<GuiHarness::Part> parts{{0, mainScreen}, {0, panelOverTheWall}};
        // With the hall last, its window is drawn after the arrow's own part has run, so the order
        // of the parts alone would leave the arrow underneath.
        parts.insert(hallFirst ? parts.begin() : parts.end(), {0, window});
        GuiHarness::Frame(parts);
        ASSERT_FALSE(Pictures().empty());
        EXPECT_EQ(Pictures().back().style, "guiArrow") << (hallFirst ? "hall first" : "hall last");
    }
}

TEST_F(Arrow, AimingAnchorsAcrossTheWidthAndLeavesItOff) {
    AimArrow({512, 70}, 270, 0.5f);
    // Aiming only prepares the arrow; the caller still has to set GUIArrow to show it.
    EXPECT_FALSE(GUIArrow);
    EXPECT_EQ(GUIArrowTarget, (Vec2{512, 70}));
    EXPECT_EQ(GUIArrowAngle, 270);
    EXPECT_EQ(constrain, WIDTH);
    EXPECT_FLOAT_EQ(constrainP, 0.5f);
}

}  // namespace
