#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "content/Assets.h"
#include "content/Scenes.h"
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
