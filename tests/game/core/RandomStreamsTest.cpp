#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "game/core/Randy.h"

namespace {

class RandomStreams : public ::testing::Test {
  protected:
    void SetUp() override {
        Passive::ResetSeeds();
        Randy::rewardSeed = Randy::rewardSpaceSeed = 0;
    }
};

TEST_F(RandomStreams, EveryStreamRepeatsTheSameSequenceFromAReset) {
    for (int run = 0; run < 2; ++run) {
        Passive::ResetSeeds();
        EXPECT_FLOAT_EQ(Randy::RandomFloat(0, 1), 0.211303324f);
        EXPECT_FLOAT_EQ(Randy::RandomFloat(0, 1), 0.205613732f);
        EXPECT_FLOAT_EQ(Randy::RandomFloat(0, 1), 0.000423930498f);
        EXPECT_EQ(Randy::randomSeed, 57);
    }
    // Bit for bit, not just nearly: a replay compares outcomes exactly.
    Passive::ResetSeeds();
    const float first = Randy::RandomFloat(0, 1);
    EXPECT_EQ(first, 0.211303324f);

    Passive::ResetSeeds();
    EXPECT_EQ(Randy::RandomInt(1, 7), 2);
    EXPECT_EQ(Randy::RandomInt(1, 7), 2);
    EXPECT_EQ(Randy::RandomInt(1, 7), 1);
}

TEST_F(RandomStreams, EachPurposeAndRewardStreamRunsOnItsOwn) {
    EXPECT_FLOAT_EQ(Randy::LessRandomFloat(0, 1, Randy::SEED_CATAPULT), 0.211303324f);
    EXPECT_FLOAT_EQ(Randy::LessRandomFloat(0, 1, Randy::SEED_CATAPULT), 0.205613732f);
    EXPECT_FLOAT_EQ(Randy::LessRandomFloat(0, 1, Randy::SEED_SMOKE), 0.211303324f);
    EXPECT_FLOAT_EQ(Randy::RewardRandomFloat(0, 1), 0.211303324f);
    EXPECT_FLOAT_EQ(Randy::RewardSpaceRandomFloat(0, 1), 0.211303324f);
    EXPECT_FLOAT_EQ(Randy::RandomFloat(0, 1), 0.211303324f);

    // A reset leaves the reward streams alone: they are saved with the base.
    Passive::ResetSeeds();
    EXPECT_EQ(Randy::rewardSeed, 28411);
    EXPECT_EQ(Randy::rewardSpaceSeed, 28411);
    EXPECT_FLOAT_EQ(Randy::LessRandomFloat(0, 1, Randy::SEED_CATAPULT), 0.211303324f);
}

TEST_F(RandomStreams, DrawsAtTheEdgesOfTheirRange) {
    // An empty range still moves the stream on.
    EXPECT_EQ(Randy::RandomInt(5, 5), 5);
    EXPECT_EQ(Randy::randomSeed, 28411);
    // Reversed bounds give a value between them.
    Passive::ResetSeeds();
    EXPECT_FLOAT_EQ(Randy::RandomFloat(1, 0), 0.788696647f);
    // Integer draws round toward minus infinity, not toward zero: -1.73, -1.77 and -2.997 in turn.
    Passive::ResetSeeds();
    EXPECT_EQ(Randy::LessRandomInt(-3, 3, Randy::SEED_ZOMBIE), -2);
    EXPECT_EQ(Randy::LessRandomInt(-3, 3, Randy::SEED_ZOMBIE), -2);
    EXPECT_EQ(Randy::LessRandomInt(-3, 3, Randy::SEED_ZOMBIE), -3);
}

TEST_F(RandomStreams, StatesFromARecordWrapAtThirtyTwoBits) {
    // A save record may hold any integer. The step wraps like a 32-bit machine's and keeps the dividend's sign.
    struct Case {
        int32_t state;
        int32_t next;
        float value;
    };
    const Case cases[] = {
        {INT32_MAX, -66582, -0.495195448f}, {INT32_MIN, -58461, -0.434796512f}, {1000000, -58109, -0.432178557f},
        {-1000000, 114931, 0.854785204f},   {-5, -12194, -0.0906913802f},       {134455, 20290, 0.150904387f},
    };
    for (const Case& c : cases) {
        Randy::rewardSeed = c.state;
        EXPECT_FLOAT_EQ(Randy::RewardRandomFloat(0, 1), c.value) << "from " << c.state;
        EXPECT_EQ(Randy::rewardSeed, c.next) << "from " << c.state;
    }
}

// A draw that is only compared with a fixed value is judged by the state it leaves: for every state a stream can
// hold, a saved one's negative states included, the state and the float agree bit for bit, on the edges too.
TEST_F(RandomStreams, TheFirstStateReachingAValueSplitsTheStatesAsTheirFloatsDo) {
    struct Case {
        float min, max, value;
    };
    const Case cases[] = {{0, 100, 50},  {0, 100, 0},        {0, 100, 100},
                          {0, 100, -3},  {0, 100, 33.3333f}, {0, 100, std::nanf("")},
                          {-2, 2, 0.5f}, {4, 9, 6.00001f},   {0, 1, 1e-9f}};
    for (const Case& c : cases) {
        const int32_t first = Randy::FirstStateReaching(c.min, c.max, c.value);
        int mismatches = 0;
        for (int32_t state = 1 - Randy::Detail::M; state < Randy::Detail::M; ++state) {
            mismatches += (state >= first) != (Randy::Detail::Value(state, c.min, c.max) >= c.value);
        }
        EXPECT_EQ(mismatches, 0) << c.min << " to " << c.max << " reaching " << c.value;
    }
    Randy::seeds[Randy::SEED_SMOKE] = 77;
    const int32_t state = Randy::LessRandomState(Randy::SEED_SMOKE);
    Randy::seeds[Randy::SEED_SMOKE] = 77;
    EXPECT_EQ(Randy::LessRandomFloat(0, 100, Randy::SEED_SMOKE), Randy::Detail::Value(state, 0, 100));
    EXPECT_EQ(Randy::seeds[Randy::SEED_SMOKE], state);
}

TEST_F(RandomStreams, AnAttackBorrowsThePurposeStreamsAndGivesThemBack) {
    for (int i = 0; i < 5; ++i) Randy::LessRandomInt(0, 10, Randy::SEED_BUNCHSPAWN);
    Randy::LessRandomInt(0, 10, Randy::SEED_SHAMANLOC);
    const auto own = Randy::seeds;

    Randy::SaveSeeds();
    Passive::ResetSeeds();
    for (int i = 0; i < 7; ++i) Randy::LessRandomFloat(0, 1, static_cast<Randy::Seed>(i));
    Randy::RandomFloat(0, 1);
    Randy::RewardRandomFloat(0, 1);
    Randy::LoadSeeds();

    EXPECT_EQ(Randy::seeds, own);
    EXPECT_EQ(Randy::randomSeed, 28411) << "the main stream is not borrowed";
    EXPECT_EQ(Randy::rewardSeed, 28411);
}

}  // namespace
