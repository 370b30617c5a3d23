// A player who does anything at all: taps on whatever is drawn, on what the scene shows or anywhere, holds and drags
// pieces, drags, scrolls, types, changes the window's size and goes away for a while, at random but from a seed, so
// that whatever it breaks can be played again. Meanwhile the network loses some requests and answers and is slow with
// others. It fails when the game gets stuck in a state that a player could not leave, or when, synced at the end, it
// holds other than the server holds.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

class Driver;

namespace Monkey {

/// Plays `seconds` of game time, or until the game closes itself, then syncs and compares the base with the server's.
/// False, with what went wrong and when, if the game got stuck or disagrees with the server.
bool Play(Driver& driver, uint32_t seed, float seconds, std::ostream& log, std::string& error);

}  // namespace Monkey
