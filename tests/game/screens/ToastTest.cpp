// The toast of news at the right edge: it slides in, holds, slides out and clears its badge, and a tap on it acts on
// the news and sends it away at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "engine/Devices.h"
#include "engine/GuiDraw.h"
#include "engine/GuiHarness.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "game/battle/Hall.h"
#include "game/core/Banners.h"
#include "game/core/Buyables.h"
#include "game/core/Camera.h"
#include "game/core/Difficulty.h"
#include "game/core/Notifications.h"
#include "game/core/Rotations.h"
#include "game/core/WindowState.h"
#include "game/defences/Placement.h"
#include "game/economy/Minter.h"
#include "game/economy/Researcher.h"
#include "game/persistence/LocalStore.h"
#include "game/screens/hud/Layers.h"
#include "game/server/Friends.h"
#include "game/ui/Animations.h"
#include "platform/FilePreferences.h"
#include "rules/Ids.h"
#include "support/NewBaseScene.h"

namespace {

using namespace Passive;

// Times in these tests are absolute and count from this moment, so a toast that takes 0.5 seconds
// to arrive is in place at 100.5.
constexpr float START = 100;

struct Kind {
    int notification;
    const char* text;
    float textLeft;  ///< of the text, from the toast's left edge
    float textTop;
    float growing;  ///< seconds until it sits in place, as the chooser starts it
    // Seconds it stays in place before it slides out, counted from the pass that found it had
    // arrived.
    float holding;
};

// The tests pick kinds by position, so the order matters: 0 is the mint, 1 and 2 lead to the lab,
// 3 is the one with the long start and the lower text, 4 leads to the gems.
const Kind KINDS[] = {
    {MINTREADY, "Mint ready!", 30, 30, 0.5f, 5},         {RESEARCHED, "Research done!", 30, 30, 0.5f, 5},
    {UNLOCKED, "New Research!", 30, 30, 0.5f, 5},        {REJECTIFY, "Make Reject?", 30, 130, 1.9f, 50},
    {INSHOP, "New offers available!", 10, 30, 0.5f, 50},
};

class Toast : public NewBaseScene {
  protected:
    // These globals are what a tap changes, so each test starts with them cleared to be able to
    // see the change.
    Toast() {
        Devices::preferences = &store_;
        flyingToTurret = false;
        wobbleButton = NONE;
        gemFlash = false;
        broadcastMessage.clear();
        windowState = NONE;
    }
    // The pending notification and the pointer to the fixture's own store are cleared before the
    // base class takes the scene down, so nothing reaches for either during it.
    void TearDown() override {
        notification = NONE;
        Devices::preferences = nullptr;
        NewBaseScene::TearDown();
    }

    template <class T>
    static T& Place(int type, Vec3 at) {
        // The object is listed among the placed ones as well as spawned, because a tap looks for
        // its goal among what the base holds.
        Object& object = buyableObjects[type].Spawn(at, INITROT);
        placedObjects[type].emplace_back(object);
        return *object.GetInChildren<T>();
    }

    /// The toast as the chooser starts it, with a research row of the lab's own that it may announce.
    void Start(const Kind& kind) {
        SetClock(START);
        const auto& rows = Researcher::upgrades;
        // A row without a turret is research of the lab itself. Its index goes both into the
        // global and into the store, so that clearing can be checked in both places.
        const auto own = std::ranges::find_if(rows, [](const auto& row) { return row->myTurret == NONE; });
        // A failed assertion here leaves only this method; the test that called it goes on.
        ASSERT_NE(own, rows.end());
        unlockedResearch = static_cast<int>(own - rows.begin());
        SaveLoad::SaveLocal(SaveLoad::UNLOCKEDRESEARCH, std::to_string(unlockedResearch));
        notification = kind.notification;
        notificationState = GROWING;
        // This holds the moment at which the current stage ends, not the one at which it began:
        // 100 + 0.5 for the mint, 100 + 1.9 for the reject.
        notificationAnim = START + kind.growing;
    }

