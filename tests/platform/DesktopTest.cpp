/*
 * Checks how the game reaches the desktop: opening links, starting programs and showing reminders.
 * The classes get their launcher, clock and display as callbacks, so these tests open no browser
 * and never wait. Only the Launch test deals with real programs on the machine.
 */
#include <gtest/gtest.h>

#include "platform/DesktopNotifications.h"
#include "platform/Launch.h"
#include "platform/SdlDesktop.h"

namespace {

TEST(DesktopTest, OpensWebLinksAndNothingElse) {
    // To pass, a link needs http or https in any case, a host after the slashes and no white
    // space. It must also start with the scheme, which keeps out text that xdg-open would read as
    // an option.
    const struct {
        std::string url;
        bool opens;
    } cases[] = {
        {"https://lastroost.example/fans", true},
        {"http://127.0.0.1:8080/page?a=1&b=2", true},
        {"HTTPS://Example.org", true},
        {"", false},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org", false},
        {"mailto:someone@example.org", false},
        {"--help", false},
        {"xhttps://example.org", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--version", false},
        {"https://example.org/$(reboot)", true},  // harmless: it never meets a shell
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.url);
        std::vector<std::vector<std::string>> launched;
        SdlDesktop desktop([&](const std::vector<std::string>& argv) {
            launched.push_back(argv);
            return true;
        });
        desktop.OpenLink(test.url);
        if (test.opens) {
            // The link goes out unchanged as one argument, with its capitals and its & intact, and
            // exactly one program is started.
            EXPECT_EQ(launched, (std::vector<std::vector<std::string>>{{"xdg-open", test.url}}));
        } else {
            EXPECT_TRUE(launched.empty());
        }
    }
}

TEST(DesktopTest, LaunchTellsWhetherTheProgramStarted) {
    // Relies on a Unix-like system where true and sh can be found through PATH.
    EXPECT_TRUE(Launch({"true"}));
    EXPECT_FALSE(Launch({"lastroost-no-such-program"}));
    EXPECT_FALSE(Launch({}));
    EXPECT_TRUE(IsOnPath("sh"));
    EXPECT_FALSE(IsOnPath("lastroost-no-such-program"));
    EXPECT_FALSE(IsOnPath("/bin/sh")) << "a path is not a program name";
}

TEST(DesktopTest, ReadsRemindersAsTitleMessageAndSeconds) {
    using Reminder = DesktopNotifications::Reminder;
    // A request needs exactly two slashes and a whole number at the end. Title and message may be
    // empty and the delay may be 0, but a slash inside the text makes the request unreadable.
    const struct {
        std::string request;
        std::optional<Reminder> reminder;
    } cases[] = {
        {"Research done!/Your lab has finished./3600", Reminder{"Research done!", "Your lab has finished.", 3600}},
        {"//0", Reminder{"", "", 0}},
        {"Mint/ready: 50%/12", Reminder{"Mint", "ready: 50%", 12}},
        {"a/b/c/5", std::nullopt},  // a "/" too many
        {"a/b/", std::nullopt},
        {"a/b/ten", std::nullopt},
        {"no delay", std::nullopt},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.request);
        const std::optional<Reminder> got = DesktopNotifications::Parse(test.request);
        // Comes first because the fields may only be read when both sides hold a reminder.
        ASSERT_EQ(got.has_value(), test.reminder.has_value());
        if (!got) continue;
        EXPECT_EQ(got->title, test.reminder->title);
        EXPECT_EQ(got->message, test.reminder->message);
        EXPECT_EQ(got->seconds, test.reminder->seconds);
    }
}

TEST(DesktopTest, RemindsOnlyWhileTheGameIsOutOfSight) {
    double now = 1000;
    std::vector<std::string> shown;
    DesktopNotifications notifications(
        [&] { return now; }, [&](const DesktopNotifications::Reminder& reminder) { shown.push_back(reminder.title); });
    // Delays count from the clock at scheduling, so these fall due at 1010, 1060 and 1600.
    notifications.ScheduleCustom("Played/while looking/10");
    notifications.ScheduleCustom("Minted/gold is ready/60");
    notifications.ScheduleCustom("Later/much later/600");

    now = 1030;
    // The argument tells whether the game is out of sight. At 1030 the first reminder is due but
    // the player is looking, so it is dropped; had it only been put off, the next tick would show
    // it.
    notifications.Tick(false);
    EXPECT_TRUE(shown.empty()) << "the player saw it happen";
    notifications.Tick(true);
    EXPECT_TRUE(shown.empty()) << "not due yet";
    now = 1061;
    notifications.Tick(true);
    // The second tick at the same time shows that a reminder appears once and is then gone.
    notifications.Tick(true);
    EXPECT_EQ(shown, std::vector<std::string>{"Minted"});

    notifications.CancelAll();
    // Long past 1600, so the last reminder would appear now if CancelAll had left it waiting.
    now = 5000;
    notifications.Tick(true);
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(notifications.PendingCount(), 0u);
}

}  // namespace
