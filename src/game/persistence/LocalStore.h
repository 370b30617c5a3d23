#pragma once

#include <string>

// Small things that the device keeps between runs.
namespace SaveLoad {

inline constexpr const char* SHADOWS = "VENDRIKAL_SHADOWS";
inline constexpr const char* NOTIFICATIONS = "VENDRIKAL_NOTIFICATIONS";
inline constexpr const char* UNLOCKEDRESEARCH = "VENDRIKAL_RUNLOCK";
inline constexpr const char* SOUND = "VENDRIKAL_SOUND";
inline constexpr const char* PRICES = "VENDRIKAL_PRICES";  ///< the last price table that passed its check

/// "" when the key is absent or the device keeps nothing.
std::string LoadLocal(const std::string& key);
void SaveLocal(const std::string& key, const std::string& value);

}  // namespace SaveLoad