    /// One pass of the toast at that time: the left edge of what it drew, none when it drew nothing.
    static std::optional<float> DrawnAt(const Kind& kind, float time) {
        // The pass does more than draw: it also moves the toast on to its next stage when the time
        // has come. Calls must therefore go forward in time, and skipping a moment can skip a
        // change of state.
        SetClock(time);
        GuiHarness::Frame(DrawNotificationToast);
        const auto& drawn = Gui::DrawList();
        const auto text = std::ranges::find_if(drawn, [&](const GuiDrawCommand& c) { return c.text == kind.text; });
        if (text == drawn.end()) return std::nullopt;
        // The toast's edge is worked out from its text: a text drawn at 834 with a textLeft of 30
        // puts the edge at 804.
        return text->rect.x - kind.textLeft;
    }

    static void Tap(Vec2 at) {
        GuiHarness::Down(at);
        GuiHarness::Frame(DrawNotificationToast);
        GuiHarness::Up(at);
        GuiHarness::Frame(DrawNotificationToast);
    }

    /// The toast's own text, pressed while it holds.
    void TapWhileHolding(const Kind& kind) {
        // One second after arrival falls well within even the shortest hold of 5. The pass at that
        // time is needed before the tap, since it is what turns GROWING into HOLDING.
        const float holdsAt = START + kind.growing + 1;
        ASSERT_EQ(DrawnAt(kind, holdsAt), 804.0f);
        ASSERT_EQ(notificationState, HOLDING);
        // The point lies inside the text, 110 right of and 35 below its corner: (944, 65) for the
        // mint, (944, 165) for the reject.
        Tap({804 + kind.textLeft + 110, kind.textTop + 35});
    }

    /// Gone for good, whatever its kind: the badge, and the research row that it may have announced.
    void ExpectCleared(const Kind& kind, float time) {
        // This pass comes first because it does the clearing; the globals and the store are only
        // right after it.
        EXPECT_EQ(DrawnAt(kind, time), std::nullopt) << kind.text << " is drawn no more";
        EXPECT_EQ(notification, NONE) << kind.text;
        EXPECT_EQ(unlockedResearch, NONE) << kind.text;
        EXPECT_EQ(SaveLoad::LoadLocal(SaveLoad::UNLOCKEDRESEARCH), "") << kind.text;
    }

