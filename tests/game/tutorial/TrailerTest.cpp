#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "content/Assets.h"
#include "content/Scenes.h"
#include "engine/Camera.h"
#include "engine/Gui.h"
#include "engine/GuiHarness.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "game/core/Banners.h"
#include "game/core/Clock.h"
#include "game/core/WindowState.h"
#include "game/tutorial/Trailer.h"
#include "game/zombies/Zombie.h"
#include "support/SceneFixture.h"

namespace {

// Her height over the line's length: from the top down to the bottom, with a lift that is dropped at 70 percent.
TEST(Trailer, TheRiderDropsItsLiftSevenTenthsAlongTheLine) {
    constexpr float L = 100;
    EXPECT_FLOAT_EQ(Trailer::ZipHeight(0, L, 16, 2), 16);
    EXPECT_FLOAT_EQ(Trailer::ZipHeight(L, L, 16, 2), 2);
    const float before = Trailer::ZipHeight(69.999f, L, 16, 2);
    const float after = Trailer::ZipHeight(70, L, 16, 2);
    EXPECT_NEAR(before - after, 1.4f, 1e-3f);
}

class TrailerScene : public SceneFixture {
  protected:
    /// Every text and picture style that the frames of so many seconds draw.
    std::set<std::string> DrawnFor(float seconds) {
        std::set<std::string> drawn;
        for (const float end = Time::Now() + seconds; Time::Now() < end;) {
            Step();
            for (const std::string& text : GuiHarness::Texts()) drawn.insert(text);
            for (const GuiDrawCommand& command : Gui::DrawList()) drawn.insert(command.style);
        }
        return drawn;
    }
};

TEST_F(TrailerScene, WaitsPausedForItsButtonThenLetsTheHordesIn) {
    Content::Load(Content::FindAssetFolder(std::filesystem::path(__FILE__).parent_path()));
    Content::BuildTrailerScene();
    Passive::broadcastMessage = "news";
    RunFor(1);
    EXPECT_TRUE(Passive::paused);
    EXPECT_TRUE(Passive::broadcastMessage.empty());
    const int before = Zombie::numZombies;

    Trailer::changeTime = Time::Now();
    Step(2);  // before the first blast
    EXPECT_FALSE(Passive::paused);
    EXPECT_EQ(Passive::windowState, 999);
    EXPECT_GE(Zombie::numZombies, before + 141 + 4);
    EXPECT_TRUE(Passive::broadcastMessage.empty());
    Trailer::changeTime = 9999;
}

// The film: sampled sixty times over its first 28 seconds, as it spins, every frame shows the horde and the chicken on
// her line, with ground to every corner: no frame of sky alone, of plain grass, or of the world's edge.
TEST_F(TrailerScene, TheSpinningCameraKeepsTheHordeAndTheRiderInThePicture) {
    Content::Load(Content::FindAssetFolder(std::filesystem::path(__FILE__).parent_path()));
    Content::BuildTrailerScene();
    RunFor(1);
    const Object* rider = nullptr;
    for (const Object* root : Scene::Roots()) {
        if (const auto* film = root->Get<Trailer>()) rider = film->chicken.Get();
    }
    ASSERT_NE(rider, nullptr);
    Trailer::changeTime = Time::Now();
    for (int sample = 0; sample < 60; ++sample) {
        RunFor(28.0f / 60);
        const std::vector<const Camera*> cameras = Scene::ActiveCameras();
        ASSERT_FALSE(cameras.empty());
        const Camera& lens = *cameras.back();
        const Mat4 toClip = lens.ProjectionMatrix() * lens.ViewMatrix();
        // Well inside the picture, not at its very edge.
        const auto seen = [&toClip](Vec3 point) {
            const glm::vec4 clip = toClip * glm::vec4(point, 1);
            return clip.w > 0 && std::abs(clip.x) <= 0.9f * clip.w && std::abs(clip.y) <= 0.9f * clip.w;
        };
        int zombies = 0;
        for (const Zombie* zombie : Zombie::Live()) zombies += seen(zombie->myPosition) ? 1 : 0;
        // The ray through each corner of the picture comes down on the ground, inside the world.
        const Mat4 toWorld = glm::inverse(toClip);
        int groundCorners = 0;
        for (const Vec2& corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}}) {
            const glm::vec4 nearPoint = toWorld * glm::vec4(corner.x, corner.y, -1, 1);
            const glm::vec4 farPoint = toWorld * glm::vec4(corner.x, corner.y, 1, 1);
            const Vec3 from = Vec3(nearPoint) / nearPoint.w, to = Vec3(farPoint) / farPoint.w;
            if (to.y >= from.y) continue;
            const Vec3 ground = from + (to - from) * (from.y / (from.y - to.y));
            groundCorners += std::abs(ground.x) < 128 && std::abs(ground.z) < 128 ? 1 : 0;
        }
        const float at = float(sample + 1) * 28 / 60;
        EXPECT_GE(zombies, 20) << "at " << at << " s";
        EXPECT_TRUE(seen(rider->Position())) << "at " << at << " s";
        EXPECT_EQ(groundCorners, 4) << "at " << at << " s";
    }
    Trailer::changeTime = 9999;
}

// The film is the trailer alone: no maker's logo, no title or its buttons, and no game is started from it, before the
// start or after it.
TEST_F(TrailerScene, ShowsNothingOfTheWayIntoTheGame) {
    Content::Load(Content::FindAssetFolder(std::filesystem::path(__FILE__).parent_path()));
    Content::BuildTrailerScene();
    const std::set<std::string> boot{"DralvickLogo",   "DralOnly", "FontPresents", "presents..", "GameLogo",
                                     "ZombieForehead", "New Game", "Log In",       "Loading."};
    const auto shown = [&](const std::set<std::string>& drawn) {
        std::set<std::string> found;
        for (const std::string& item : drawn) {
            if (boot.contains(item)) found.insert(item);
        }
        return found;
    };
    const std::set<std::string> before = DrawnFor(15);
    EXPECT_TRUE(before.contains("start!"));
    EXPECT_EQ(shown(before), std::set<std::string>{});
    EXPECT_EQ(Passive::windowState, 999) << "no main HUD under the button";

    Trailer::changeTime = Time::Now();
    const std::set<std::string> after = DrawnFor(15);
    EXPECT_FALSE(after.contains("start!"));
    EXPECT_EQ(shown(after), std::set<std::string>{});
    EXPECT_EQ(Passive::windowState, 999);
    Trailer::changeTime = 9999;
}

}  // namespace
