/*
 * Raises a placed object's level and reads it back for display, formats money and gem figures, and
 * rates the base. The level lives with the object itself, except for a buttress, whose level sits
 * in `buttressLevels` under its wall. The rating runs in two steps: CalcTurretPower stores a sum
 * in `turretPower`, and EstimateRank turns that stored value into a rank, so it lags behind until
 * the sum is worked out again.
 */
#include "game/defences/Upgrades.h"

#include <array>
#include <cmath>

#include "game/core/Buyables.h"
#include "game/core/Prices.h"
#include "game/core/Tint.h"
#include "game/defences/PowerRating.h"
#include "game/defences/Turrets.h"
#include "game/defences/WallDefences.h"
#include "game/defences/Walls.h"
#include "game/economy/Building.h"
#include "rules/Ids.h"
#include "rules/Numbers.h"
#include "rules/SecureRecord.h"

namespace Passive {
namespace {

// The ratings above which each rank begins.
constexpr std::array<float, 20> RANKTHRESHOLDS{20,  40,  60,  80,  100, 133, 166, 200, 240, 280,
                                               320, 360, 400, 450, 500, 550, 600, 700, 800, 900};

// An object counts even at version 0: two of them at versions 0 and 2 give 2 x `power` + 2 x
// `upgrade`. Empty references add nothing.
float VersionsOf(int type, float power, float upgrade) {
    float sum = 0;
    for (const Ref<Object>& placed : placedObjects[type]) {
        if (const Object* object = placed.Get()) sum += power + upgrade * static_cast<float>(PlacedVersion(*object));
    }
    return sum;
}

std::string Grouped(int64_t num) {
    // The sign comes off first, or it would count as a digit and -123456 would become "-,123,456".
    const bool negative = num < 0;
    std::string digits = std::to_string(negative ? -num : num);
    // Working from the right keeps the positions still to come valid: 1234567 takes commas at 4,
    // then 1. Stopping above 0 avoids a leading comma in "123".
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<size_t>(i), ",");
    return negative ? "-" + digits : digits;
}

}  // namespace

void UpgradeTurret(Object& turret, int type) {
    if (Rules::IsTurret(type)) {
        UpgradeTurretKind(turret, type);
    } else if (type == MINTER || type == HOTPOT || type == SPRING) {
        if (auto* building = turret.Get<ProductionBuilding>()) {
            building->Interact(false);
            building->Upgrade();
        }
    } else if (type == BUTTRESS) {
        const int wall = GetButtressWall(turret);
        // NONE marks a wall without a buttress, which must not be counted up into a level.
        if (buttressLevels[wall] != NONE && buttressLevels[wall] < MAXBUTTRESSLEVEL) {
            ++buttressLevels[wall];
            UpgradeButtressModel(turret, buttressLevels[wall]);
        }
    }
    if (type >= 0 && type < NUMOBJECTTYPES) ChangeTurretColour(turret, GREY, true, type);
}

Vec2 GetTurretLevel(const Object& turret, int type) {
    if (Rules::IsTurret(type)) {
        return {static_cast<float>(PlacedVersion(turret)), static_cast<float>(TurretMaxVersion(type))};
    }
    if (type == MINTER || type == HOTPOT || type == SPRING) {
        return {static_cast<float>(PlacedVersion(turret)), static_cast<float>(ProductionBuilding::MAXVERSION)};
    }
    if (type == BUTTRESS) {
        return {static_cast<float>(buttressLevels[GetButtressWall(turret)]), static_cast<float>(MAXBUTTRESSLEVEL)};
    }
    return {0, 0};
}

int GemsNeeded(float secondsLeft) { return Rules::CeilToInt(secondsLeft / prices.timeToGems); }

std::string MoneyCalc(int64_t numIn) { return "$" + Grouped(numIn); }

// Every negative number falls below the limit, so -12345 stays ungrouped here, while MoneyCalc
// gives "$-12,345".
std::string FormatCommas(int64_t num) { return num < 10000 ? std::to_string(num) : Grouped(num); }

void CalcTurretPower() {
    float power = VersionsOf(MACHINEGUN, GUNPOWER, GUNUPGRADE);
    power += VersionsOf(SNIPER, SNIPERPOWER, SNIPERUPGRADE);
    power += VersionsOf(CANNON, CANNONPOWER, CANNONUPGRADE);
    power += VersionsOf(SAM, SAMPOWER, SAMUPGRADE);
    power += WALLPOWER * static_cast<float>(wallLevel);
    // Wall defences count by purchases, whether or not they stand in a slot.
    power += ELECPOWER * static_cast<float>(defenceVersions[DEFENCE_ELECTRICITY]);
    power += EXPLOPOWER * static_cast<float>(defenceVersions[DEFENCE_EXPLOSIVES]);
    power += GRINDPOWER * static_cast<float>(defenceVersions[DEFENCE_GRINDWHEEL]);
    power += SPIKEPOWER * static_cast<float>(defenceVersions[DEFENCE_SPIKES]);
    turretPower = power;
}

int EstimateRank() {
    int rank = 0;
    for (float threshold : RANKTHRESHOLDS) {
        // The comparison is strict: a rating of exactly 20 is still rank 0, 134 is rank 6, and
        // anything above 900 is rank 20.
        if (turretPower > threshold) ++rank;
    }
    return rank;
}

}  // namespace Passive
