#pragma once

#include <cstdint>
#include <string>

#include "engine/Math.h"
#include "engine/Object.h"

// Paid upgrades of placed objects, and the numbers that the shop and its panels show.
namespace Passive {

/// One level up for a placed object of a type, after the server has agreed. Its own look comes back.
void UpgradeTurret(Object& turret, int type);

/// A placed object's level and the top level of its type; (0, 0) for what has no levels.
Vec2 GetTurretLevel(const Object& turret, int type);

/// The gems that skip a wait, rounded up.
int GemsNeeded(float secondsLeft);

/// "$1,234,567".
std::string MoneyCalc(int64_t numIn);
/// Digits in groups of three from 10000 up; "9999" below.
std::string FormatCommas(int64_t num);

}  // namespace Passive
