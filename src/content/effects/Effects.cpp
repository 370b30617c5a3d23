/*
 * Builds the battlefield and tutorial effect templates and assigns them to the slots of Passive
 * and Objectives, where game code finds them. The three spells share one builder and differ only
 * in the colour passed in. Separately, the effects' meshes are gathered into a single list of
 * models, which needs no earlier install.
 */
#include "content/effects/Effects.h"

#include "game/tutorial/Hints.h"
#include "game/tutorial/StarField.h"
#include "game/zombies/Blasts.h"
#include "game/zombies/Emp.h"
#include "game/zombies/SmokeCover.h"
#include "game/zombies/SpeedBuffs.h"
#include "game/zombies/ZombieStream.h"
#include "game/zombies/effects/Spark.h"
#include "game/zombies/effects/SpellCircle.h"

namespace Content {

void InstallEffects() {
    Passive::anExplosion = ExplosionTemplate();
    Passive::aSpark = SparkTemplate();
    Passive::aSpeedEffect = SpeedEffectTemplate();
    Passive::aJumpEffect = JumpEffectTemplate();
    Passive::aYellowSpell = SpellTemplate(Rgb(0xFFC933));
    Passive::aGreenSpell = SpellTemplate(Rgb(0xB6F03C));
    Passive::aWhiteSpell = SpellTemplate(Rgb(0xF4F7FF));
    Passive::aFloorArrow = FloorArrowTemplate();
    Passive::aSmokeEffect = SmokeTemplate();
    Passive::anEMP = EmpTemplate();
    Passive::anElecEffect = ElecEffectTemplate();
    Objectives::aGreenArrow = GreenArrowTemplate();
    Objectives::aArchedGreenArrow = ArchedArrowTemplate();
    Objectives::starTemplate = StarFieldTemplate();
}

std::vector<Model> EffectModels() {
    std::vector<Model> models;
    // The braced list deduces one function pointer type, so a new group must have the same
    // signature. List order sets model order.
    for (auto group : {FlashModels, MarkerModels, SmokeModels, EmpModels, PointerModels, StarModels}) {
        for (Model& model : group()) models.push_back(std::move(model));
    }
    return models;
}

}  // namespace Content
