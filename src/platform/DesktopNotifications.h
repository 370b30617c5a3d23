// Reminders for the end of long timers. The game asks for them while it runs; one that falls due while the window is
// minimised shows as a desktop notification, where the desktop has a way to show one. A closed game reminds no one.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Services.h"

class DesktopNotifications final : public NotificationService {
  public:
    struct Reminder {
        std::string title;
        std::string message;
        int seconds = 0;
    };
    using Shower = std::function<void(const Reminder& reminder)>;

    /// "title/message/seconds": the title up to the first "/", the message up to the second, then whole seconds.
    static std::optional<Reminder> Parse(std::string_view request);
    /// Through notify-send, when the desktop has it.
    static void ShowOnDesktop(const Reminder& reminder);

    /// The clock gives seconds since 1970, as Devices::wallClock does.
    DesktopNotifications(std::function<double()> clock, Shower show);
    explicit DesktopNotifications(std::function<double()> clock);

    void ScheduleCustom(std::string_view request) override;
    void CancelAll() override;

    /// From the main loop, minimised or not. Shows what has fallen due while the game is out of sight; what falls
    /// due while the player is looking at the game needs no reminder.
    void Tick(bool minimised);
    size_t PendingCount() const { return pending_.size(); }

  private:
    struct Pending {
        double due = 0;
        Reminder reminder;
    };

    std::function<double()> clock_;
    Shower show_;
    std::vector<Pending> pending_;
};
