#include "game/defences/Placement.h"

#include "engine/Unbuilt.h"

void Passive::CanPlace() { Unbuilt(); }

void Passive::Reposition(Object& /*object*/) { Unbuilt(); }
