/*
 * Turns request texts into reminders with an absolute due time and holds them in memory until Tick
 * finds them due. Tick then either hands them to the shower or drops them, depending on whether
 * the window is minimised.
 */
#include "platform/DesktopNotifications.h"

#include <algorithm>
#include <charconv>

#include "engine/Log.h"
#include "platform/Launch.h"

std::optional<DesktopNotifications::Reminder> DesktopNotifications::Parse(std::string_view request) {
    const size_t first = request.find('/');
    if (first == std::string_view::npos) return std::nullopt;
    const size_t second = request.find('/', first + 1);
    if (second == std::string_view::npos) return std::nullopt;

    // "Eggs/Hatched/90" has slashes at 4 and 12, so the message is the 7 characters from 5. Title
    // and message may be empty.
    Reminder reminder{std::string(request.substr(0, first)),
                      std::string(request.substr(first + 1, second - first - 1))};
    const std::string_view seconds = request.substr(second + 1);
    const auto [end, error] = std::from_chars(seconds.data(), seconds.data() + seconds.size(), reminder.seconds);
    // The number must fill the rest: "90s", an empty text, a third slash or a value too big for an
    // int is refused.
    if (error != std::errc() || end != seconds.data() + seconds.size()) return std::nullopt;
    return reminder;
}

void DesktopNotifications::ShowOnDesktop(const Reminder& reminder) {
    Log("Reminder: {}: {}", reminder.title, reminder.message);
    // The icon is the one that the game installs with its desktop entry.
    if (IsOnPath("notify-send"))
        Launch({"notify-send", "--app-name=Last Roost", "--icon=lastroost", "--", reminder.title, reminder.message});
}

DesktopNotifications::DesktopNotifications(std::function<double()> clock, Shower show)
    : clock_(std::move(clock)), show_(std::move(show)) {}

DesktopNotifications::DesktopNotifications(std::function<double()> clock)
    : DesktopNotifications(std::move(clock), &ShowOnDesktop) {}

void DesktopNotifications::ScheduleCustom(std::string_view request) {
    std::optional<Reminder> reminder = Parse(request);
    if (!reminder) {
        Log("A reminder that is not title/message/seconds was dropped");
        return;
    }
    pending_.push_back({clock_() + reminder->seconds, std::move(*reminder)});
}

void DesktopNotifications::CancelAll() { pending_.clear(); }

void DesktopNotifications::Tick(bool minimised) {
    const double now = clock_();
    std::vector<Pending> due;
    // Whatever is due leaves the list, shown or not, so a reminder passed over while the window is
    // up does not appear later.
    std::erase_if(pending_, [&](Pending& pending) {
        if (pending.due > now) return false;
        if (minimised) due.push_back(std::move(pending));
        return true;
    });
    // Shown only after the list is settled, so a shower that schedules or cancels cannot disturb
    // the pass.
    for (const Pending& pending : due) show_(pending.reminder);
}
