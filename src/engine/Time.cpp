#include "engine/Time.h"

#include <chrono>

#include "engine/Devices.h"

double Time::WallClock() {
    if (Devices::wallClock) return Devices::wallClock();
    // Before the application has injected its clock (a unit test, say), the machine's own.
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double>(sinceEpoch).count();
}
