#include "game/defences/Turrets.h"

#include "engine/Unbuilt.h"

void Passive::TurretsUpdate() { Unbuilt(); }

void Passive::RefreshPlacedScripts() { Unbuilt(); }

void Passive::RefillSams() { Unbuilt(); }

void Passive::ResetLogs() { Unbuilt(); }

void Passive::ShowLogs() { Unbuilt(); }

void Passive::ShowThrowerRange(Object& /*thrower*/) { Unbuilt(); }
