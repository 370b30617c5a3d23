#pragma once

// How strong a base is, for choosing opponents of the right rank.
namespace Passive {

// The defence rating of a base counts each turret and each of its upgrades with these weights.
inline constexpr float GUNPOWER = 10;
inline constexpr float GUNUPGRADE = 5;
inline constexpr float SNIPERPOWER = 7;
inline constexpr float SNIPERUPGRADE = 2;
inline constexpr float CANNONPOWER = 7;
inline constexpr float CANNONUPGRADE = 2;
inline constexpr float SAMPOWER = 5;
inline constexpr float SAMUPGRADE = 1;
/// Per wall level.
inline constexpr float WALLPOWER = 2;
// Per level of each wall defence.
inline constexpr float ELECPOWER = 2;
inline constexpr float SPIKEPOWER = 1;
inline constexpr float EXPLOPOWER = 1;
inline constexpr float GRINDPOWER = 1;

inline float turretPower = 0;  ///< The rating of the base on show.

/// Rates the base's guns, snipers, cannons, SAMs, wall and wall defences. Tar, throwers and buildings count nothing.
void CalcTurretPower();

/// The rank, 0 to 20, that the rating deserves.
int EstimateRank();

}  // namespace Passive
