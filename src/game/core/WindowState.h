#pragma once

#include "rules/None.h"

namespace Passive {

/// The windows and modes of the base screen. The numbers are kept in the save record.
enum WindowId : int {
    LIKEUS,
    FIVESTARS,
    SUPPORT,
    OFFERS,
    SHOP,
    DEBUG,
    MENU,
    DIFFICULTY,
    GOTYOU,  ///< A zombie has caught the chicken.
    QUESTS,
    WALL,
    GOLDMENU,  ///< Money for gems.
    NEWENEMY,
    REWARDS,
    REPLAY,   ///< The last seconds of a defeat that happened while the player was away.
    PICKING,  ///< Looking at an opponent's base before attacking it.
    ATTACKING,
    OBSERVING,     ///< Looking at a friend's base.
    BATTLEREPLAY,  ///< Watching a recorded attack on the own base.
    TIMEOUT,
    VICTORY,
    OFFLINEBATTLE,  ///< What happened while the player was away.
    ACCOUNTMAKER,
    REVIVING,
    DEBUGWARNING,  ///< Saving or loading failed part-way.
    FRIENDS,
    SUGGESTED,  ///< Friend search results.
    WRITEMESSAGE,
    SPEEDUPS,
    MOVECHICKEN,  ///< The chicken waits for a tap on her new place.
    SECUREACCOUNT,
    SESSIONBROKEN,
    DISCONNECTED,
    LOSTPLAYER,       ///< The opponent to avenge has changed his name.
    ENEMYPOPUP = 35,  ///< The rival's greeting in the intro.
    FLYINGSTART,
    DISKFULL,  ///< The server has no room left on its disk: nothing the player does can be saved just now.
};

/// No window at all, as the trailer's film has it: the base screen draws only its layers that are always on.
inline constexpr int NOWINDOW = 999;

inline int windowState = NONE;       ///< The open window, or NONE for the main screen. Assigning it opens one.
inline int lastWindow = NONE;        ///< Where the message composer returns to.
inline float openWindowTime = 0.0f;  ///< When the window was opened or last tapped inside.
inline bool infoScreen = false;      ///< The open window shows its information page.
inline bool loading = false;         ///< A base is being fetched, and only the loading text is drawn.

// Panels that open over the main screen, without a window state of their own.
inline bool interacting = false;  ///< A building's window.
inline bool upgraderGUI = false;  ///< The upgrade panel of the selected object.
inline bool showMana = false;     ///< The mana bar.

/// Back to the bare main screen.
void ResetWindowState();

}  // namespace Passive
