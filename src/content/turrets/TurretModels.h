// The six turrets as the shop builds them, at each of their six levels, with their shots.
#pragma once

#include <vector>

#include "content/Catalog.h"
#include "engine/Template.h"

namespace Content {

/// Makes the turrets' templates and hands them to the game's shop. Once.
void InstallTurrets();

/// Every turret part, shot and effect, for the gallery.
std::vector<Model> TurretModels();

/// The farm with one of each turret at `level` standing in a row and straw dummies before them: for pictures of the
/// turrets at work.
void BuildTurretShowcase(int level);
/// Lets the showcase fight on for so many seconds.
void RunTurretShowcase(float seconds);

namespace TurretModelsDetail {

// Each kind's template, and the meshes of its levels for the gallery.
Template MachineGun();
Template Sniper();
Template Cannon();
Template Sam();
Template Tar();
Template LogThrower();
void MachineGunModels(std::vector<Model>& models);
void SniperModels(std::vector<Model>& models);
void CannonModels(std::vector<Model>& models);
void SamModels(std::vector<Model>& models);
void TarModels(std::vector<Model>& models);
void LogThrowerModels(std::vector<Model>& models);

}  // namespace TurretModelsDetail

}  // namespace Content
