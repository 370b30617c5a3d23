#pragma once

namespace Passive {

/// The tutorial's free second chance after the chicken was caught on the own base: the zombies go, the turrets reload
/// and the red screen fades. The game stays paused until the player plays on.
void Revive();

}  // namespace Passive
