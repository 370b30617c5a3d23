#pragma once

#include <string_view>

#include "engine/Routine.h"
#include "rules/None.h"

namespace Passive {

/// What the toast in the corner of the screen can announce.
enum Badge : int {
    MINTREADY,
    RESEARCHED,
    UNLOCKED,   ///< A new research has become available.
    REJECTIFY,  ///< The base on show can be made the player's own reject.
    INSHOP,     ///< There is a new offer.
};
enum ToastPhase : int { GROWING, HOLDING, RECEEDING };

inline int notification = NONE;  ///< The badge on show.
inline int notificationState = GROWING;
inline float notificationAnim = 0.0f;  ///< When the toast's present phase ends.

inline bool rejectify = false;     ///< Asks the next CheckNotifications for the REJECTIFY badge.
inline bool closedOffers = false;  ///< Set around the offers window's own call, which should not announce offers.

// The recurring prompts; kept in the save record.
inline constexpr int PROMPTFOLLOWED = 9;  ///< What `liked` or `rated` becomes once the player has followed the link.
inline int popup = 0;                     ///< Where in the cycle of prompts we are, 0 to 99.
inline int liked = 0;                     ///< How often the fan-page prompt was shown.
inline int rated = 0;                     ///< How often the rating prompt was shown.

/// Picks the one thing to put in front of the player next: the daily collection, a prompt or a badge.
void CheckNotifications();

/// How long the toast grows in: the reject badge takes its time.
inline constexpr float REJECTGROWTIME = 1.9f;
inline constexpr float TOASTGROWTIME = 0.5f;

inline bool notificationsEnabled = true;

/// Has the device remind the player in `seconds`, if they allow it. Neither text may hold a "/".
void ShowNotification(std::string_view title, std::string_view message, int seconds);
void ClearNotifications();

// The interstitial advert, which the debug window can show.
inline bool interstitialLoaded = false;
inline bool showingAdvert = false;
inline float advertStarted = 0.0f;
inline float oldVolume = 1.0f;  ///< The sound's volume before the advert, which it gets back afterwards.

/// The advert service tells us when one is ready, and when it has gone.
void AdvertLoaded();
void AdvertUnloaded();
/// Shows the advert after a moment, with the sound off.
Routine ShowAdvert();

void ResetNotifications();

}  // namespace Passive
