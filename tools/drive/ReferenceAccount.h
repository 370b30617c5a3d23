// Starting the driver on a reference base as a player would meet it: an account of the game's own server that holds
// the base, which the game then loads.
#pragma once

#include <string>
#include <string_view>

#include "backend/Server.h"

class Driver;

namespace DriveAccount {

/// Game seconds that a load may take before the driver gives up on it.
inline constexpr float LOAD_PATIENCE = 120;

/// What a script may take away from a reference base before it starts.
struct BaseChanges {
    bool noTurrets = false;       ///< only its first gun
    bool beforePractice = false;  ///< before the hall's practice
    bool noLabOrHall = false;     ///< only the minter of its buildings, so that the shop still sells the other two
    float battlesRefillIn = 0;    ///< seconds to the day's refill of the battles, when above 0
};

/// Builds the reference base `name` ("early", "mid", "late", or "tutored": a new player's base as the lessons leave
/// it) on the map, with `changes`, puts it with its save in the server's store as a new account, keeps that account
/// as the device's own, and steps the game until it has loaded the account back from the server. False, with the
/// reason in `error`, when the account cannot be made or does not load.
bool StartOnReferenceBase(Driver& driver, const Backend::ServerSettings& server, std::string_view name,
                          const BaseChanges& changes, std::string& error);

}  // namespace DriveAccount
