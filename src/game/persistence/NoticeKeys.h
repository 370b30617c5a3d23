#pragma once

// What the device remembers of the notices it has shown, so that none is shown twice.
namespace SaveLoad {

/// "1" once the flying start has been announced.
inline constexpr const char* FLYINGSPAM = "z03!2";
/// One digit an offer, in row order: "1" for an offer already announced.
inline constexpr const char* OFFERSPAM = "&8nex";
/// Followed by the account: "1" once the player has seen the objects that became upgradable.
inline constexpr const char* UPGRADESSHOWN = "84md%";

}  // namespace SaveLoad
