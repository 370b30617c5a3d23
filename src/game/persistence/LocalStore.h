#pragma once

#include <string>

// Small things that the device keeps between runs. Every key of the device's own starts "VENDRIKAL".
namespace SaveLoad {

inline constexpr const char* SHADOWS = "VENDRIKAL_SHADOWS";
inline constexpr const char* NOTIFICATIONS = "VENDRIKAL_NOTIFICATIONS";
inline constexpr const char* UNLOCKEDRESEARCH = "VENDRIKAL_RUNLOCK";
inline constexpr const char* SOUND = "VENDRIKAL_SOUND";
inline constexpr const char* PRICES = "VENDRIKAL_PRICES";  ///< the last price table that passed its check
/// The device's own secret, made once: the server knows by it a device that has logged in to an account before.
inline constexpr const char* DEVICESECRET = "VENDRIKAL_DEVICE";

inline constexpr const char* ATTACKSKILLS = "f9-i3";  ///< the attack-skill slots, for every account of the device
inline constexpr const char* CUSTOMREJECT = "43s*^";  ///< + the account in use: the dummy-reject base
inline constexpr const char* LEARNCLAIM = "VENDRIKAL_LCLAIM";  ///< + the account: the skill learnt last announced

/// "" when the key is absent or the device keeps nothing.
std::string LoadLocal(const std::string& key);
void SaveLocal(const std::string& key, const std::string& value);

/// The attack-skill slots, so that they are as the player left them on the next start.
void SaveAttackSkills();
/// A text that is absent or damaged gives the new account's empty slots.
void LoadAttackSkills();

void SaveReject();
void LoadReject();

}  // namespace SaveLoad
