#pragma once

// What the interface pass draws whatever window is open: above the window, the developer read-outs, the wall's
// health and the fade; below it, the toast, the error banner and the ticker.
namespace Passive {

/// "Loading." with dots that come and go: all there is while a base is fetched again.
void DrawLoadingText();

/// The power line and "save" button of a developer build, the health of the segments under attack, the read-out of
/// a tapped segment and the fade, in that order.
void DrawTopLayers();

/// A 60 x 8 health bar over a segment.
void ShowWallHealth(int wall);

/// The toast that slides in from the right with news of the base: moves it through its phases and draws it.
void DrawNotificationToast();

/// The toast's answer: the base on show becomes the player's practice opponent.
void MakeDummyReject();

}  // namespace Passive
