// Contact sheets of everything the content makes, and every sound as a file, for looking and listening.
#pragma once

#include <filesystem>

namespace Gallery {

/// Writes models.png, clips-*.png, farm-*.png, attack-*.png, turrets-*.png, walls*.png, zombies*.png, feedback*.png,
/// pictures-*.png, fonts.png, hall-*.png, emblems.png and sounds/*.wav into `dir`. 0 on success.
int Run(const std::filesystem::path& dir, const std::filesystem::path& assets);

}  // namespace Gallery
