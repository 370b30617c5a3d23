/*
 * Brings a reference base to the point where zombies are on the map, sets the state of a caught
 * player by hand, and checks what Passive::Revive resets and what it leaves alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "content/Assets.h"
#include "content/Scenes.h"
#include "game/core/Clock.h"
#include "game/core/WindowState.h"
#include "game/defences/ReferenceBases.h"
#include "game/defences/Walls.h"
#include "game/economy/Presents.h"
#include "game/persistence/GamePrices.h"
#include "game/persistence/LoadState.h"
#include "game/persistence/Revive.h"
#include "game/zombies/Capture.h"
#include "game/zombies/Zombie.h"
#include "support/HomeScene.h"
#include "support/NewBase.h"
#include "support/SceneFixture.h"

namespace {

class Revive : public SceneFixture {};

TEST_F(Revive, EmptiesTheBattlefieldAndKeepsThePause) {
    LoadHomeScene();
    Step();
    PlayNewBase();
    Passive::windowState = NONE;
    SaveLoad::ClearMap();
    Passive::BuildReferenceBase(*Passive::FindReferenceBase("mid"));
    // Stops at the first zombie, or after 1800 steps; the assertion below then fails, since an
    // empty field would make the later count of 0 meaningless.
    for (int i = 0; i < 60 * 30 && Zombie::numZombies == 0; ++i) Step();
    ASSERT_GT(Zombie::numZombies, 0);

    Passive::paused = true;
    Passive::windowState = Passive::GOTYOU;
    Passive::gotYouAlpha = 0.2f;
    Passive::playTimeBonus = 4;
    // Set by hand to differ from the expected 0, so the wall's own count must be reset as well as
    // the zombies removed.
    Passive::wallZombies[3] = 5;
    Passive::shakingWall = true;
    Passive::Revive();
    EXPECT_EQ(Zombie::numZombies, 0);
    EXPECT_EQ(Passive::wallZombies[3], 0);
    EXPECT_FALSE(Passive::shakingWall);
    EXPECT_NE(Passive::windowState, Passive::GOTYOU);  // a notice may open in its place
    EXPECT_EQ(Passive::gotYouAlpha, 1);
    EXPECT_EQ(Passive::playTimeBonus, 1);
    EXPECT_TRUE(Passive::paused);
}

}  // namespace
