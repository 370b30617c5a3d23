/*
 * Checks the window that sells cash for gems, by drawing it and searching the draw list for texts
 * and pictures. The fixture fixes the offers, the prices and the clock, so that positions and
 * styles can be compared with set numbers. A press needs a frame after the pointer goes down and
 * another after it goes up, and its effect on the offers is read in the frame after that.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/core/Balances.h"
#include "game/core/Banners.h"
#include "game/core/Prices.h"
#include "game/core/WindowState.h"
#include "game/screens/Windows.h"
#include "game/ui/UiFixture.h"

namespace {

using namespace Passive;

class FastCash : public UiFixture {
  protected:
    FastCash() {
        prices.fastCash = {1000, 5000, 12000, 30000, 80000};
        // Pairs with the amounts above by index. The costs sit on both sides of the changes in
        // layout: two, three and four digits.
        prices.fastCashCost = {50, 100, 900, 1001, 2500};
        windowState = GOLDMENU;
        SetClock(100);
        openWindowTime = 99;
    }

    // Matches the whole text and gives null where it isn't drawn. The pointer leads into the draw
    // list, so use it before another frame is drawn.
    static const GuiDrawCommand* Text(const std::string& text) {
        for (const GuiDrawCommand& command : Gui::DrawList()) {
            if (command.kind == GuiDrawCommand::Kind::Text && command.text == text) return &command;
        }
        return nullptr;
    }
};

TEST_F(FastCash, PricesStandFurtherRightTheShorterTheyAre) {
    struct Case {
        int cost;
        float x;
        std::string_view style;
    };
    GuiHarness::Frame(DrawFastCashWindow);
    const float unit = static_cast<float>(screenHeight) / 600;
    // The layout is 1024 units wide and centred: on a 2560x1080 screen that is 1843.2 pixels,
    // which leaves 358.4 on the left.
    const float left = (static_cast<float>(screenWidth) - 1024 * unit) / 2;
    for (const Case& c : {Case{50, 585, "Font24Purple"}, Case{100, 580, "Font24Purple"}, Case{900, 580, "Font24Purple"},
                          Case{1001, 575, "Font20Purple"}, Case{2500, 575, "Font20Purple"}}) {
        const GuiDrawCommand* price = Text(std::to_string(c.cost));
        ASSERT_NE(price, nullptr) << c.cost;
        EXPECT_NEAR(price->rect.x, left + c.x * unit, 0.5f) << c.cost;
        EXPECT_EQ(price->style, c.style) << c.cost;
    }
}

TEST_F(FastCash, TooFewGemsShowTheErrorAndLockTheOffersForASecond) {
    // Less than the cheapest offer, 50, so whichever offer is pressed can't be paid for.
    gems = 10;
    GuiHarness::Frame(DrawFastCashWindow);
    const GuiDrawCommand* glass = FirstPicture("GlazedButton");
    ASSERT_NE(glass, nullptr);
    const Vec2 centre{glass->rect.x + glass->rect.width / 2, glass->rect.y + glass->rect.height / 2};
    GuiHarness::Down(centre);
    GuiHarness::Frame(DrawFastCashWindow);
    GuiHarness::Up(centre);
    GuiHarness::Frame(DrawFastCashWindow);
    EXPECT_EQ(error, "Need more Gems!!");
    GuiHarness::Frame(DrawFastCashWindow);
    EXPECT_EQ(Text("1000"), nullptr) << "the pressed offer pulses without its amount";
    EXPECT_NE(Text("5000"), nullptr);
}

}  // namespace
