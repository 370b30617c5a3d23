// At time scale 0 updates go on while the clock stands still. Nothing that measures time may divide by it then.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Devices.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "game/core/Away.h"
#include "game/core/Clock.h"
#include "game/core/Shadows.h"
#include "game/persistence/LoadState.h"

namespace {

/// The meter reads the frames that were drawn, by the wall clock: the game's own clock says nothing of the machine.
class FrameRateMeter : public ::testing::Test {
  protected:
    void SetUp() override {
        Devices::wallClock = [] { return wall; };
        Time::Detail::now = 10;
        Time::Detail::rendered = true;
        SaveLoad::loadState = SaveLoad::LOADED;
        SaveLoad::fastForwarding = SaveLoad::fixedFrameRate = false;
        Passive::myFramerate = 30;
        Passive::RestartFrameWindow();
        Scene::multisampling = true;
    }
    void TearDown() override {
        Devices::wallClock = nullptr;
        Time::Detail::rendered = true;
    }

    /// Steps of the game, 1/30 s of its time each (none while `still`), `seconds` of the wall clock apart.
    static void Frames(int count, double seconds, bool drawn = true, bool still = false) {
        Time::Detail::rendered = drawn;
        for (int i = 0; i < count; ++i) {
            wall += seconds;
            if (!still) Time::Detail::now += 1.0f / Time::FRAME_RATE;
            Passive::CalcFrameRate();
        }
        Time::Detail::rendered = true;
    }

    static inline double wall = 1.8e9;
};

TEST_F(FrameRateMeter, WeighsEachWindowOfFiftyFramesAHundredth) {
    Frames(50, 1.0 / 15);
    EXPECT_NEAR(Passive::myFramerate, 0.99f * 30 + 0.01f * 15, 1e-3f) << "fifteen drawn a second, though the game's "
                                                                         "clock moved a thirtieth each";
    EXPECT_EQ(Passive::framesCounted, 0);
    Frames(49, 1.0 / 15);
    EXPECT_NEAR(Passive::myFramerate, 29.85f, 1e-3f) << "only the fiftieth frame of a window counts";
}

TEST_F(FrameRateMeter, StepsThatAreNotDrawnAreNotFrames) {
    // A machine that draws one step in three: a hundred and fifty steps a window, over five seconds.
    for (int i = 0; i < 50; ++i) {
        Frames(2, 1.0 / 30, false);
        Frames(1, 1.0 / 30);
    }
    EXPECT_NEAR(Passive::myFramerate, 0.99f * 30 + 0.01f * 10, 1e-3f);
}

TEST_F(FrameRateMeter, ASlowMachineComesBelowTheShadowsCutOffAndGivesUpMultisampling) {
    int windows = 0;
    while (Passive::myFramerate >= Passive::SLOWFRAMERATE && windows < 1000) {
        EXPECT_TRUE(Scene::multisampling) << "at " << Passive::myFramerate << " frames a second";
        Frames(50, 1.0 / 20);
        ++windows;
    }
    EXPECT_LT(Passive::myFramerate, Passive::SLOWFRAMERATE);
    EXPECT_LT(windows, 200);
    Frames(1, 1.0 / 20);
    EXPECT_FALSE(Scene::multisampling);
    // Drawing faster without it, the machine does not take it back.
    for (int window = 0; window < 200; ++window) Frames(50, 1.0 / 30);
    EXPECT_GT(Passive::myFramerate, Passive::SLOWFRAMERATE);
    EXPECT_FALSE(Scene::multisampling);
}

TEST_F(FrameRateMeter, AMachineThatHoldsTheFrameRateKeepsMultisampling) {
    for (int window = 0; window < 300; ++window) Frames(50, 1.0 / 26);
    EXPECT_GT(Passive::myFramerate, Passive::SLOWFRAMERATE);
    EXPECT_TRUE(Scene::multisampling);
}

TEST_F(FrameRateMeter, AStoppedGameClockStillCountsWhatIsDrawn) {
    Frames(50, 1.0 / 30, true, true);
    EXPECT_NEAR(Passive::myFramerate, 30, 1e-3f);
    // A wall clock that stands still says nothing of the rate.
    Frames(200, 0);
    EXPECT_TRUE(std::isfinite(Passive::myFramerate));
    EXPECT_NEAR(Passive::myFramerate, 30, 1e-3f);
}

TEST_F(FrameRateMeter, CountsOnlyLiveFramesOfTheOwnBase) {
    SaveLoad::loadState = SaveLoad::LOADING;
    Frames(120, 1.0);
    EXPECT_EQ(Passive::myFramerate, 30);
    EXPECT_EQ(Passive::lastCountTime, wall) << "the window restarts while the base is not live";
}

TEST_F(FrameRateMeter, TimeMinimisedIsNoPartOfAWindow) {
    Frames(20, 1.0 / 30);
    Passive::OnApplicationPause(true);
    wall += 3600;
    Passive::OnApplicationPause(false);
    Frames(50, 1.0 / 30);
    EXPECT_NEAR(Passive::myFramerate, 30, 1e-3f);
}

}  // namespace
