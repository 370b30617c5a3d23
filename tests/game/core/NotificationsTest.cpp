/*
 * Sets up the game's state, calls CheckNotifications once and reads what it chose: a badge, a
 * window or nothing. A badge already on show stops the whole check, and a prompt that opens its
 * window takes the place of the badges. The device's store and its reminder service are replaced
 * by objects in memory, so the tests can plant settings, read back what was saved and see what was
 * scheduled. A finished mint often serves as a probe: its badge appears only if the check gets as
 * far as the badges.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/Devices.h"
#include "engine/Time.h"
#include "game/battle/Opponents.h"
#include "game/core/Buyables.h"
#include "game/core/Chicken.h"
#include "game/core/Clock.h"
#include "game/core/Difficulty.h"
#include "game/core/Notifications.h"
#include "game/core/WindowState.h"
#include "game/economy/FlyingStart.h"
#include "game/economy/Minter.h"
#include "game/economy/Offers.h"
#include "game/persistence/LoadState.h"
#include "game/persistence/LocalStore.h"
#include "game/persistence/NoticeKeys.h"
#include "platform/FilePreferences.h"
#include "support/SceneFixture.h"

namespace {

using namespace Passive;

using MemoryStore = MemoryPreferences;

class Reminders : public NotificationService {
  public:
    // The view does not own its text, so the request is copied into a string that outlasts the
    // call.
    void ScheduleCustom(std::string_view request) override { scheduled.emplace_back(request); }
    void CancelAll() override { ++cancelled; }

    std::vector<std::string> scheduled;
    int cancelled = 0;
};

// The global device pointers refer to this fixture's own members, so TearDown must take them back
// before the members are destroyed.
class Notices : public SceneFixture {
  protected:
    void SetUp() override {
        // The store must be in place before the resets, because ResetNotifications and
        // ResetDifficulty read saved settings from it.
        Devices::preferences = &store;
        Devices::notifications = &reminders;
        ResetNotifications();
        ResetWindowState();
        ResetDifficulty();
        for (auto& list : placedObjects) list.clear();
        flyingStart = 0;
        paused = false;
        reviveTimer = NONE;
        loadedOtherPlayer = false;
        Arena::titleArray = {0, 3};
        Arena::numWins = 0;
        Arena::revengeAttack = false;
        notificationsEnabled = true;
        // The flying start was announced long ago, so the badges below have the field to themselves.
        store.entries[SaveLoad::FLYINGSPAM] = "1";
        // One character for each offer, all marked as announced.
        store.entries[SaveLoad::OFFERSPAM] = std::string(NUMOFFERS, '1');
        Time::Detail::now = 1000;
        notificationAnim = 0;
    }
    void TearDown() override {
        for (auto& list : placedObjects) list.clear();
        Devices::preferences = nullptr;
        Devices::notifications = nullptr;
        SceneFixture::TearDown();
    }

    static void FinishedMint() {
        Object& object = Object::Create("Minter");
        object.Add<Minter>().finishedMinting = true;
        placedObjects[MINTER].emplace_back(&object);
    }

    MemoryStore store;
    Reminders reminders;
};

// A mint is ready and the player is paused past level 10, so a badge and a prompt are both due.
// The popup counter must not move either.
TEST_F(Notices, ABadgeOnShowBlocksEverything) {
    notification = INSHOP;
    difficulty = 11;
    paused = true;
    FinishedMint();
    CheckNotifications();
    EXPECT_EQ(notification, INSHOP);
    EXPECT_EQ(popup, 0);
    EXPECT_EQ(windowState, NONE);
}

TEST_F(Notices, PromptsComeOnlyToAPausedPlayerPastTheStart) {
    paused = true;
    // Level 10 is the last one without prompts; 11 is the first with them.
    difficulty = 10;
    CheckNotifications();
    EXPECT_EQ(popup, 0);
    EXPECT_EQ(windowState, NONE);

    difficulty = 11;
    paused = false;
    CheckNotifications();
    EXPECT_EQ(popup, 0);

    paused = true;
    CheckNotifications();
    EXPECT_EQ(windowState, FIVESTARS);
    EXPECT_EQ(rated, 1);
    EXPECT_EQ(popup, 1);

    // The fan page has been asked for three times: no window, but the counter moves and the badges are chosen.
    windowState = NONE;
    // The counter decides which prompt has its turn, and 66 is the fan page's. Since that window
    // no longer opens, the check goes on to the badges in the same call.
    popup = 66;
    liked = 3;
    FinishedMint();
    CheckNotifications();
    EXPECT_EQ(windowState, NONE);
    EXPECT_EQ(popup, 67);
    EXPECT_EQ(notification, MINTREADY);

    // The badge is cleared first, as it would stop the check before the counter moved. From 99 the
    // counter goes back to 0, so the prompts come round every 100 counts.
    notification = NONE;
    popup = 99;
    CheckNotifications();
    EXPECT_EQ(popup, 0);
}

TEST_F(Notices, DailyCollectionOpensWhileTheFlyingStartRuns) {
    const struct {
        int days;
        float dueIn;
        // The window opens for 1 to 29 days left and less than a second before the collection is
        // due: 0.9 opens it and 1.0 does not. A collection 50 seconds overdue still opens it, but
        // not at 0 or 30 days.
        bool opens;
    } cases[] = {{1, 0.9f, true}, {29, -50.0f, true}, {1, 1.0f, false}, {30, -50.0f, false}, {0, -50.0f, false}};
    for (const auto& [days, dueIn, opens] : cases) {
        windowState = NONE;
        flyingStart = days;
        nextCollection = Time::Now() + dueIn;
        CheckNotifications();
        EXPECT_EQ(windowState == FLYINGSTART, opens) << days << " " << dueIn;
    }
}

TEST_F(Notices, RejectBadgeAfterATimedOutAttackOnARankedPlayer) {
    const struct {
        int window;
        int opponent;
        int badge;
    } cases[] = {{TIMEOUT, 0, NONE}, {TIMEOUT, 1, REJECTIFY}, {OBSERVING, 0, REJECTIFY}};
    for (const auto& [window, opponent, badge] : cases) {
        notification = NONE;
        windowState = window;
        Arena::opponent = opponent;
        rejectify = true;
        CheckNotifications();
        EXPECT_EQ(notification, badge) << window << " " << opponent;
        // The request is used up even when no badge comes of it, so it cannot turn up later.
        EXPECT_FALSE(rejectify);
        if (badge == REJECTIFY) {
            EXPECT_FLOAT_EQ(notificationAnim, Time::Now() + 1.9f);
        }
    }
}

TEST_F(Notices, FlyingStartOfferIsAnnouncedOncePerDevice) {
    // Wipes the marks made in SetUp, so that the offer is news again.
    store.entries.clear();
    difficulty = FLYINGSTARTDIFFICULTY - 1;
    CheckNotifications();
    EXPECT_EQ(notification, NONE);
    EXPECT_EQ(notificationAnim, 0.0f);  // no news, no toast

    // The level is still one short, so a single win is enough by itself to open the offer.
    Arena::numWins = 1;
    CheckNotifications();
    EXPECT_EQ(notification, INSHOP);
    EXPECT_FLOAT_EQ(notificationAnim, Time::Now() + 0.5f);
    EXPECT_EQ(notificationState, GROWING);
    EXPECT_EQ(store.entries[SaveLoad::FLYINGSPAM], "1");

    // With the badge gone the check runs in full again, and only the saved mark keeps the offer
    // from being announced twice.
    notification = NONE;
    CheckNotifications();
    EXPECT_EQ(notification, NONE);
}

TEST_F(Notices, ClosingTheOffersSkipsTheOfferNewsButNotTheMints) {
    store.entries.clear();
    difficulty = FLYINGSTARTDIFFICULTY;
    FinishedMint();
    closedOffers = true;
    CheckNotifications();
    closedOffers = false;
    EXPECT_EQ(notification, MINTREADY);
    // The mark is not written when the news is skipped, so the offer can still be announced later.
    // Looking up a missing key gives an empty string, which passes as well.
    EXPECT_TRUE(store.entries[SaveLoad::FLYINGSPAM].empty());
}

TEST_F(Notices, RemindersAreSentOnlyWhenAllowed) {
    ShowNotification("Minter", "Your gold is ready", 1800);
    ASSERT_EQ(reminders.scheduled.size(), 1u);
    EXPECT_EQ(reminders.scheduled[0], "Minter/Your gold is ready/1800");

    notificationsEnabled = false;
    ShowNotification("Lab", "Done", 60);
    EXPECT_EQ(reminders.scheduled.size(), 1u);
    // Taking reminders back works even while sending is switched off.
    ClearNotifications();
    EXPECT_EQ(reminders.cancelled, 1);
}

}  // namespace

namespace {

TEST_F(Notices, StartUpTakesBackWhatTheDeviceRemembers) {
    const struct {
        const char* stored;
        int unlocked;
    } cases[] = {{"", NONE}, {"7", 7}, {"-3", NONE}, {"junk", NONE}};
    for (const auto& [stored, unlocked] : cases) {
        store.entries[SaveLoad::UNLOCKEDRESEARCH] = stored;
        ResetDifficulty();
        EXPECT_EQ(unlockedResearch, unlocked) << '"' << stored << '"';
    }

    store.entries[SaveLoad::NOTIFICATIONS] = "f";
    ResetNotifications();
    EXPECT_FALSE(notificationsEnabled);
    // An empty entry means the player has not chosen, and reminders are then on.
    store.entries[SaveLoad::NOTIFICATIONS] = "";
    ResetNotifications();
    EXPECT_TRUE(notificationsEnabled);
}

}  // namespace

namespace {

TEST_F(Notices, TheEmailCheckTakesItsTurnAsAPrompt) {
    paused = true;
    difficulty = 11;
    // The turn of the email check. In contrast to the fan page's turn at 66, the screen does open,
    // so the finished mint gets no badge.
    popup = 33;
    FinishedMint();
    CheckNotifications();
    EXPECT_TRUE(infoScreen);
    EXPECT_EQ(popup, 34);
    EXPECT_EQ(notification, NONE);  // the check stands in for the badges this time
}

// SetUp has emptied the lists, so there is no lab. The row stays in unlockedResearch and is not
// lost, so it can be announced once there is one.
TEST_F(Notices, ResearchNewsWaitsForALab) {
    unlockedResearch = 3;
    CheckNotifications();
    EXPECT_EQ(notification, NONE);
    EXPECT_EQ(unlockedResearch, 3);
}

}  // namespace
