/*
 * Draws the options menu, the log-in panel and the secure account window into a recorded draw
 * list, then checks the recorded texts and the game's global flags. The Menu tests work through
 * preferences kept in memory, so a tap on an icon can be followed from the flag it flips to the
 * value stored under its key. The SecureAccount tests set the account globals directly and redraw,
 * since the window picks its page and buttons from them on each pass.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>

#include "engine/Devices.h"
#include "game/core/Banners.h"
#include "game/core/Notifications.h"
#include "game/core/Shadows.h"
#include "game/core/Sounds.h"
#include "game/core/WindowState.h"
#include "game/persistence/LoadState.h"
#include "game/persistence/LocalStore.h"
#include "game/screens/MainScreen.h"
#include "game/screens/Windows.h"
#include "game/server/Account.h"
#include "game/server/LinkedEmail.h"
#include "game/ui/UiFixture.h"
#include "platform/FilePreferences.h"

namespace {

using namespace Passive;
using ::testing::Contains;

using MemoryStore = MemoryPreferences;

class Menu : public UiFixture {
  protected:
    // The window draws from globals, so the fixture puts them in place before a test draws its
    // first frame.
    Menu() {
        Devices::preferences = &store_;
        SaveLoad::loadState = SaveLoad::LOADED;
        windowState = MENU;
    }
    // Devices::preferences is a plain pointer to a member of this fixture. Clearing it keeps it
    // from pointing at a store that no longer exists once the test ends.
    ~Menu() override { Devices::preferences = nullptr; }

    /// A tap on the centre of an icon of the menu, given on the canvas.
    static void Tap(Vec2 canvas) {
        // Place turns canvas units into screen pixels. The rectangle has no size because only its
        // corner, the point to tap, is wanted.
        const Rect screen = Place({canvas.x, canvas.y, 0, 0});
        const Vec2 at{screen.x, screen.y};
        // Press and release each get a pass of their own, so the icon meets them in two successive
        // frames.
        GuiHarness::Down(at);
        GuiHarness::Frame(DrawMenuWindow);
        GuiHarness::Up(at);
        GuiHarness::Frame(DrawMenuWindow);
    }

    MemoryStore store_;
};

TEST_F(Menu, TheLogInPanelLeavesTheErrorBannerShowing) {
    SaveLoad::accountLoader = true;
    error = "Invalid email address";
    GuiHarness::Frame(DrawMainScreen);
    EXPECT_THAT(GuiHarness::Texts(), Contains("Invalid email address"));
}

TEST_F(Menu, OptionsTakeEffectAndAreKeptOnTheDevice) {
    struct Case {
        Vec2 icon;
        const char* key;
        bool* flag;
    };
    for (const Case& c : {Case{{369, 254}, SaveLoad::SOUND, &Sounds::soundOn},
                          Case{{525, 259}, SaveLoad::SHADOWS, &showingZombieShadows},
                          Case{{669, 259}, SaveLoad::NOTIFICATIONS, &notificationsEnabled}}) {
        *c.flag = true;
        // The shadows case ends with this flag set. Without the reset, the notifications case
        // after it would fail its check that switching off leaves the flag alone.
        manualOverride = false;
        Tap(c.icon);
        EXPECT_FALSE(*c.flag) << c.key;
        EXPECT_EQ(SaveLoad::LoadLocal(c.key), "f") << c.key;
        EXPECT_FALSE(manualOverride) << "switching off is no reason to hold the shadows";
        Tap(c.icon);
        EXPECT_TRUE(*c.flag) << c.key;
        EXPECT_EQ(SaveLoad::LoadLocal(c.key), "") << c.key;
        // The flag's address tells which case is running, as switching shadows on is the one that
        // must also set manualOverride.
        if (c.flag == &showingZombieShadows) {
            EXPECT_TRUE(manualOverride) << "shadows switched on by hand stay on";
        }
    }
    EXPECT_EQ(windowState, MENU);
}

}  // namespace

namespace {

using namespace Passive;
using ::testing::Contains;
using ::testing::Not;

class SecureAccount : public UiFixture {
  protected:
    SecureAccount() {
        windowState = SECUREACCOUNT;
        openWindowTime = 0;
    }
};

TEST_F(SecureAccount, EachPageShowsWhatTheAccountHas) {
    struct Case {
        const char* email;
        bool info;
        const char* title;
    };
    for (const Case& c : {Case{"", false, "Secure Account"}, Case{"me@example.com", false, "Account Secure"},
                          Case{"", true, "Securing Accounts"}}) {
        linkedEmail = c.email;
        // The third case shows the info page by this flag alone: its email is the same as in the
        // first case, yet the title differs.
        infoScreen = c.info;
        GuiHarness::Frame(DrawSecureAccountWindow);
        EXPECT_THAT(GuiHarness::Texts(), Contains(c.title)) << c.title;
    }
}

TEST_F(SecureAccount, SubmitAppearsOnlyOnceBothEntriesAreTyped) {
    linkedEmail.clear();
    infoScreen = false;
    // The entries fill up from case to case while the window stays open, so the button has to
    // follow the current text on each redraw.
    for (const auto& [email, pass, shown] :
         {std::tuple{"", "", false}, std::tuple{"a@b.cd", "", false}, std::tuple{"a@b.cd", "longenough", true}}) {
        registerEmail = email;
        registerPass = pass;
        GuiHarness::Frame(DrawSecureAccountWindow);
        if (shown) {
            EXPECT_THAT(GuiHarness::Texts(), Contains("Submit"));
        } else {
            EXPECT_THAT(GuiHarness::Texts(), Not(Contains("Submit")));
        }
    }
}

}  // namespace
