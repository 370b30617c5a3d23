#include "game/persistence/LocalStore.h"

#include "engine/Devices.h"

std::string SaveLoad::LoadLocal(const std::string& key) {
    return Devices::preferences ? Devices::preferences->Get(key) : std::string();
}

void SaveLoad::SaveLocal(const std::string& key, const std::string& value) {
    if (Devices::preferences) Devices::preferences->Set(key, value);
}
