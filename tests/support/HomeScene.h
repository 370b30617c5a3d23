// The game as it stands once started: its own prices and content, and the home scene built from them.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "content/Assets.h"
#include "content/Scenes.h"
#include "game/persistence/GamePrices.h"

inline void LoadHomeScene() {
    const std::filesystem::path source = std::filesystem::path(__FILE__).parent_path() / "../..";
    std::string error;
    EXPECT_TRUE(SaveLoad::ApplyPriceFile((source / "data/prices.toml").string(), &error)) << error;
    Content::Load(Content::FindAssetFolder(source));
    Content::BuildHomeScene();
}
