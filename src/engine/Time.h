#pragma once

#include <cstdint>

namespace Time {

/// The game always steps at this rate, whatever the display does.
inline constexpr int FRAME_RATE = 30;

/// 0.5 is slow motion. At 0 time stands still, but updates, the GUI and requests go on. It applies from the next frame.
inline float scale = 1;

namespace Detail {
/// Frames stepped, each weighted by its time scale: the count that Now is derived from.
inline double scaledFrames = 0;
inline float now = 0;
inline float delta = 1.0f / FRAME_RATE;
inline int64_t frame = 0;
inline bool rendered = true;
}  // namespace Detail

/// Scaled seconds since the scene started; the same throughout a frame.
inline float Now() { return Detail::now; }
/// Scaled seconds that this frame lasts.
inline float Delta() { return Detail::delta; }
inline int64_t Frame() { return Detail::frame; }
/// False when the machine is behind and this frame will be stepped but not shown.
inline bool IsFrameRendered() { return Detail::rendered; }

/// Seconds since 1970 UTC by the injected wall clock. Unlike Now, it runs on while the window is minimised.
double WallClock();

}  // namespace Time
