// The scenes that wire the content to the game.
#pragma once

#include <filesystem>

namespace Content {

/// Loads the skin, the sounds and the templates once; later calls do nothing. `assetFolder` holds the SVGs.
void Load(const std::filesystem::path& assetFolder);

/// Builds the farm as the player first sees it: the main camera with its light, the ground, the forest and the
/// chicken. Call Load first. The scene should be empty.
void BuildHomeScene();

/// The home scene without the way into the game: the farm and the game that runs on it, with no boot, no account and
/// no social network. Call Load first.
void BuildFarm();

/// Only the main camera over the ground and the forest: the least that any frame of the farm draws.
void BuildBareGround();

/// Builds the trailer: the game's advertisement, played by `lastroost --scene trailer`, on the farm with nothing of the
/// way into the game, so that the film shows the trailer and its start button alone. Call Load first.
void BuildTrailerScene();

}  // namespace Content
