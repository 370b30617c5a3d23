#pragma once

#include <string>
#include <string_view>

// Small records kept on the device, in its preference store.
namespace SaveLoad {

/// Every key of the game's own starts with this.
inline constexpr std::string_view KEYPREFIX = "VENDRIKAL";

/// The last price table that passed its check.
inline const std::string PRICES = std::string(KEYPREFIX) + "_PRICES";

/// "" when nothing is stored, or when the device has no store.
std::string LoadLocal(const std::string& key);
void SaveLocal(const std::string& key, const std::string& value);

}  // namespace SaveLoad
