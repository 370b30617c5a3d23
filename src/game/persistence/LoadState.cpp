#include "game/persistence/LoadState.h"

#include "engine/Unbuilt.h"

std::string SaveLoad::SecureData() {
    Unbuilt();
    return {};
}

Routine SaveLoad::LoadPersonal(std::string /*data*/, std::string /*secureData*/) {
    Unbuilt();
    co_return;
}
