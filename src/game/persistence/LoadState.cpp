#include "game/persistence/LoadState.h"

#include "engine/Unbuilt.h"

std::string SaveLoad::Save() {
    Unbuilt();
    return {};
}

std::string SaveLoad::SecureData() {
    Unbuilt();
    return {};
}

void SaveLoad::ClearMap() { Unbuilt(); }

Routine SaveLoad::LoadPersonal(std::string /*data*/, std::string /*secureData*/) {
    Unbuilt();
    co_return;
}

void SaveLoad::LoadServer(std::string /*id*/) { Unbuilt(); }
