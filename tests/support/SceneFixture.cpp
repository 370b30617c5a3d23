#include "support/SceneFixture.h"

#include <gmock/gmock.h>

#include <cmath>

#include "engine/Devices.h"
#include "engine/InputFeed.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Time.h"

namespace {

void ResetClock() {
    Time::scale = 1;
    Time::Detail::scaledFrames = 0;
    Time::Detail::now = 0;
    Time::Detail::delta = 1.0f / Time::FRAME_RATE;
    Time::Detail::frame = 0;
    Time::Detail::rendered = true;
}

// A test that needs a device gives its own fake; the rest find none.
void ForgetDevices() {
    Devices::audio = nullptr;
    Devices::http = nullptr;
    Devices::preferences = nullptr;
    Devices::desktop = nullptr;
    Devices::notifications = nullptr;
    Devices::adverts = nullptr;
    Devices::social = nullptr;
    Devices::fonts = nullptr;
    Devices::wallClock = nullptr;
}

}  // namespace

SceneFixture::SceneFixture() {
    Scene::Clear();
    ResetClock();
    ForgetMissingContent();
    InputFeed::Reset();
    InputFeed::SetScreenSize(SCREEN_WIDTH, SCREEN_HEIGHT);
    ForgetDevices();
    Devices::wallClock = [this] { return wallClock; };
}

SceneFixture::~SceneFixture() { ForgetDevices(); }

// Before the fixtures of derived tests go, so that no component outlives the fakes it was given.
void SceneFixture::TearDown() {
    EXPECT_THAT(MissingContent(), ::testing::IsEmpty()) << "content that the game named";
    Scene::Clear();
}

void SceneFixture::Step(int frames, bool render) {
    for (int i = 0; i < frames; ++i) Frame::Step(render);
}

void SceneFixture::SetClock(float seconds) {
    Time::Detail::scaledFrames = static_cast<double>(seconds) * Time::FRAME_RATE;
    Time::Detail::now = seconds;
}

void SceneFixture::RunFor(float seconds) { Step(static_cast<int>(std::ceil(seconds * Time::FRAME_RATE - 1e-4f))); }
