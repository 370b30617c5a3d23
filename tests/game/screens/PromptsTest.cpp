/*
 * Draws the rating prompt and the flying start window once per case and checks the texts and
 * picture styles recorded. The flying start window is driven by two globals, the days already paid
 * and the time of the next collection.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Time.h"
#include "game/economy/FlyingStart.h"
#include "game/screens/Windows.h"
#include "game/screens/rewards/RewardWindows.h"
#include "game/ui/UiFixture.h"

namespace {

using namespace Passive;
using ::testing::Contains;
using ::testing::Not;

class Prompts : public UiFixture {};

TEST_F(Prompts, TheRatingPromptShowsFourOfFiveStars) {
    GuiHarness::Frame(DrawFiveStarsWindow);
    const std::vector<std::string> styles = PictureStyles();
    EXPECT_EQ(std::count(styles.begin(), styles.end(), "StarFull"), 4);
    EXPECT_EQ(std::count(styles.begin(), styles.end(), "StarEmpty"), 1);
    EXPECT_THAT(GuiHarness::Texts(), Contains("Rate it"));
}

TEST_F(Prompts, TheFlyingStartCountsDownOrOffersTheCollection) {
    struct Case {
        int paid;
        float secondsToGo;
        const char* daysLeft;
        bool collect;
    };
    // The days left are counted down from 30: 29 paid leaves "1 day", in the singular, 28 leaves 2
    // and 5 leaves 25.
    for (const Case& c : {Case{29, 600, "1 day left!", false}, Case{28, 600, "2 days left!", false},
                          Case{5, 0, "25 days left!", true}}) {
        flyingStart = c.paid;
        // Zero seconds puts the collection at this very moment, which already counts as due; 600
        // keeps it ten minutes away.
        nextCollection = Time::Now() + c.secondsToGo;
        GuiHarness::Frame(DrawFlyingStartWindow);
        EXPECT_THAT(GuiHarness::Texts(), Contains(c.daysLeft));
        if (c.collect) {
            EXPECT_THAT(GuiHarness::Texts(), Contains("Collect"));
            EXPECT_THAT(PictureStyles(), Not(Contains("Close"))) << "a due day is left only by collecting it";
        } else {
            EXPECT_THAT(GuiHarness::Texts(), Not(Contains("Collect")));
            EXPECT_THAT(PictureStyles(), Contains("Close"));
        }
    }
}

}  // namespace
