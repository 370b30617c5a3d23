/*
 * Draws the mode in which a bought piece is placed in the yard, and checks its OK button, the
 * spinner and the scrolling at the screen's edges. The plain fixture has a bare cursor object and
 * no camera, which is enough for the button's presses and the edges. The derived fixture adds a
 * camera and a model with known sizes, so the button's place can be compared with where the piece
 * appears on screen. The tests pass state through globals such as positioning, canPlace and
 * mainCam.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/Camera.h"
#include "engine/Mesh.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "game/core/Camera.h"
#include "game/defences/Placement.h"
#include "game/screens/Windows.h"
#include "game/server/Transport.h"
#include "game/ui/UiFixture.h"
#include "rules/Ids.h"

namespace {

using namespace Passive;

// Starts in the middle of placing a machine gun: the piece is bought, the confirm buttons are up
// and the spot is allowed.
class Positioning : public UiFixture {
  protected:
    Positioning() {
        positioning = Object::Create("Cursor");
        isPositioning = confirmWindow = canPlace = bought = true;
        positioningType = MACHINEGUN;
    }

    /// Taps the OK button, which stands beside the cursor; with no camera the cursor sits at the screen's corner.
    static void TapOk() {
        // The button is found in the pass drawn last, so a frame must have been drawn before
        // calling this. A missing button ends only this helper, not the test that called it.
        const GuiDrawCommand* ok = FirstPicture("ButtonOk");
        ASSERT_NE(ok, nullptr);
        const Vec2 centre{ok->rect.x + ok->rect.width / 2, ok->rect.y + ok->rect.height / 2};
        // The pointer is brought over the button one frame ahead of the press.
        GuiHarness::Move(centre);
        GuiHarness::Frame(DrawPositioningMode);
        GuiHarness::Down(centre);
        GuiHarness::Frame(DrawPositioningMode);
        GuiHarness::Up(centre);
        GuiHarness::Frame(DrawPositioningMode);
    }
};

TEST_F(Positioning, TheOkButtonSendsOnlyAnAllowedSpot) {
    GuiHarness::Frame(DrawPositioningMode);
    // The refused spot is tried first. An accepted tap leaves the client busy, and a check for
    // "not busy" after it would mean nothing.
    canPlace = false;
    TapOk();
    EXPECT_FALSE(WWWPHP::IsBusy()) << "drawn, but not to be pressed";

    canPlace = true;
    TapOk();
    EXPECT_TRUE(WWWPHP::IsBusy()) << "the purchase is on its way to the server";
}

TEST_F(Positioning, ABusyClientShowsTheSpinnerInsteadOfTheButton) {
    // A set time-out stands for a request under way, and NONE for an idle client. The second half
    // shows that the spinner goes away again.
    WWWPHP::clientTimeOut = 100;
    GuiHarness::Frame(DrawPositioningMode);
    EXPECT_NE(FirstPicture("GUIspinner"), nullptr);
    WWWPHP::clientTimeOut = NONE;
    GuiHarness::Frame(DrawPositioningMode);
    EXPECT_EQ(FirstPicture("GUIspinner"), nullptr);
}

/// The playing camera high over the yard, looking down, on screens of three shapes.
class PositioningOverTheYard : public Positioning {
  protected:
    PositioningOverTheYard() {
        // Sixty units up and turned 90 degrees to look straight down, so x in the world runs
        // across the screen and z runs up it.
        Object& eye = Object::Create("Main Camera", {0, 60, 0}, Euler(90, 0, 0));
        mainCam = &eye.Add<Camera>();
    }
    ~PositioningOverTheYard() override {
        // Both globals refer to objects made for this fixture and are cleared so that a later test
        // does not find them.
        mainCam = nullptr;
        currentRadius = nullptr;
    }

    /// A model that fills a ball of that size about a point above its foot, with its range ring round it.
    void Model(float size, float above) {
        // Called again for each piece, so the old cursor goes first and the new one takes its
        // place in the global.
        Destroy(positioning);
        positioning = Object::Create("Cursor");
        auto body = std::make_shared<Mesh>();
        body->center = {0, above, 0};
        body->radius = size;
        positioning->Add<Renderer>(body);
        auto ring = std::make_shared<Mesh>();
        // The ring is far wider than either body, 30 against 1.8 and 4.2. If it counted as part of
        // the piece, the button would be pushed much farther away than the test allows.
        ring->radius = 30;
        Object& range = positioning->AddChild("Range");
        range.Add<Renderer>(ring);
        currentRadius = range;
    }

    /// Where the model is drawn, from the top left.
    static Rect Drawn(Vec3 centre, float size) {
        const float h = static_cast<float>(screenHeight);
        const Vec3 left = mainCam->WorldToScreen(centre - Vec3{size, 0, 0});
        const Vec3 right = mainCam->WorldToScreen(centre + Vec3{size, 0, 0});
        const Vec3 near = mainCam->WorldToScreen(centre - Vec3{0, 0, size});
        const Vec3 far = mainCam->WorldToScreen(centre + Vec3{0, 0, size});
        // WorldToScreen measures y from the bottom and the draw list from the top, so the far side
        // becomes the top edge. On a screen 600 high, far.y 400 and near.y 300 give y 200 and
        // height 100.
        return {left.x, h - far.y, right.x - left.x, far.y - near.y};
    }

    static bool Overlap(Rect a, Rect b) {
        // The comparisons are strict, so rectangles that merely share an edge do not overlap.
        return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
    }
};

TEST_F(PositioningOverTheYard, TheOkButtonStandsBesideThePieceClearOfItOnEveryScreen) {
    struct Size {
        int width, height;
    };
    struct Piece {
        float size, above;
    };
    // A small turret and a large, tall building, in the middle of the view and near its left and right edges.
    for (const Size screen : {Size{1024, 600}, Size{1920, 1080}, Size{800, 600}}) {
        Screen(screen.width, screen.height);
        for (const Piece piece : {Piece{1.8f, 1}, Piece{4.2f, 3}}) {
            Model(piece.size, piece.above);
            for (const float x : {0.0f, -30.0f, 30.0f}) {
                const Vec3 at{x, 0, -5};
                positioning->SetPosition(at);
                GuiHarness::Frame(DrawPositioningMode);
                const GuiDrawCommand* ok = FirstPicture("ButtonOk");
                ASSERT_NE(ok, nullptr);
                const Rect drawn = Drawn(at + Vec3{0, piece.above, 0}, piece.size);
                // The button takes touches 10 pixels beyond its picture, and that larger area is
                // what has to stay clear of the piece.
                const Rect hit = ok->rect.Grown(10);
                const std::string where =
                    fmt::format("{}x{}, a piece of {} at x {}", screen.width, screen.height, piece.size, x);
                EXPECT_FALSE(Overlap(hit, drawn)) << where << ": its touch area reaches over the piece";
                // Beside it: level with its foot, and no farther off than the button's own width.
                const float foot = static_cast<float>(screenHeight) - mainCam->WorldToScreen(at).y;
                EXPECT_LT(std::abs(ok->rect.y + ok->rect.height / 2 - foot), ok->rect.height) << where;
                // The button may stand on either side. The difference for the wrong side is
                // negative, so the larger one is the real gap: a piece from 400 to 500 and a
                // button from 510 to 560 give max(-160, 10) = 10.
                const float gap = std::max(drawn.x - ok->rect.Right(), ok->rect.x - drawn.Right());
                EXPECT_LT(gap, ok->rect.width) << where;
                // The button is 50 units wide on a canvas 600 high and scales with the height
                // alone: 90 pixels at 1920x1080, 50 at both 1024x600 and 800x600.
                EXPECT_NEAR(ok->rect.width, 50.0f * static_cast<float>(screen.height) / 600, 0.01f) << where;
            }
        }
    }
}

TEST_F(Positioning, TheEdgeUnderThePointerScrollsTheView) {
    struct Case {
        Vec2 pointer;
        int edge;
    };
    // Corners answer with a single edge: the top left counts as left and the bottom right as
    // bottom. The middle comes last, so edgeState has to fall back to NONE after having been set.
    for (const Case& c : {Case{{500, 10}, EDGE_TOP}, Case{{10, 300}, EDGE_LEFT}, Case{{1010, 300}, EDGE_RIGHT},
                          Case{{500, 590}, EDGE_BOTTOM}, Case{{10, 10}, EDGE_LEFT}, Case{{1010, 590}, EDGE_BOTTOM},
                          Case{{500, 300}, NONE}}) {
        GuiHarness::Move(c.pointer);
        GuiHarness::Frame(DrawPositioningMode);
        EXPECT_EQ(edgeState, c.edge) << c.pointer.x << ", " << c.pointer.y;
    }
}

}  // namespace
