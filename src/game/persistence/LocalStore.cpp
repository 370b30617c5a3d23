#include "game/persistence/LocalStore.h"

#include "engine/Devices.h"

namespace SaveLoad {

std::string LoadLocal(const std::string& key) {
    return Devices::preferences != nullptr ? Devices::preferences->Get(key) : std::string();
}

void SaveLocal(const std::string& key, const std::string& value) {
    if (Devices::preferences != nullptr) Devices::preferences->Set(key, value);
}

}  // namespace SaveLoad
