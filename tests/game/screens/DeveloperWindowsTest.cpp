/*
 * Draws two developer windows for one frame at a time and reads the result from the globals and
 * the draw list. The account maker must refill the balances and warn of what is missing, and the
 * debug window must offer just the difficulty steps that can be taken.
 */
#include <gtest/gtest.h>

#include "game/core/Balances.h"
#include "game/core/Buyables.h"
#include "game/core/Difficulty.h"
#include "game/core/WindowState.h"
#include "game/screens/Windows.h"
#include "game/ui/UiFixture.h"

namespace {

using namespace Passive;

class DeveloperWindows : public UiFixture {
  protected:
    DeveloperWindows() {
        SetClock(10);
        // With nothing placed, the lab, the minter and the hall are all missing, which the count
        // of four warnings relies on.
        for (auto& placed : placedObjects) placed.clear();
    }

    static std::vector<float> WarningRows() {
        std::vector<float> rows;
        for (const GuiDrawCommand& command : Gui::DrawList()) {
            if (command.kind == GuiDrawCommand::Kind::Text && command.text.starts_with("NO ")) {
                rows.push_back(command.rect.y);
            }
        }
        return rows;
    }
};

TEST_F(DeveloperWindows, TheAccountMakerKeepsEveryBalanceFullAndListsWhatIsMissing) {
    windowState = ACCOUNTMAKER;
    money = 3;
    gems = 0;
    GuiHarness::Frame(DrawAccountMakerWindow);
    EXPECT_EQ(money, 1000000000);
    EXPECT_EQ(gems, 1000000000);
    // No name, then no lab, no minter and no hall, 30 units apart.
    const std::vector<float> rows = WarningRows();
    ASSERT_EQ(rows.size(), 4u);
    // The layout is 600 units tall, so at a height of 1080 a unit is 1.8 pixels and rows stand 54
    // pixels apart.
    const float unit = static_cast<float>(screenHeight) / 600;
    EXPECT_NEAR(rows[2] - rows[1], 30 * unit, 0.5f);
    EXPECT_NEAR(rows[3] - rows[2], 30 * unit, 0.5f);
}

TEST_F(DeveloperWindows, TheDifficultyStepsHideAtTheirLimits) {
    struct Case {
        int level;
        bool minus;
        bool plus;
    };
    for (const Case& c :
         {Case{1, false, true}, Case{50, true, true}, Case{static_cast<int>(MAXDIFFICULTY), true, false}}) {
        difficulty = c.level;
        GuiHarness::Frame(DrawDebugWindow);
        EXPECT_EQ(FirstPicture("Button-") != nullptr, c.minus) << c.level;
        EXPECT_EQ(FirstPicture("Button+") != nullptr, c.plus) << c.level;
    }
}

}  // namespace
