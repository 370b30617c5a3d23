#pragma once

#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Template.h"

// The new game's opening: zombies march on a rival's finished base in slow motion, and the rival has a word.
namespace Objectives {

inline std::string enemyText;  ///< As much of the rival's speech as has been typed.

inline Template introChicken;   ///< The player's chicken, for the copy that runs in.
inline Ref<Object> chickClone;  ///< That copy.
/// Hangs low over the rival's base while the intro plays, and goes back up for the lessons.
inline Ref<Object> blackBit;
/// One flag for each log thrower of the rival's base: its aim has been pulled back onto the waves.
inline std::vector<bool> logTargetsSet;

/// Builds the rival's base, sends the waves and types the speech.
Routine LoadIntro();

// The rival's turrets, each put down as the shop would and raised `upgrades` levels.
void SpawnGun(float x, float z, float angle, int upgrades);
void SpawnSniper(float x, float z, int upgrades);
void SpawnCannon(float x, float z, int upgrades);
/// Its first salvo waits `pause` seconds.
void SpawnSam(float x, float z, int upgrades, float pause);
void SpawnTar(float x, float z, int upgrades);
/// Throws straight ahead, over the waves.
void SpawnThrower(float x, float z, int upgrades);

/// Normal speed, the turrets' own sounds, the daylight.
void EndSlowMotion();

/// What the intro left on the base that a new player must not inherit: defences, kills and the metal store's size.
void ForgetShowcase();

}  // namespace Objectives
