#include <gtest/gtest.h>

#include "engine/Time.h"
#include "game/core/Banners.h"
#include "game/ui/Layout.h"

namespace {

using namespace Passive;

class Banners : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetBanners();
        screenWidth = 1024;
        At(100.0f, 1.0f / 30.0f);
    }

    static void At(float now, float delta) {
        Time::Detail::now = now;
        Time::Detail::delta = delta;
    }
};

TEST_F(Banners, ErrorSlidesInStaysThreeSecondsAndGoes) {
    SetError(ERROR_METAL);
    EXPECT_EQ(error, "Not enough Metal!");
    EXPECT_EQ(errorX, -1024.0f);

    // A long frame may carry it past its place, and the next frame puts it back.
    At(100.2f, 0.4f);
    ErrorUpdate();
    EXPECT_GT(errorX, 0.0f);
    At(100.3f, 0.1f);
    ErrorUpdate();
    EXPECT_EQ(errorX, 0.0f);

    At(102.9f, 0.1f);
    ErrorUpdate();
    EXPECT_FALSE(error.empty());
    At(103.0f, 0.1f);
    ErrorUpdate();
    EXPECT_TRUE(error.empty());
}

TEST_F(Banners, SecondErrorRestartsTheBanner) {
    SetError(ERROR_NOTREADY);
    At(102.0f, 0.1f);
    ErrorUpdate();
    SetError(ERROR_MANA);
    EXPECT_EQ(errorX, -1024.0f);
    At(104.5f, 0.1f);
    ErrorUpdate();
    EXPECT_EQ(error, "Not enough Mana!");
    At(105.0f, 0.1f);
    ErrorUpdate();
    EXPECT_TRUE(error.empty());
}

TEST_F(Banners, ShortageWobblesItsButtonUnlessOneWobbles) {
    SetError(ERROR_GEMS);
    EXPECT_EQ(wobbleButton, WOBBLE_GEMS);
    EXPECT_EQ(wobbleStart, 100.0f);

    At(101.0f, 0.1f);
    SetError(ERROR_AFFORD);
    EXPECT_EQ(wobbleButton, WOBBLE_GEMS);
    EXPECT_EQ(wobbleStart, 100.0f);
    EXPECT_EQ(error, "Cant Afford!");

    wobbleButton = NONE;
    SetError(ERROR_DIFFICULTY);
    EXPECT_EQ(wobbleButton, NONE);
    SetError(ERROR_AFFORD);
    EXPECT_EQ(wobbleButton, WOBBLE_GOLDMENU);
}

TEST_F(Banners, TickerShowsOneAndKeepsOneWaiting) {
    SetBroadcast("first");
    SetBroadcast("second");
    SetBroadcast("third");
    EXPECT_EQ(broadcastMessage, "first");
    EXPECT_EQ(broadcastQueue, "third");
    EXPECT_EQ(broadcastX, 1024.0f);

    // "first" is over once its left edge is 5 characters of 2% of the width past the left edge.
    broadcastX = -0.02f * 5 * 1024;
    BroadcastUpdate();
    EXPECT_EQ(broadcastMessage, "third");
    EXPECT_EQ(broadcastX, 1024.0f);
    EXPECT_TRUE(broadcastQueue.empty());

    // An empty message counts as none: it leaves an idle ticker idle, and clears the waiting one.
    SetBroadcast("");
    EXPECT_EQ(broadcastMessage, "third");
    EXPECT_TRUE(broadcastQueue.empty());
    broadcastMessage.clear();
    SetBroadcast("");
    EXPECT_TRUE(broadcastMessage.empty());
    BroadcastUpdate();
    EXPECT_TRUE(broadcastMessage.empty());
}

TEST_F(Banners, TickerCrossesTheScreenAtItsSpeed) {
    const struct {
        size_t length;
        float pixelsPerSecond;
        float width;
    } cases[] = {{20, 163.84f, 1024}, {50, 163.84f, 1024}, {51, 114.688f, 1024}, {20, 320.0f, 2000}};
    for (const auto& [length, pixelsPerSecond, width] : cases) {
        ResetBanners();
        screenWidth = static_cast<int>(width);
        SetBroadcast(std::string(length, 'z'));
        At(100.0f, 0.5f);
        BroadcastUpdate();
        EXPECT_NEAR(broadcastX, width - pixelsPerSecond * 0.5f, 0.01f) << length;
    }

    // "Zombies got harder.." has 20 characters: 8.75 s from the right edge to its end.
    ResetBanners();
    screenWidth = 1024;
    SetBroadcast("Zombies got harder..");
    At(100.0f, 0.25f);
    int frames = 0;
    while (!broadcastMessage.empty() && frames < 1000) {
        BroadcastUpdate();
        ++frames;
    }
    EXPECT_EQ(frames, 36);  // 35 frames of moving and one to notice
}

}  // namespace

#include "engine/Routine.h"
#include "game/ui/Animations.h"
#include "support/SceneFixture.h"

namespace {

using namespace Passive;

class ScreenEffects : public SceneFixture {};

TEST_F(ScreenEffects, DarkeningFadeRisesInTwentyStepsAndStays) {
    Launch(FadeScreen("FadeBlack", true, 2.0f));
    EXPECT_EQ(fadeColour, "FadeBlack");
    EXPECT_FLOAT_EQ(fadeAlpha, 0.05f);  // the first step comes at once
    RunFor(1.0f);
    EXPECT_NEAR(fadeAlpha, 0.55f, 0.001f);
    RunFor(1.1f);
    EXPECT_EQ(fadeAlpha, 1.0f);
    EXPECT_EQ(fadeColour, "FadeBlack");
}

TEST_F(ScreenEffects, LighteningFadeEndsWithNoOverlay) {
    Launch(FadeScreen("FadeRed", false, 1.0f));
    EXPECT_FLOAT_EQ(fadeAlpha, 0.95f);
    // Each wait lasts whole frames, so the fade takes a little longer than asked.
    RunFor(0.5f);
    EXPECT_GT(fadeAlpha, 0.0f);
    RunFor(1.0f);
    EXPECT_EQ(fadeAlpha, 0.0f);
    EXPECT_TRUE(fadeColour.empty());
}

TEST_F(ScreenEffects, GemFlashTogglesAndEndsDark) {
    gemFlash = false;
    Launch(GemFlash());
    EXPECT_TRUE(gemFlash);
    int changes = 0;
    bool last = gemFlash;
    for (int frame = 0; frame < 5 * Time::FRAME_RATE; ++frame) {
        Step();
        if (gemFlash != last) ++changes;
        last = gemFlash;
    }
    EXPECT_EQ(changes, 21);
    EXPECT_FALSE(gemFlash);
}

}  // namespace
