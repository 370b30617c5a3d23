#pragma once

#include "platform/GlScene.h"

/// Fills the frame from the scene's active cameras and enabled renderers, for a drawable of this many pixels.
void GatherScene(SceneFrame& frame, int width, int height);
