#pragma once

#include <string>

#include "engine/Routine.h"

// The new game's opening: zombies march on a rival's finished base in slow motion, and the rival has a word.
namespace Objectives {

inline std::string enemyText;  ///< As much of the rival's speech as has been typed.

/// Builds the rival's base, sends the waves and types the speech.
Routine LoadIntro();

}  // namespace Objectives
