#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "game/ui/Window.h"

// How the player gets into the game: the maker's logo, then the title screen, the developer's chooser or the load of
// the account on this device, and the screens that a load can stop at.
namespace SaveLoad {

inline constexpr Vec2 DRALSTART{-170, 480};  ///< where the mascot flies in from
inline constexpr Vec2 DRALEND{330, 250};     ///< where it lands, and where the logo and "presents.." show
inline constexpr float INTROPAUSETIME = 0.5f;
inline constexpr const char* DEBUGNAME = "DEBUGNAME";  ///< the chooser's name field, kept on the device

/// Every window of the boot screens: a dark, see-through panel with cut corners and a silver rim.
inline constexpr Passive::WindowLook BOOTWINDOW{
    .corners = Passive::CUTCORNERS, .colour = Passive::WINDOWDARKGREY, .border = Passive::SILVERBORDERS, .alpha = 0.8f};

// The logo sequence and the title screen.
inline Vec2 dralLoc = DRALSTART;
inline float dralLogoAlpha = 0;
inline float dralAlpha = 1;
inline float presentsAlpha = 0;
inline float gameLogoAlpha = 0;
inline float introPause = 0;        ///< until then the title screen draws nothing
inline bool zombieButtons = false;  ///< "New Game" and "Log In" are up
inline Vec2 lOffset{0, 0};          ///< of "New Game", which drifts toward lTarget
inline Vec2 rOffset{0, 0};          ///< of "Log In", which drifts toward rTarget
inline Vec2 lTarget{0, 0};
inline Vec2 rTarget{0, 0};

// The loading window.
inline std::string dots;  ///< the title's suffix: ".", "..", "" in turn
inline float changeTimer = 0;

/// What the boot does at scene start: reads what the device keeps and starts the logo sequence.
void StartBoot();

/// The logo sequence, then the road into the game: the chooser, the stored account's load, or the title buttons.
Routine PlayIntro();

/// After each frame of the logo sequence: the mascot's flight and the title buttons' wobble.
void AnimateIntro();

/// Goes on with a load that stopped for the optional update or the server's notice.
void ContinueLoad();

/// Draws the screen of `loadState`; nothing once a base is in play.
void DrawBootScreens();

// The screens, one to a file.
void DrawTitleScreen();
void DrawDeveloperChooser();
void DrawForcedUpdate();
void DrawOptionalUpdate();
void DrawServerNotice();
void DrawLoadingWindow();
void DrawLoadFailedWindow();

/// The store page, and the game closes so that it can be updated.
void GoToStore();

/// Passes the engine's callbacks on to the boot.
class BootScreens : public Component {
  public:
    void Start() override;
    void LateUpdate() override;
    void DrawGui() override;
};

}  // namespace SaveLoad
