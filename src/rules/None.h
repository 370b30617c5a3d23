#pragma once

/// No id, no index, no window, no selection, or a timer that is not running.
inline constexpr int NONE = -1;
