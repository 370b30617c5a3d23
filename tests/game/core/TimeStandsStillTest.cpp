// At time scale 0 updates go on while the clock stands still. Nothing that measures time may divide by it then.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Time.h"
#include "game/core/Clock.h"
#include "game/core/Shadows.h"
#include "game/persistence/LoadState.h"

namespace {

class FrameRateMeter : public ::testing::Test {
  protected:
    void SetUp() override {
        Time::Detail::now = 10;
        SaveLoad::loadState = SaveLoad::LOADED;
        SaveLoad::fastForwarding = SaveLoad::fixedFrameRate = false;
        Passive::myFramerate = 30;
        Passive::framesCounted = 0;
        Passive::CalcFrameRate();  // a frame outside the count would start the window; this one is its first
        Passive::framesCounted = 0;
        Passive::lastCountTime = 10;
    }

    /// Frames `step` seconds apart.
    static void Frames(int count, float step) {
        for (int i = 0; i < count; ++i) {
            Time::Detail::now += step;
            Passive::CalcFrameRate();
        }
    }
};

TEST_F(FrameRateMeter, WeighsEachWindowOfFiftyFramesAHundredth) {
    Frames(50, 1.0f / 15);
    EXPECT_NEAR(Passive::myFramerate, 0.99f * 30 + 0.01f * 15, 1e-3f);
    EXPECT_EQ(Passive::framesCounted, 0);
    Frames(49, 1.0f / 15);
    EXPECT_NEAR(Passive::myFramerate, 29.85f, 1e-3f) << "only the fiftieth frame of a window counts";
}

TEST_F(FrameRateMeter, AStoppedClockLeavesTheRateAlone) {
    Frames(200, 0);
    EXPECT_TRUE(std::isfinite(Passive::myFramerate));
    EXPECT_EQ(Passive::myFramerate, 30);
    Frames(50, 1.0f / 30);
    EXPECT_NEAR(Passive::myFramerate, 30, 1e-3f);
}

TEST_F(FrameRateMeter, CountsOnlyLiveFramesOfTheOwnBase) {
    SaveLoad::loadState = SaveLoad::LOADING;
    Frames(120, 1.0f);
    EXPECT_EQ(Passive::myFramerate, 30);
    EXPECT_EQ(Passive::lastCountTime, Time::Now()) << "the window restarts while the base is not live";
}

}  // namespace
