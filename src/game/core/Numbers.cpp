/*
 * Writes timers as text and turns a held button into a growing change of a number. SecsToHours
 * keeps no state, while CleverClickHold carries a hold from call to call in the header's shared
 * variables, so only one hold can run at a time.
 */
#include "game/core/Numbers.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/Input.h"
#include "engine/Time.h"
#include "rules/Text.h"

namespace Passive {
namespace {

constexpr int MINUTE = 60;
constexpr int HOUR = 3600;
constexpr int DAY = 86400;

/// Before this, a hold moves by one step only.
constexpr float FIRSTSTEPTIME = 0.6f;
/// From this on, every call takes a full step.
constexpr float FULLSPEEDTIME = 7.0f;

}  // namespace

std::string SecsToHours(int initSeconds) {
    if (initSeconds < 0) return "00:00";
    const int intoDay = initSeconds % DAY;
    const int intoHour = intoDay % HOUR;
    std::string text;
    // A day with less than an hour after it still gets an hours field: 86405 reads "1d:00:00:05".
    if (initSeconds >= DAY) {
        text = fmt::format("{}d:", initSeconds / DAY);
        if (intoDay < HOUR) text += "00:";
    }
    if (intoDay >= HOUR) text += fmt::format("{}:", intoDay / HOUR);
    return text + fmt::format("{:02}:{:02}", intoHour / MINUTE, intoHour % MINUTE);
}

int64_t CleverClickHold(int64_t num, int64_t limit) {
    if (num == limit || Input::Released()) {
        clicking = false;
        return num;
    }
    if (!Input::Held()) return num;

    const float now = Time::Now();
    if (!clicking) {
        clicking = true;
        initialValue = num;
        heldStart = now;
    }
    const float t = now - heldStart;
    const bool down = limit < num;
    // Counted from the initial value, so repeated calls do not add up.
    if (t < FIRSTSTEPTIME) return down ? initialValue - 1 : initialValue + 1;

    const float span = std::fabs(static_cast<float>(limit - initialValue));
    const float base = std::max(std::floor(span / 100.0f), 1.0f);
    float step = base;
    float pause = 0.0f;
    if (t < FULLSPEEDTIME) {
        // From 0 toward 1000 the base is 10; at 3.5 s that makes steps of 5, 0.1 s apart.
        step = std::ceil(t / FULLSPEEDTIME * base);
        pause = MAXINTERVAL * (1.0f - t / FULLSPEEDTIME);
    }
    if (now > nextInterval) {
        nextInterval = now + pause;
        const auto c = Rules::ToInt64(step);
        num += down ? -c : c;
    }
    return down ? std::max(num, limit) : std::min(num, limit);
}

}  // namespace Passive
