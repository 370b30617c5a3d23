// A fresh scene, clock and set of devices for each test, and frames stepped on demand.
#pragma once

#include <gtest/gtest.h>

class SceneFixture : public ::testing::Test {
  protected:
    /// The design canvas, in pixels.
    static constexpr int SCREEN_WIDTH = 1024;
    static constexpr int SCREEN_HEIGHT = 600;

    SceneFixture();
    ~SceneFixture() override;

    void TearDown() override;

    /// Whole frames of the game, as the platform would step them.
    void Step(int frames = 1, bool render = true);
    /// The frames of that many seconds of real time, whatever the time scale.
    void RunFor(float seconds);
    /// Moves the game's clock to that time at once, as though frames had run up to it: timed routines see it too.
    static void SetClock(float seconds);

    /// Seconds since 1970 by the wall clock that the game is given.
    double wallClock = 1.8e9;
};
