#pragma once

#include <string>

#include "engine/Routine.h"
#include "rules/None.h"

// The interface's small movements. Updaters and routines write these fields; the drawers read them.
namespace Passive {

/// The hop of a HUD button that has news: up by 20 units and back, every three seconds.
struct ButtonBob {
    float y = 0;  ///< The lift, in canvas units.
    bool goingUp = false;
    float nextJump = NONE;

    /// One frame of it.
    void Step();
};

/// The wall, friends or speed-ups button has news, and bobs until it is pressed.
inline bool wallUpdated = false;
inline bool friendUpdated = false;
inline bool speedsUpdated = false;
inline ButtonBob wallButton;
inline ButtonBob friendButton;
inline ButtonBob speedsButton;

void WallAnimUpdate();
void FriendAnimUpdate();
void SpeedsAnimUpdate();

/// Set to have the open window shrink away; it draws itself scaled by `closeWindowScale` until it is gone.
inline bool closeWindow = false;
inline float closeWindowTime = NONE;
inline float closeWindowScale = 1;

void CloseWindowUpdate();

inline std::string fadeColour;  ///< Style of the picture that covers the screen; empty for none.
inline float fadeAlpha = 0;

/// Fades the screen to a picture ("FadeBlack", "FadeRed"), or from it.
Routine FadeScreen(std::string theColour, bool darken, float seconds);

/// The money or gem bar is drawn highlighted.
inline bool moneyFlash = false;
inline bool gemFlash = false;
/// Icons of a delivery are on their way to a bar, and whether the first has arrived.
inline bool dollarsFlying = false;
inline bool gemsFlying = false;
inline bool firstHit = false;

Routine GemFlash();
Routine MoneyFlash(float delay);
/// Lights the money bar as a coin arrives.
Routine GoldAnim();

inline float eggScale = 1;             ///< Of the HUD's egg.
inline bool animatingPresent = false;  ///< While clear, the HUD keeps the egg wobbling.

/// The HUD's egg swells and shrinks to nothing: it has been laid.
Routine AnimatePresent();

/// Makes the shop's row of `Researcher::animatedTurret` glow and fade.
Routine ResearchAnim();

inline float shopButtonAnim = NONE;  ///< Opacity of the shop button's bright overlay.

Routine ShopButtonAnim();

}  // namespace Passive
