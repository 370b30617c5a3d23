// The game's heartbeat on the desktop: events in, a step of the game, a picture out, thirty times a second.
#pragma once

class Graphics;
class Machine;

namespace MainLoop {

/// When the machine falls behind, at most this many steps in a row go undrawn before time is let slip.
inline constexpr int MAX_UNDRAWN_STEPS = 4;
/// How long a closing game waits for the replies to its last requests.
inline constexpr float QUIT_GRACE_SECONDS = 3;

/// Runs until the player closes the window or the game quits. Waits rather than spins between frames, and runs no
/// frames while minimised, though requests in flight are still finished.
void Run(Graphics& graphics, Machine& machine);

/// Lets the requests in flight finish, for a little while.
void FinishRequests(Machine& machine, float seconds);

}  // namespace MainLoop
