#include "content/Scenes.h"
#include "engine/Unbuilt.h"

void Content::BuildTrailerScene() { Unbuilt(); }
