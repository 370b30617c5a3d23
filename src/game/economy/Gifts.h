#pragma once

// Golden eggs between friends.
namespace Passive {

inline int totalGifts = 0;  ///< eggs sent so far, counted per friend

/// Sends golden eggs to every friend; the sender keeps one of each.
void ShareGifts(int numGifts);

/// Asks the server to clear the gifts in `newGifts`. They become eggs when it confirms.
void DeleteGifts();

}  // namespace Passive
