#pragma once

#include <string_view>
#include <vector>

#include "game/ui/Layout.h"
#include "game/ui/Window.h"

namespace Passive {

struct PlaquePiece {
    float width;
    bool isShort;
};
/// The middle pieces of a plaque over a window of that width, between its two ends.
std::vector<PlaquePiece> PlaqueMiddles(float width);

/// The stone title plaque that stands on top of the window `rect`, with a post down the window's left side.
void DrawTombStone(Rect rect, float anchor = CurrentAnchor());

void DrawSpinner(Rect rect, float anchor = CurrentAnchor());

/// Turning rays about the centre of `rect`, in the colour of an animated glow.
void DrawRays(Glow glow, Rect rect, float anchor = CurrentAnchor());

/// A picture at the given opacity, in a rectangle of screen pixels.
void DrawAlphaRect(Rect screenRect, std::string_view style, float alpha);

/// A row of `maxVersion` stars, the first `version` of them full, above the corner of a screen rectangle.
void ShowUpgradeStars(Rect pinRect, int version, int maxVersion, int gap, int starSize);

/// The picture of a speed-up item of that length; empty when there is no such item.
std::string_view SpeedUpIcon(int mins);

/// The coloured edge of the screen that marks a special mode, with the mode's badge, if any, at the top right.
void DrawScreenFrame(std::string_view frameStyle, std::string_view badge = "");

/// A zombie's arm that reaches out from behind a window, from `startX`, in the second after `openWindowTime`, and
/// holds out a button that acts on everything at once. Draw it before the window.
class ZombieArm {
  public:
    explicit ZombieArm(float startX);

    /// True when the button is pressed, which it cannot be until the arm is half out. With `needsServer` the spinner
    /// replaces it while a request is in flight.
    bool Draw(std::string_view label, bool needsServer) const;

    /// A release on the arm is not a click outside its window.
    bool UnderPointer() const;

  private:
    float reach_;  ///< 0 behind the window, 1 fully out.
    Rect rect_;
};

}  // namespace Passive
