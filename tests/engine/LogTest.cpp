/*
 * Checks the list of missing content and the seeded random numbers.
 */
#include <gmock/gmock.h>

#include "engine/Chance.h"
#include "engine/Log.h"

namespace {

TEST(LogTest, MissingContentIsListedOnce) {
    ReportMissing("style", "ButtonGreen");
    ReportMissing("style", "ButtonGreen");
    // The kind is part of the entry, so the same name counts again as a clip.
    ReportMissing("clip", "ButtonGreen");
    EXPECT_THAT(MissingContent(), ::testing::ElementsAre("style \"ButtonGreen\"", "clip \"ButtonGreen\""));
    ForgetMissingContent();
    EXPECT_THAT(MissingContent(), ::testing::IsEmpty());
}

TEST(ChanceTest, StaysInRangeAndRepeatsFromASeed) {
    Chance::Seed(7);
    std::vector<float> first;
    for (int i = 0; i < 200; ++i) {
        const int value = Chance::Int(-2, 3);
        EXPECT_GE(value, -2);
        EXPECT_LT(value, 3);
        first.push_back(Chance::Float(1, 2));
        EXPECT_GE(first.back(), 1);
        EXPECT_LT(first.back(), 2);
    }
    Chance::Seed(7);
    for (int i = 0; i < 200; ++i) {
        // This draw must be repeated too, or the floats would come from other places in the
        // sequence.
        Chance::Int(-2, 3);
        EXPECT_EQ(Chance::Float(1, 2), first[i]);
    }
    // An empty range gives its lower bound.
    EXPECT_EQ(Chance::Int(4, 4), 4);
}

}  // namespace
