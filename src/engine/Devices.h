#pragma once

#include <functional>

#include "engine/Audio.h"
#include "engine/Http.h"
#include "engine/Services.h"

class FontMetrics;

/// The game sees the machine only through these. The application sets them all before the scene starts.
namespace Devices {

inline AudioDevice* audio = nullptr;
inline HttpClient* http = nullptr;
inline PreferenceStore* preferences = nullptr;
inline Desktop* desktop = nullptr;
inline NotificationService* notifications = nullptr;
inline AdvertService* adverts = nullptr;
inline SocialService* social = nullptr;
inline FontMetrics* fonts = nullptr;
/// Seconds since 1970 UTC.
inline std::function<double()> wallClock;

}  // namespace Devices
