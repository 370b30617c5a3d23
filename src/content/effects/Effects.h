// The look of what happens on the battlefield: blasts, sparks, buffs, smoke, the EMP chip, the marks of the attack
// skills and the arrows of a zombie stream.
#pragma once

#include <vector>

#include "content/Catalog.h"
#include "engine/Template.h"

namespace Content {

/// Gives the game every battlefield effect it spawns.
void InstallEffects();

/// Their meshes, for the gallery and for checks that sweep all models.
std::vector<Model> EffectModels();
// Each group of effects lists its own meshes, which EffectModels gathers.
std::vector<Model> FlashModels();
std::vector<Model> MarkerModels();
std::vector<Model> SmokeModels();
std::vector<Model> EmpModels();
std::vector<Model> PointerModels();
std::vector<Model> StarModels();

// The templates, one for each effect. Each is built afresh: install them once.
Template ExplosionTemplate();
Template SparkTemplate();
Template SpeedEffectTemplate();
Template JumpEffectTemplate();
Template SpellTemplate(Color colour);
Template FloorArrowTemplate();
Template SmokeTemplate();
Template ChimneySmokeTemplate();
Template EmpTemplate();
Template ElecEffectTemplate();
/// The tutorial's pointers: one that pulses, and a pair that nod toward the spot between them.
Template GreenArrowTemplate();
Template ArchedArrowTemplate();
/// The stars far above the base, each one a renderer of its own so that it can spin.
Template StarFieldTemplate();

}  // namespace Content
