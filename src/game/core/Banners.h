#pragma once

#include <string>

#include "rules/None.h"

namespace Passive {

/// The refusals that the error banner can show; indexes Language::errorTexts.
enum ErrorCode : int {
    ERROR_AFFORD,
    ERROR_NOTREADY,
    ERROR_CANTPUTTHERE,
    ERROR_DIFFICULTY,
    ERROR_ENERGY,
    ERROR_ALLOWED,
    ERROR_LEVELUPTIP,
    ERROR_METAL,
    ERROR_GEMS,
    ERROR_ID,
    ERROR_NAMETAKEN,
    ERROR_NAMEINVALID,
    ERROR_NOSKILLSLEFT,
    ERROR_UNSETSKILLS,
    ERROR_LEARNSKILLS,
    ERROR_NOZOMBIES,
    ERROR_MANA,
    ERROR_LEARNING,
    ERROR_MINTER1,
    ERROR_MINTER2,
    ERROR_BATTLESLEFT,
    ERROR_TUBE,
    ERROR_TEXTTOOBIG,
    ERROR_EMAILINVALID,
    ERROR_PASSTOOSHORT,
    ERROR_NOSUCHACCOUNT,
    ERROR_EMAILTAKEN,
    ERROR_USINGID,
    ERROR_REJECT,
    ERROR_WITHDRAWN,
    ERROR_DISKFULL,
};

/// Seconds that the error banner stays.
inline constexpr int ERROR_TIME = 3;

inline std::string error;        ///< The banner's text; empty when there is none.
inline float errorX = 0.0f;      ///< Its offset on the canvas, from -1024 to 0 as it slides in.
inline float errorTimer = 0.0f;  ///< When it goes.

/// Shows the error banner for a few seconds. Running short of money or gems also wobbles that bar's "+" button.
void SetError(ErrorCode type);
/// Slides the banner in, and takes it away when its time is up. Once a frame.
void ErrorUpdate();
/// A white strip across the bottom of the screen, with the text in red.
void DrawErrorBanner();

enum WobbleButton : int { WOBBLE_GOLDMENU, WOBBLE_GEMS };
inline constexpr float WOBBLEDURATION = 3.0f;

inline int wobbleButton = NONE;  ///< The bar that draws the button also ends its wobble.
inline float wobbleStart = 0.0f;

/// Does nothing while a button wobbles already.
void ButtonWobble(WobbleButton button);

inline std::string broadcastMessage;  ///< The news ticker's text; empty when it is idle.
inline std::string broadcastQueue;    ///< The one message that waits behind it.
inline float broadcastX = 0.0f;       ///< The text's left edge, in pixels.

/// Scrolls a message across the screen, or has it wait in place of any that was waiting.
void SetBroadcast(std::string message);
/// Moves the ticker on, and starts the waiting message as soon as the one on show has gone. Once a frame.
void BroadcastUpdate();
void CheckBroadcastQueue();
/// The ticker's line of white text near the top of the screen.
void DrawBroadcast();

/// The picture that a fade lays over the whole screen (`fadeColour` at `fadeAlpha`).
void DrawFade();

void ResetBanners();

}  // namespace Passive
