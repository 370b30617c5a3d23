#include <gtest/gtest.h>

#include <filesystem>

#include "content/Assets.h"
#include "content/Scenes.h"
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

class TrailerScene : public SceneFixture {};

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

}  // namespace
