#include "game/server/LinkedEmail.h"

#include "engine/Unbuilt.h"

Routine Passive::CheckLinkedEmail() {
    Unbuilt();
    co_return;
}
