// What the interface calls of the zombies until they are part of the game.
#include "engine/Unbuilt.h"

#include "game/zombies/Zombie.h"

[[gnu::weak]] int Zombie::AdjustHealthForDifficulty(int /*type*/) {
    Unbuilt();
    return 0;
}
