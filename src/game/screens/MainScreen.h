#pragma once

namespace Passive {

/// The controller's GUI pass: the HUD or the open window, between the layers that are always on.
void DrawMainScreen();

}  // namespace Passive
