// The marks that an attacker sees on the defender's base: the lines from where zombies come in, and the bolt over
// each turret that the EMP being aimed would jam.
#pragma once

#include <vector>

#include "content/Catalog.h"
#include "engine/Template.h"

namespace Content {

/// Gives the game the attack's guide line and EMP marker.
void InstallAttackMarks();

std::vector<Model> AttackMarkModels();

Template FloorLineTemplate();
Template EmpMarkerTemplate();

}  // namespace Content
