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

}  // namespace

SceneFixture::SceneFixture() {
    Scene::Clear();
    ResetClock();
    ForgetMissingContent();
    InputFeed::Reset();
    InputFeed::SetScreenSize(SCREEN_WIDTH, SCREEN_HEIGHT);
    Devices::wallClock = [this] { return wallClock; };
}

SceneFixture::~SceneFixture() {
    Scene::Clear();
    Devices::wallClock = nullptr;
}

void SceneFixture::TearDown() { EXPECT_THAT(MissingContent(), ::testing::IsEmpty()) << "content that the game named"; }

void SceneFixture::Step(int frames, bool render) {
    for (int i = 0; i < frames; ++i) Frame::Step(render);
}

void SceneFixture::RunFor(float seconds) { Step(static_cast<int>(std::ceil(seconds * Time::FRAME_RATE - 1e-4f))); }
