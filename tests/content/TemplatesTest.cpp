/*
 * Loads the content once and then checks that each template in a hand-kept table has been filled
 * in. The templates are static members spread over the game's classes, and Content::Load is the
 * step that must come first, because the table only points at them and the loop reads whatever
 * they hold by then. Each entry pairs the address with the member's name in text, so a failure
 * says which template is empty.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <utility>

#include "content/Scenes.h"
#include "game/core/Chicken.h"
#include "game/core/NewEnemy.h"
#include "game/core/Selection.h"
#include "game/core/Shadows.h"
#include "game/defences/Placement.h"
#include "game/defences/TapSelection.h"
#include "game/defences/Turrets.h"
#include "game/defences/WallDefences.h"
#include "game/defences/Walls.h"
#include "game/economy/Deliveries.h"
#include "game/economy/Pickups.h"
#include "game/economy/StatusMarks.h"
#include "game/tutorial/Hints.h"
#include "game/tutorial/StarField.h"
#include "game/ui/Celebrations.h"
#include "game/zombies/Blasts.h"
#include "game/zombies/Emp.h"
#include "game/zombies/SmokeCover.h"
#include "game/zombies/SpeedBuffs.h"
#include "game/zombies/ZombieBody.h"
#include "game/zombies/ZombieLooks.h"
#include "game/zombies/ZombieStream.h"
#include "game/zombies/effects/Spark.h"
#include "game/zombies/effects/SpellCircle.h"

namespace {

// Every template that the game spawns from is made by the content, so nothing it spawns can be an empty recipe.
// The tutorial's hand comes with the tutorial.
TEST(Content, InstallsEveryTemplateTheGameSpawns) {
    // Three steps up from this source file lead from tests/content to the root of the project,
    // where assets lies. The path comes from __FILE__, so the sources must still be where they
    // were compiled when the test runs.
    Content::Load(std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "assets");
    // The table holds addresses and not copies, so the check looks at the very objects the game
    // spawns from. Nothing gathers the entries automatically: a template missing from this list is
    // not checked, so a new one needs its own line here. The text is written by hand beside each
    // address and has to be kept in step when a member is renamed or moved to another class, or a
    // failure will name the wrong one.
    const std::pair<const char*, const Template*> templates[] = {
        {"Passive::daisy", &Passive::daisy},
        {"Passive::upgradeStars", &Passive::upgradeStars},
        {"Passive::brokenWall", &Passive::brokenWall},
        {"Passive::wallShadowTop", &Passive::wallShadowTop},
        {"Passive::wallShadowRight", &Passive::wallShadowRight},
        {"Passive::aThrowerRange", &Passive::aThrowerRange},
        {"Passive::mudDecal", &Passive::mudDecal},
        {"Passive::aDecal", &Passive::aDecal},
        {"Passive::myRadius", &Passive::myRadius},
        {"Passive::aChickenHalo", &Passive::aChickenHalo},
        {"Passive::myEnergy", &Passive::myEnergy},
        {"Passive::mySmallGold", &Passive::mySmallGold},
        {"Passive::myBigGold", &Passive::myBigGold},
        {"Passive::aDollar", &Passive::aDollar},
        {"Passive::aGem", &Passive::aGem},
        {"Passive::aMana", &Passive::aMana},
        {"Passive::aHalo", &Passive::aHalo},
        {"Passive::aZed", &Passive::aZed},
        {"Objectives::starTemplate", &Objectives::starTemplate},
        {"Objectives::aGreenArrow", &Objectives::aGreenArrow},
        {"Objectives::aArchedGreenArrow", &Objectives::aArchedGreenArrow},
        {"Passive::aSpark", &Passive::aSpark},
        {"Passive::aYellowSpell", &Passive::aYellowSpell},
        {"Passive::aGreenSpell", &Passive::aGreenSpell},
        {"Passive::aWhiteSpell", &Passive::aWhiteSpell},
        {"Passive::aSpeedEffect", &Passive::aSpeedEffect},
        {"Passive::aJumpEffect", &Passive::aJumpEffect},
        {"ZombieSpawner::aZombieGold", &ZombieSpawner::aZombieGold},
        {"ZombieSpawner::aCarriedLadder", &ZombieSpawner::aCarriedLadder},
        {"ZombieSpawner::aLadder", &ZombieSpawner::aLadder},
        {"ZombieSpawner::anElectricity", &ZombieSpawner::anElectricity},
        {"ZombieSpawner::aCheetahRange", &ZombieSpawner::aCheetahRange},
        {"ZombieSpawner::aStoneDecal", &ZombieSpawner::aStoneDecal},
        {"Passive::tarEffect", &Passive::tarEffect},
        {"Passive::anExplosion", &Passive::anExplosion},
        {"Passive::anEMP", &Passive::anEMP},
        {"Passive::anElecEffect", &Passive::anElecEffect},
        {"Passive::aSmokeEffect", &Passive::aSmokeEffect},
        {"Passive::aFloorArrow", &Passive::aFloorArrow},
        {"Passive::rangeRadius", &Passive::rangeRadius},
        {"Passive::aMonsterBackdrop", &Passive::aMonsterBackdrop},
        {"Passive::enemyGiantGraphic", &Passive::enemyGiantGraphic},
        {"Passive::enemyGoldGraphic", &Passive::enemyGoldGraphic},
        {"Passive::enemyDogGraphic", &Passive::enemyDogGraphic},
        {"Passive::enemyKnightsGraphic", &Passive::enemyKnightsGraphic},
        {"Passive::enemyBloodGraphic", &Passive::enemyBloodGraphic},
        {"Passive::enemyCheetaGraphic", &Passive::enemyCheetaGraphic},
        {"Passive::enemyShamanGraphic", &Passive::enemyShamanGraphic},
        {"Passive::enemyLaddersGraphic", &Passive::enemyLaddersGraphic},
        {"Passive::aDizzyObject", &Passive::aDizzyObject},
        {"Passive::aShadow", &Passive::aShadow},
    };
    // The star matters: it asks the Template itself whether it holds anything, whereas the bare
    // pointer is the address of a static member and would pass every time. EXPECT rather than
    // ASSERT lets the loop run on after a failure, so one run lists all the empty templates.
    for (const auto& [name, recipe] : templates) EXPECT_TRUE(*recipe) << name;
}

}  // namespace
