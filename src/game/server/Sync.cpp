#include "game/server/Sync.h"

#include "engine/Unbuilt.h"

void Passive::SyncUpdate() { Unbuilt(); }

void Passive::SyncWithServer() { Unbuilt(); }

void Passive::PostDeleteGifts() { Unbuilt(); }
