/*
 * Checks the friends, messages and composing windows by filling the global lists they draw from,
 * running passes and reading the texts, pictures and globals that result. Messages and friends are
 * kept as records with fields parted by exclamation marks, next to parallel arrays of flags or
 * types and separate counts, so a test has to keep all of these in step. Panels open by setting a
 * global such as selectedMessage or deleteFriend and drawing again. The last group feeds the
 * composer texts too tall for its sheet and follows how it trims them pass by pass.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "engine/Devices.h"
#include "engine/TextLayout.h"
#include "game/core/Banners.h"
#include "game/core/WindowState.h"
#include "game/screens/social/SocialRows.h"
#include "game/screens/social/SocialWindows.h"
#include "game/ui/UiFixture.h"
#include "platform/FilePreferences.h"
#include "rules/BattleRules.h"

namespace {

using namespace Passive;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

using MemoryStore = MemoryPreferences;

class SocialLists : public UiFixture {
  protected:
    // The device points at a member of this fixture, so the destructor has to detach it before the
    // store goes away.
    SocialLists() { Devices::preferences = &store_; }
    ~SocialLists() override { Devices::preferences = nullptr; }

    // Fills the message and read arrays side by side from slot 0. numMessages is both the write
    // position and the final count; slots past it keep their old content.
    static void Inbox(std::initializer_list<std::pair<const char*, bool>> messages) {
        numMessages = 0;
        for (const auto& [record, read] : messages) {
            myMessages[static_cast<size_t>(numMessages)] = record;
            readMessages[static_cast<size_t>(numMessages)] = read;
            ++numMessages;
        }
    }

    MemoryStore store_;
};

TEST_F(SocialLists, ARankFromAnotherPlayerPicksAnEmblemOnlyWhenItIsOneOfOurs) {
    // These values lie just outside the range of titles or far from it, on both sides, and must
    // not be used to look up an emblem.
    for (const int title : {NONE, -7, Rules::MAXTITLE + 1, 355}) {
        GuiHarness::Frame([title] { RankPlate({2, 0, 57, 72}, "OpponentColourGreen", title); });
        EXPECT_THAT(PictureStyles(), Contains("QuestionMark")) << title;
    }
    // Both ends of the range belong to it, so 0 and MAXTITLE still get an emblem.
    for (const int title : {0, 5, Rules::MAXTITLE}) {
        GuiHarness::Frame([title] { RankPlate({2, 0, 57, 72}, "OpponentColourGreen", title); });
        EXPECT_THAT(PictureStyles(), Not(Contains("QuestionMark"))) << title;
    }
}

TEST_F(SocialLists, MessageDatesReadMonthDayAndATwelveHourClock) {
    struct Case {
        double seconds;
        const char* shown;
    };
    // 13 * 3600 + 5 * 60 adds 47100 seconds to midnight, shown as 01:05 without a morning or
    // afternoon mark, while hour 0 is shown as 12. Zero, negative and absurdly large times give an
    // empty text in place of a false date.
    for (const Case& c : {Case{1767225600.0 + 13 * 3600 + 5 * 60, "01/01/01:05"},  // 2026-01-01 13:05
                          Case{1767225600.0, "01/01/12:00"},                       // midnight
                          Case{0, ""}, Case{-5, ""}, Case{1e300, ""}}) {
        EXPECT_EQ(MessageDateText(c.seconds), c.shown) << c.seconds;
    }
}

TEST_F(SocialLists, DeletingKeepsEveryOtherMessageWithItsReadState) {
    Inbox({{"ann!2026-03-03 10:00:00!newest", false},
           {"bob!2026-03-02 10:00:00!middle", true},
           {"cy!2026-03-01 10:00:00!oldest", false}});
    // The open message is known by its whole record, not by its slot, so deletion has to search
    // the inbox for it.
    selectedMessage = myMessages[0];
    DeleteOpenMessage();
    EXPECT_EQ(numMessages, 2);
    EXPECT_THAT((std::vector<std::string>{myMessages[0], myMessages[1]}),
                ElementsAre("bob!2026-03-02 10:00:00!middle", "cy!2026-03-01 10:00:00!oldest"));
    // The flags have to move up along with the records: the read message goes from slot 1 to 0 and
    // the unread one from 2 to 1. Moving only the texts would mark the wrong message as read.
    EXPECT_TRUE(readMessages[0]);
    EXPECT_FALSE(readMessages[1]);
    EXPECT_EQ(selectedMessage, "");
}

TEST_F(SocialLists, DeletingAMessageThatASyncReplacedOnlyClosesTheReader) {
    Inbox({{"ann!2026-03-03 10:00:00!kept", false}, {"bob!2026-03-02 10:00:00!also kept", true}});
    // This record matches no slot, as after a sync that rewrote the inbox while the reader was
    // open. Deleting by position would remove a message the player never chose.
    selectedMessage = "old!2026-01-01 10:00:00!gone already";
    DeleteOpenMessage();
    EXPECT_EQ(numMessages, 2);
    EXPECT_EQ(myMessages[1], "bob!2026-03-02 10:00:00!also kept");
    EXPECT_EQ(selectedMessage, "");
}

}  // namespace

namespace {

using namespace Passive;
using ::testing::Contains;

class FriendsWindow : public UiFixture {
  protected:
    // The types run parallel to the slots, and each count has to agree with them: one friend, one
    // outgoing, one declined. Incoming requests live in a list of their own. The window is opened
    // last, when the data is in place.
    FriendsWindow() {
        mySlots = {"4!ann!0", "7!bob!0", "2!cy!0"};
        mySlotTypes = {SLOT_FRIEND, SLOT_OUTGOING, SLOT_DECLINED, SLOT_EMPTY, SLOT_EMPTY,
                       SLOT_EMPTY,  SLOT_EMPTY,    SLOT_EMPTY,    SLOT_EMPTY, SLOT_EMPTY};
        numFriends = 1;
        numOutgoing = 1;
        numDeclined = 1;
        myIncoming[0] = "3!dee!0";
        numIncoming = 1;
        OpenFriendsWindow();
    }

    /// A tap on a point of the canvas, as two passes of the window.
    static void Tap(Vec2 canvas, void (*draw)()) {
        // Only the corner matters, so the rectangle has no size; Place turns the canvas point into
        // the screen point that the pointer uses.
        const Rect screen = Place({canvas.x, canvas.y, 0, 0});
        const Vec2 at{screen.x, screen.y};
        GuiHarness::Down(at);
        GuiHarness::Frame(draw);
        GuiHarness::Up(at);
        GuiHarness::Frame(draw);
    }
};

TEST_F(FriendsWindow, EveryTabAndItsPanelsDrawWithTheGamesOwnStyles) {
    // State carries over from one pass to the next throughout this test, so the order of the steps
    // matters: each adds or clears just what its panel needs.
    GuiHarness::Frame(DrawFriendsWindow);
    EXPECT_THAT(GuiHarness::Texts(), Contains("Add a Friend here.."));
    EXPECT_THAT(GuiHarness::Texts(), Contains("Request sent.."));
    selectedFriend = 0;
    GuiHarness::Frame(DrawFriendsWindow);
    // The question is opened by the friend's record, from which the name in the text is taken.
    deleteFriend = mySlots[0];
    GuiHarness::Frame(DrawFriendsWindow);
    EXPECT_THAT(GuiHarness::Texts(), Contains("End Friendship with ann?"));
    friendsTab = REQUESTS;
    selectedFriend = NONE;
    GuiHarness::Frame(DrawFriendsWindow);
    EXPECT_THAT(GuiHarness::Texts(), Contains("wants to be friends!"));
    friendsTab = MESSAGES;
    GuiHarness::Frame(DrawFriendsWindow);
    EXPECT_THAT(GuiHarness::Texts(), Contains("No messages!"));
    // The list shows only a preview: the first 16 characters, "hi there, how is", followed by two
    // dots.
    myMessages[0] = "ann!2026-03-03 10:00:00!hi there, how is the wall holding up?";
    readMessages[0] = false;
    numMessages = 1;
    GuiHarness::Frame(DrawFriendsWindow);
    EXPECT_THAT(GuiHarness::Texts(), Contains("hi there, how is.."));
    selectedMessage = myMessages[0];
    GuiHarness::Frame(DrawFriendsWindow);
    EXPECT_THAT(GuiHarness::Texts(), Contains("From: ann"));
    EXPECT_THAT(GuiHarness::Texts(), ::testing::Not(Contains("Social"))) << "the reader stands in for the frame";
    selectedMessage.clear();
    suggestedFriends = {"5!eve!0"};
    // The name searched for is not among the suggestions, which brings up the message about
    // spelling.
    searchFriend = "zed";
    GuiHarness::Frame(DrawSuggestedWindow);
    EXPECT_THAT(GuiHarness::Texts(), Contains("zed doesn't exist! check spelling."));
    WriteTo("eve", FRIENDS);
    message = "hello";
    GuiHarness::Frame(DrawWriteMessageWindow);
    EXPECT_THAT(GuiHarness::Texts(), Contains("Send"));
    infoScreen = true;
    GuiHarness::Frame(DrawFriendsWindow);
    EXPECT_THAT(GuiHarness::Texts(), Contains("Golden Eggs:"));
}

TEST_F(FriendsWindow, ADeclinedRowGoesAtOnceAndAFullListRefusesAnAcceptance) {
    // The declined row, the third, lies 144 below the list's top.
    Tap({500, 170 + 144 + 36}, DrawFriendsWindow);
    // Two rows of 72 make the 144, and 36 is half a row, so the tap at y 350 hits the middle of
    // the third row. The slot is emptied within the tap's own two passes.
    EXPECT_EQ(mySlotTypes[2], SLOT_EMPTY);
    // One outgoing request still stands, and with it MAXFRIENDS - 1 friends already count as a
    // full list. The panel then explains itself and leaves out the Yes button.
    numFriends = MAXFRIENDS - 1;
    friendsTab = REQUESTS;
    acceptFriend = myIncoming[0];
    GuiHarness::Frame(DrawFriendsWindow);
    EXPECT_THAT(GuiHarness::Texts(), Contains("Your Friends List is full.."));
    EXPECT_THAT(GuiHarness::Texts(), ::testing::Not(Contains("Yes")));
}

TEST_F(FriendsWindow, TheStrikeThroughOfADeclinedNameIsElevenUnitsACharacter) {
    // Width follows characters, not bytes: the second name takes 4 bytes in UTF-8 but is 33 wide
    // for its 3 letters, and the third takes 10 bytes but is 66 wide.
    for (const auto& [record, characters] :
         {std::pair{"2!cy!0", 2}, std::pair{"2!Zo\u00eb!0", 3}, std::pair{"2!\u00c5s\u00e9\u00efs\u00f8!0", 6}}) {
        // Slot 2 is the one the fixture marks as declined, and so the one struck through.
        mySlots[2] = record;
        GuiHarness::Frame(DrawFriendsWindow);
        const GuiDrawCommand* line = FirstPicture("RedLine");
        ASSERT_NE(line, nullptr) << record;
        EXPECT_FLOAT_EQ(line->rect.width, 11.0f * static_cast<float>(characters)) << record;
    }
}

}  // namespace

namespace {

using namespace Passive;

class Composer : public UiFixture {};

TEST_F(Composer, ATextTallerThanItsSheetLosesOneCharacterAPassWithTheBanner) {
    WriteTo("eve", FRIENDS);
    // Sixty line breaks make the text tall without making it wide; with the three letters it is 63
    // characters.
    const std::string tall = std::string(60, '\n') + "end";
    message = tall;
    error.clear();
    GuiHarness::Frame(DrawWriteMessageWindow);
    EXPECT_LT(message.size(), tall.size());
    EXPECT_EQ(error, "Text too BIG!");
    for (int frame = 0; frame < 100 && !error.empty(); ++frame) {
        // Clearing the banner before each pass means that a banner found afterwards was raised by
        // that pass. The loop therefore ends at the first pass that cuts nothing, and its 100
        // rounds are more than the 63 characters could need.
        error.clear();
        GuiHarness::Frame(DrawWriteMessageWindow);
    }
    EXPECT_EQ(error, "") << "the text came to fit";
    EXPECT_EQ(tall.substr(0, message.size()), message) << "only the end was cut";
    // An emptied text would pass the prefix check as well, so something must be left.
    EXPECT_GT(message.size(), 1u);
    // A text that fits must come through a pass untouched and without the banner.
    message = "short and sweet";
    error.clear();
    GuiHarness::Frame(DrawWriteMessageWindow);
    EXPECT_EQ(message, "short and sweet");
    EXPECT_EQ(error, "");
}

// The text is scaled as the sheet it is written on: what fills the sheet on the canvas fits it on any screen.
TEST_F(Composer, WhatFitsTheSheetOnTheCanvasFitsItOnEveryScreen) {
    WriteTo("eve", FRIENDS);
    message = std::string(60, '\n') + "end";
    // A hundred passes are more than the text has characters, so the trimming has surely settled
    // before the result is taken as the measure.
    for (int frame = 0; frame < 100; ++frame) GuiHarness::Frame(DrawWriteMessageWindow);
    const std::string fits = message;
    ASSERT_GT(fits.size(), 3u);
    for (const auto& [width, height] : {std::pair{800, 600}, {1920, 1080}, {2560, 1080}, {1024, 768}}) {
        SCOPED_TRACE(width);
        Screen(width, height);
        // The skin is rescaled after each change of screen and before the pass; otherwise the text
        // would be measured with the sizes of the screen before.
        RescaleSkin();
        message = fits;
        error.clear();
        GuiHarness::Frame(DrawWriteMessageWindow);
        EXPECT_EQ(message, fits);
        EXPECT_EQ(error, "");
    }
}

TEST_F(Composer, ACutNeverSplitsALetterThatTakesSeveralBytes) {
    WriteTo("eve", FRIENDS);
    // Two letters of two bytes and one of three follow the breaks, 67 bytes in all. Cutting the
    // last letter has to leave 64; 66 or 65 would leave a piece of it behind.
    const std::string tall = std::string(60, '\n') + "\xC3\xA9\xC3\xA9\xE2\x82\xAC";  // "éé€"
    message = tall;
    GuiHarness::Frame(DrawWriteMessageWindow);
    ASSERT_LT(message.size(), tall.size());
    EXPECT_EQ(tall.substr(0, message.size()), message);
    // Each letter went whole: what is left ends on a letter's first byte or after the last one.
    size_t end = 0;
    while (end < message.size()) Utf8::Decode(tall, end);
    // The walk decodes the uncut text, so it stops only at letter boundaries. Had the cut left 65
    // bytes, the walk would jump from 64 to 67 and miss the message's end.
    EXPECT_EQ(end, message.size());
}

}  // namespace
