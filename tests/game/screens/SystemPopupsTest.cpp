/*
 * Draws the save warning and the broken session window and checks what they reveal and how a press
 * changes them. Both take their content from globals and from the local store, which the fixture
 * replaces with one in memory. Values are therefore saved or set before the pass that should show
 * them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/Devices.h"
#include "engine/Time.h"
#include "game/persistence/Loading.h"
#include "game/persistence/LocalStore.h"
#include "game/screens/Windows.h"
#include "game/screens/popups/SystemPopups.h"
#include "game/server/Account.h"
#include "game/server/Session.h"
#include "game/ui/UiFixture.h"
#include "platform/FilePreferences.h"

namespace {

using namespace Passive;
using ::testing::Contains;
using ::testing::Not;

using MemoryStore = MemoryPreferences;

class SystemPopups : public UiFixture {
  protected:
    // The store belongs to the fixture, so the global pointer is valid only as long as the test
    // runs and is cleared in the destructor.
    SystemPopups() { Devices::preferences = &store_; }
    ~SystemPopups() override { Devices::preferences = nullptr; }

  private:
    MemoryStore store_;
};

TEST_F(SystemPopups, OnlyTheEndOfTheAccountIdentifierIsShown) {
    struct Case {
        const char* id;
        const char* shown;
    };
    // At most the last four characters appear; an identifier of three is shown whole and an empty
    // one stays empty.
    for (const Case& c : {Case{"3f9a0c77e1d24b6a", "4b6a"}, Case{"ab1", "ab1"}, Case{"", ""}}) {
        EXPECT_EQ(IdentifierTail(c.id), c.shown) << c.id;
    }
    SaveLoad::SaveLocal(SaveLoad::LOCALID, "3f9a0c77e1d24b6a");
    crashLog = 7;
    GuiHarness::Frame(DrawSaveWarningWindow);
    EXPECT_THAT(GuiHarness::Texts(), Contains("Local ID: 4b6a"));
    EXPECT_THAT(GuiHarness::Texts(), Contains("Crash Log: 7"));
    // Drawing the window is what stops the game's time; the test does not set the scale itself.
    EXPECT_EQ(Time::scale, 0) << "the base stands still behind it";
}

TEST_F(SystemPopups, NoTurnsTheSessionWindowToItsSecondPage) {
    // NONE stands for the first page, and the press is expected to turn it into 0.
    sessionError = NONE;
    GuiHarness::Frame(DrawSessionBrokenWindow);
    EXPECT_THAT(GuiHarness::Texts(), Contains("No!"));
    const GuiDrawCommand* no = nullptr;
    for (const GuiDrawCommand& command : Gui::DrawList()) {
        if (command.text == "No!") no = &command;
    }
    ASSERT_NE(no, nullptr);
    const Vec2 centre{no->rect.x + no->rect.width / 2, no->rect.y + no->rect.height / 2};
    GuiHarness::Down(centre);
    GuiHarness::Frame(DrawSessionBrokenWindow);
    GuiHarness::Up(centre);
    GuiHarness::Frame(DrawSessionBrokenWindow);
    EXPECT_EQ(sessionError, 0);
    // The pass that handled the release may have drawn the first page still, so one more is needed
    // to see the second.
    GuiHarness::Frame(DrawSessionBrokenWindow);
    EXPECT_THAT(GuiHarness::Texts(), Contains("Update"));
    EXPECT_THAT(GuiHarness::Texts(), Not(Contains("No!")));
}

}  // namespace
