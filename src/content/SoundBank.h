// Every sound of the game, synthesised once when the content loads.
#pragma once

#include <string_view>
#include <vector>

#include "engine/Audio.h"

namespace Content {

struct NamedSound {
    std::string_view name;  ///< The sound player's slot.
    SoundRef sound;
    bool loops = false;
};

/// Made on the first call.
const std::vector<NamedSound>& SoundBank();

/// Fills the sound player's slots.
void InstallSounds();

}  // namespace Content
