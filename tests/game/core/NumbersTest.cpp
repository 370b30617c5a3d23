/*
 * Checks the number and text helpers with tables of inputs and results, most of them chosen on
 * either side of a rounding or length limit. The parts after that need more than a value: the
 * layout functions read the global screen size, the held button needs frames and a pressed
 * pointer, and labels on world points need a camera. Each test or fixture there sets the globals
 * it relies on first.
 */
#include <gtest/gtest.h>

#include "game/core/Numbers.h"

namespace {

using namespace Passive;

struct Case {
    int64_t in;
    int64_t out;
};

// Numbers below 100 stay as they are, negative ones included. Above that, two digits are kept:
// 1249 is 12.49 hundreds and gives 1200, 1250 gives 1300. Rounding may add a digit, as 9950 is
// 99.5 hundreds and becomes 10000.
TEST(TidyNumber, RoundsToTwoSignificantDigitsHalvesUp) {
    const Case cases[] = {{-250, -250},  {0, 0},           {99, 99},          {100, 100},        {101, 100},
                          {105, 110},    {145, 150},       {149, 150},        {155, 160},        {999, 1000},
                          {1000, 1000},  {1234, 1200},     {1249, 1200},      {1250, 1300},      {9949, 9900},
                          {9950, 10000}, {123456, 120000}, {999999, 1000000}, {1000000, 1000000}};
    for (const auto& [in, out] : cases) EXPECT_EQ(TidyNumber(in), out) << in;
}

// Below a minute nothing changes. Then the grain grows: a minute up to one hour, ten minutes up to
// two, half an hour up to three and a full hour after that, halves going up. So 3900 lies midway
// between 3600 and 4200 and gives 4200, while 12600 gives 14400.
TEST(TidyTime, RoundsFinerWithinTheFirstHours) {
    const Case cases[] = {{0, 0},       {45, 45},     {60, 60},       {61, 60},       {90, 120},      {599, 600},
                          {3599, 3600}, {3600, 3600}, {3899, 3600},   {3900, 4200},   {5000, 4800},   {7199, 7200},
                          {8099, 7200}, {8100, 9000}, {10799, 10800}, {12599, 10800}, {12600, 14400}, {86400, 86400}};
    for (const auto& [in, out] : cases) EXPECT_EQ(TidyTime(in), out) << in;
}

// Hours appear from 3600 on and are not padded, as in 1:02:05. Once there are days, an hour of
// zero is written 00, but other hours stay unpadded: 1d:00:00:59 beside 1d:1:01:01. Negative times
// read as zero.
TEST(SecsToHours, WritesClockText) {
    const std::pair<int, const char*> cases[] = {
        {-1, "00:00"},
        {0, "00:00"},
        {9, "00:09"},
        {60, "01:00"},
        {65, "01:05"},
        {599, "09:59"},
        {3599, "59:59"},
        {3600, "1:00:00"},
        {3725, "1:02:05"},
        {36000, "10:00:00"},
        {86399, "23:59:59"},
        {86400, "1d:00:00:00"},
        {86400 + 3600, "1d:1:00:00"},
        {86400 + 3661, "1d:1:01:01"},
        {2 * 86400 + 7205, "2d:2:00:05"},
        {86400 + 59, "1d:00:00:59"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(SecsToHours(seconds), text) << seconds;
}

// A quotient midway between two whole numbers goes to the even one: 2.5 gives 2, 3.5 gives 4 and
// -36.5 gives -36.
TEST(Div, RoundsTheQuotientHalfToEven) {
    struct DivCase {
        float i, j;
        int64_t out;
    };
    const DivCase cases[] = {{5, 2, 2},   {7, 2, 4},   {10, 4, 2},  {14, 4, 4}, {2, 3, 1},         {1, 3, 0},
                             {-5, 2, -2}, {-7, 2, -4}, {-2, 3, -1}, {0, 7, 0},  {69800, 1000, 70}, {-36500, 1000, -36}};
    for (const auto& [i, j, out] : cases) EXPECT_EQ(Div(i, j), out) << i << " / " << j;
}

// An empty text passes, so callers must deal with it themselves. A point needs a digit on both
// sides, and a sign can only be a leading minus. Nine digits pass and ten fail; any nine digits
// fit a 32-bit integer, ten may not.
TEST(IsNumeric, AcceptsShortDecimalsOnly) {
    const std::pair<const char*, bool> cases[] = {
        {"", true},          {"123", true},         {"-12", true},    {"1.5", true}, {"-1.5", true},
        {"123456789", true}, {"1234567890", false}, {"-", false},     {".", false},  {".5", false},
        {"-.5", false},      {"1.", false},         {"1.2.3", false}, {"+1", false}, {"1e5", false},
        {"--1", false},      {"1-", false},
    };
    for (const auto& [text, numeric] : cases) EXPECT_EQ(IsNumeric(text), numeric) << '"' << text << '"';
}

// Stricter than IsNumeric, with no sign and no point, but the empty text and the limit of nine
// digits are the same.
TEST(IsSimpleNumeric, AcceptsDigitsOnly) {
    const std::pair<const char*, bool> cases[] = {
        {"", true}, {"007", true}, {"123456789", true}, {"1234567890", false}, {"-1", false}, {"1.0", false},
    };
    for (const auto& [text, numeric] : cases) EXPECT_EQ(IsSimpleNumeric(text), numeric) << '"' << text << '"';
}

}  // namespace

#include "game/ui/Layout.h"

namespace {

// At 1280 x 600 the scale is 1 and 256 pixels are spare, so anchor 0.5 moves x by 128 to 228. At
// 1024 x 768 the scale is 1.28 and the canvas becomes 1310.72 wide, so anchor 1 moves x from 128
// by -286.72 to -158.72. Anchor 0.5 keeps scale 1 there and adds half of the 168 spare rows to y:
// 50 + 84 = 134.
TEST(RectBuilderConstrainW, ScalesByHeightAndGivesTheSlackToTheLeft) {
    using namespace Passive;
    const struct {
        int width, height;
        float anchor;
        Rect out;
    } cases[] = {
        {1024, 600, 0.0f, {100, 50, 200, 40}},
        {1024, 600, 1.0f, {100, 50, 200, 40}},
        {1280, 600, 0.0f, {100, 50, 200, 40}},
        {1280, 600, 0.5f, {228, 50, 200, 40}},
        {1280, 600, 1.0f, {356, 50, 200, 40}},
        // A taller screen: what keeps to a side scales by the height, a window fits the width and stands mid-screen.
        {1024, 768, 1.0f, {-158.72f, 64, 256, 51.2f}},
        {1024, 768, 0.5f, {100, 134, 200, 40}},
    };
    for (const auto& [width, height, anchor, out] : cases) {
        screenWidth = width;
        screenHeight = height;
        const Rect got = RectBuilderConstrainW({100, 50, 200, 40}, anchor);
        EXPECT_NEAR(got.x, out.x, 1e-3f) << width << "x" << height << " " << anchor;
        EXPECT_NEAR(got.y, out.y, 1e-3f);
        EXPECT_NEAR(got.width, out.width, 1e-3f);
        EXPECT_NEAR(got.height, out.height, 1e-3f);
    }
}

}  // namespace

#include <map>

#include "engine/InputFeed.h"
#include "engine/Time.h"
#include "support/SceneFixture.h"

namespace {

using namespace Passive;

// The hold keeps its state in globals between calls, so it is cleared first. The press is taken in
// by a frame of its own, so that the button is already down at the first call.
class HeldButton : public SceneFixture {
  protected:
    void SetUp() override {
        clicking = false;
        nextInterval = 0;
        InputFeed::Push({.kind = InputEvent::Kind::PointerDown, .position = {500, 300}});
        Step();
    }
};

TEST_F(HeldButton, StepsOnceThenFasterThenEveryCall) {
    const float start = Time::Now();
    int64_t value = CleverClickHold(1, 1000);
    EXPECT_EQ(value, 2);
    EXPECT_TRUE(clicking);

    std::map<int, int64_t> rises;  // by tenth of a second since the press: the largest single rise
    int64_t previous = value;
    // The caller feeds the result back in, as a hold works on the value it returned last. The 60
    // seconds only end the loop if the value stops rising.
    while (value < 1000 && Time::Now() - start < 60) {
        Step();
        value = CleverClickHold(value, 1000);
        const float t = Time::Now() - start;
        // After the first step there is a pause, so that a short tap changes the value by one
        // only.
        if (t < 0.6f) {
            EXPECT_EQ(value, 2) << t;
        }
        int64_t& rise = rises[static_cast<int>(t * 10)];
        rise = std::max(rise, value - previous);
        previous = value;
    }
    // Reached exactly: the last step is cut short at the limit rather than passing it.
    EXPECT_EQ(value, 1000);
    // Around 3.5 s a step is half of the 9 that is a hundredth of the way, every tenth of a second or so.
    EXPECT_EQ(std::max({rises[33], rises[34], rises[35], rises[36], rises[37]}), 5);
    EXPECT_EQ(rises[75], 9);  // from 7 s on, every call

    // At the limit the hold ends, even with the button still down.
    EXPECT_EQ(CleverClickHold(1000, 1000), 1000);
    EXPECT_FALSE(clicking);
}

TEST_F(HeldButton, CountsDownAndStopsOnRelease) {
    // The second argument is the value to head for; as it lies below the first, the hold counts
    // down.
    EXPECT_EQ(CleverClickHold(50, 0), 49);
    RunFor(2);
    const int64_t value = CleverClickHold(49, 0);
    EXPECT_LT(value, 49);
    EXPECT_GE(value, 0);

    InputFeed::Push({.kind = InputEvent::Kind::PointerUp, .position = {500, 300}});
    Step();
    // With the button up the value comes back unchanged and the hold is over.
    EXPECT_EQ(CleverClickHold(value, 0), value);
    EXPECT_FALSE(clicking);
}

}  // namespace

#include "engine/Camera.h"
#include "engine/Object.h"
#include "game/core/Camera.h"

namespace {

using namespace Passive;

// The camera pointer is global, so it is taken back before the scene goes. The screen has the
// design size, where the scale is 1.
class WorldRect : public SceneFixture {
  protected:
    void SetUp() override {
        screenWidth = 1024;
        screenHeight = 600;
        Object& object = Object::Create("Main Camera");
        mainCam = &object.Add<Camera>();
    }
    void TearDown() override {
        mainCam = nullptr;
        SceneFixture::TearDown();
    }

    static void ExpectRect(Rect got, Rect want) {
        EXPECT_NEAR(got.x, want.x, 0.01f);
        EXPECT_NEAR(got.y, want.y, 0.01f);
        EXPECT_NEAR(got.width, want.width, 0.01f);
        EXPECT_NEAR(got.height, want.height, 0.01f);
    }
};

TEST_F(WorldRect, CentresOnThePointOrSitsBesideIt) {
    const Vec3 ahead{0, 0, 10};  // the middle of the screen, at (512, 300)
    // Centred, the corner is half the size away from the point: 512 - 10 and 300 - 20. Beside it,
    // the corner lies 140 to the left and 10 up.
    ExpectRect(RectOnWorldTarget(false, ahead, 20, 40), {502, 280, 20, 40});
    ExpectRect(RectOnWorldTarget(true, ahead, 20, 40), {372, 290, 20, 40});

    // Near the left edge the label keeps a tenth of the screen clear.
    const Vec3 left = mainCam->ScreenToWorld({20, 300}, 10);
    // The point is at x = 20, so the label would start at 20 - 140 = -120 without the limit at
    // 1024 / 10.
    EXPECT_NEAR(RectOnWorldTarget(true, left, 20, 40).x, 102.4f, 0.01f);

    // On a taller screen the size grows with the height, but the corner keeps the unscaled offset.
    screenHeight = 768;
    const Rect tall = RectOnWorldTarget(false, ahead, 20, 40);
    // The scale is 768 / 600 = 1.28, which turns 20 by 40 into 25.6 by 51.2.
    EXPECT_NEAR(tall.width, 25.6f, 0.01f);
    EXPECT_NEAR(tall.height, 51.2f, 0.01f);
}

}  // namespace
