#pragma once

#include <array>

#include "engine/Math.h"
#include "game/battle/Skills.h"

class Turret;
class Zombie;

// Putting an attack skill into effect. The live attack, the defender's replay and the defender's check of the attack
// all place a logged skill through `DeployAt`, so that all three change the battlefield alike and draw the same
// random numbers: only what is shown differs while a catch-up runs.
namespace Passive {

/// The zombies in the area of the skill being placed, in the order of the live list: the first `affected`.
inline std::array<Zombie*, MAXAFFECTED> affectedZombies{};
inline int affected = 0;

/// The defender's turrets in the area of an EMP being placed, with their object types: the first
/// `numSelectedTurrets`.
inline std::array<Turret*, MAXSELECTEDTURRETS> selectedTurrets{};
inline std::array<int, MAXSELECTEDTURRETS> selectedTurretTypes{};
inline int numSelectedTurrets = 0;

/// The radius of a skill's target circle at a level, or `NONE` for a skill that has none. An EMP's grows with its
/// level; it is read from the level placed, never from the defender's own.
float SkillArea(int skill, int level);

/// Fills `affectedZombies` or, for an EMP, `selectedTurrets` with what lies strictly inside the skill's area round
/// the ground point (x, z). Changes no tint.
void GatherSkillTargets(int skill, Vec2 point, int level);

/// Puts a skill into effect at a ground point on the targets gathered for it. False when it found nothing to act on:
/// it then changed nothing that decides the battle, and gives a live attack's slot back at once.
bool DeploySkill(int skillType, Vec2 coords, int skillLevel);

/// Gathers the targets at the point and places the skill there.
bool DeployAt(int skillType, Vec2 coords, int skillLevel);

/// The zombie nearest to a ground point within `radius` (`NONE` for any distance). A giant within 4 wins outright;
/// of two at the same distance the earlier in the live list wins.
Zombie* GetClosestZombie(Vec2 cords, float radius);

}  // namespace Passive
