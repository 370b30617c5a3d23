#pragma once

#include "game/server/Transport.h"

// Golden eggs between friends. Those that friends have sent arrive with the sync reply, in `newGifts`.
namespace Passive {

inline int totalGifts = 0;  ///< eggs sent so far, counted per friend

/// Sends golden eggs to every friend; the sender keeps one of each.
void ShareGifts(int numGifts);

/// Asks the server to clear the gifts in `newGifts`. They become eggs when it confirms.
void DeleteGifts();

/// The server's answer: once it confirms, every gift listed becomes an egg of the player's, once.
void onDeleteGifts(const WWWPHP::Response& response);

void ResetGifts();

}  // namespace Passive