    MemoryPreferences store_;
};

TEST_F(Toast, EachKindSlidesInHoldsForItsTimeSlidesOutAndClearsItsBadge) {
    for (const Kind& kind : KINDS) {
        Start(kind);
        const float placed = START + kind.growing;
        // Half a second of sliding in from the right edge, after a wait off the screen for the longer start.
        EXPECT_NEAR(*DrawnAt(kind, placed - 0.25f), 814 + 110, 0.01f) << kind.text;
        // A quarter of a second before arrival the slide is half done, so the toast is 110 short
        // of the 814 it slides towards. The next pass, past the arrival, puts it at its resting
        // place of 804.
        EXPECT_EQ(notificationState, GROWING) << kind.text;
        EXPECT_EQ(DrawnAt(kind, placed + 0.01f), 804.0f) << kind.text;
        ASSERT_EQ(notificationState, HOLDING) << kind.text;
        // The hold is counted from the pass that saw the arrival, not from the arrival: for the
        // mint 100.51 + 5 = 105.51.
        EXPECT_NEAR(notificationAnim, placed + 0.01f + kind.holding, 0.001f) << kind.text;

        const float receeds = notificationAnim;
        EXPECT_EQ(DrawnAt(kind, receeds - 0.05f), 804.0f) << kind.text << " still holds";
        EXPECT_EQ(notificationState, HOLDING) << kind.text;
        // The pass 0.05 late only starts the way out, so the toast has not moved yet. Its half
        // second runs from there: at 0.3 it is 0.25 in and half way, at 914, and by 0.6 it is past
        // the end at 0.55.
        EXPECT_EQ(DrawnAt(kind, receeds + 0.05f), 804.0f) << kind.text;
        ASSERT_EQ(notificationState, RECEEDING) << kind.text;
        EXPECT_NEAR(*DrawnAt(kind, receeds + 0.3f), 1024 - 110, 0.01f) << kind.text << " slides out";
        EXPECT_NE(notification, NONE) << kind.text;
        ExpectCleared(kind, receeds + 0.6f);
    }
}

TEST_F(Toast, TheLongerStartStaysOffTheScreenForItsFirstSecondsAndAHalf) {
    const Kind& reject = KINDS[3];
    Start(reject);
    // Arrival is at 1.9 and the slide takes 0.5, so it begins at 1.4: just before, the edge is
    // still at or beyond the screen's 1024, just after, it has come in.
    EXPECT_GE(*DrawnAt(reject, START + 1.35f), 1024.0f);
    EXPECT_LT(*DrawnAt(reject, START + 1.45f), 1024.0f);
}

TEST_F(Toast, ATapActsOnTheNewsAndSendsTheToastAwayAtOnce) {
    Object& lab = Place<Researcher>(RESEARCHER, {-20, 0, 15}).Owner();
    Minter& done = Place<Minter>(MINTER, {25, 0, 20});
    Minter& idle = Place<Minter>(MINTER, {10, 0, -10});
    // The lab registers itself as myResearcher during a step, and the taps on research news depend
    // on that.
    Step();
    ASSERT_EQ(myResearcher.Get(), lab.Get<Researcher>());
    // Only one of the two minters has finished, so the flight shows whether the tap picks the
    // right one.
    done.finishedMinting = true;
    observedName = "Ruth";
    observedData = "ruths base";

    // Builds the check for a flight to a goal, which is copied so that the check can run later.
    // Height is left out of the comparison.
    const auto flewTo = [](Vec3 goal) {
        return [goal] {
            EXPECT_TRUE(flyingToTurret);
            EXPECT_FLOAT_EQ(flyToTurret.x, goal.x);
            EXPECT_FLOAT_EQ(flyToTurret.z, goal.z);
        };
    };
    struct Case {
        const Kind& kind;
        std::function<void()> before;
        std::function<void()> after;
    };
    // The reject needs a base under observation at the moment of the tap, so its case enters that
    // state beforehand and leaves it afterwards, before the next case runs.
    const Case cases[] = {
        {KINDS[0], [] {}, flewTo(done.Owner().Position())},
        {KINDS[1], [] {}, flewTo(lab.Position())},
        {KINDS[2], [] {}, flewTo(lab.Position())},
        {KINDS[3], [] { windowState = OBSERVING; },
         [] {
             EXPECT_EQ(Arena::myReject, "ruths base");
             EXPECT_EQ(broadcastMessage, "Ruth is your Dummy Reject.");
             windowState = NONE;
         }},
        {KINDS[4], [] {},
         [] {
             EXPECT_EQ(wobbleButton, WOBBLE_GEMS);
             EXPECT_TRUE(gemFlash);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind.text);
        // A flight begun in the case before would otherwise satisfy this one's check.
        flyingToTurret = false;
        Start(c.kind);
        c.before();
        TapWhileHolding(c.kind);
        EXPECT_EQ(notificationState, RECEEDING);
        // The tap does not wait for the hold to end: the way out is timed anew, half a second from
        // now, and the check for clearing looks 0.05 after that.
        EXPECT_NEAR(notificationAnim, Time::Now() + 0.5f, 0.001f);
        c.after();
        ExpectCleared(c.kind, Time::Now() + 0.55f);
    }
    EXPECT_FALSE(idle.finishedMinting);
}

TEST_F(Toast, AMintTapWithoutMintersOnlySendsTheToastAway) {
    // No minter is placed in this test, so there is nothing to fly to, yet the toast must still
    // leave and clear its badge.
    Start(KINDS[0]);
    TapWhileHolding(KINDS[0]);
    EXPECT_EQ(notificationState, RECEEDING);
    EXPECT_FALSE(flyingToTurret);
    ExpectCleared(KINDS[0], Time::Now() + 0.55f);
}

TEST_F(Toast, ATapBesideTheToastLeavesItHolding) {
    Start(KINDS[1]);
    ASSERT_EQ(DrawnAt(KINDS[1], START + 2), 804.0f);
    // The height is that of a tap that hits; only x 700, left of the toast's edge at 804, makes it
    // miss.
    Tap({700, 65});
    EXPECT_EQ(notificationState, HOLDING);
    EXPECT_FALSE(flyingToTurret);
}

}  // namespace
