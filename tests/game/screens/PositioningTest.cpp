#include <gtest/gtest.h>

#include "engine/Object.h"
#include "game/defences/Placement.h"
#include "game/screens/Windows.h"
#include "game/server/Transport.h"
#include "game/ui/UiFixture.h"
#include "rules/Ids.h"

namespace {

using namespace Passive;

class Positioning : public UiFixture {
  protected:
    Positioning() {
        positioning = Object::Create("Cursor");
        isPositioning = confirmWindow = canPlace = bought = true;
        positioningType = MACHINEGUN;
    }

    /// Taps the OK button, which stands beside the cursor; with no camera the cursor sits at the screen's corner.
    static void TapOk() {
        const GuiDrawCommand* ok = FirstPicture("ButtonOk");
        ASSERT_NE(ok, nullptr);
        const Vec2 centre{ok->rect.x + ok->rect.width / 2, ok->rect.y + ok->rect.height / 2};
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
    canPlace = false;
    TapOk();
    EXPECT_FALSE(WWWPHP::IsBusy()) << "drawn, but not to be pressed";

    canPlace = true;
    TapOk();
    EXPECT_TRUE(WWWPHP::IsBusy()) << "the purchase is on its way to the server";
}

TEST_F(Positioning, ABusyClientShowsTheSpinnerInsteadOfTheButton) {
    WWWPHP::clientTimeOut = 100;
    GuiHarness::Frame(DrawPositioningMode);
    EXPECT_NE(FirstPicture("GUIspinner"), nullptr);
    WWWPHP::clientTimeOut = NONE;
    GuiHarness::Frame(DrawPositioningMode);
    EXPECT_EQ(FirstPicture("GUIspinner"), nullptr);
}

TEST_F(Positioning, TheEdgeUnderThePointerScrollsTheView) {
    struct Case {
        Vec2 pointer;
        int edge;
    };
    for (const Case& c : {Case{{500, 10}, EDGE_TOP}, Case{{10, 300}, EDGE_LEFT}, Case{{1010, 300}, EDGE_RIGHT},
                          Case{{500, 590}, EDGE_BOTTOM}, Case{{10, 10}, EDGE_LEFT}, Case{{1010, 590}, EDGE_BOTTOM},
                          Case{{500, 300}, NONE}}) {
        GuiHarness::Move(c.pointer);
        GuiHarness::Frame(DrawPositioningMode);
        EXPECT_EQ(edgeState, c.edge) << c.pointer.x << ", " << c.pointer.y;
    }
}

}  // namespace
