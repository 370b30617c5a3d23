#include "game/economy/Researcher.h"

#include "engine/Unbuilt.h"

bool Researcher::IsInWindowHack(int /*unlockedResearch*/) {
    Unbuilt();
    return false;
}
