#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/Devices.h"
#include "game/screens/social/SocialRows.h"
#include "game/screens/social/SocialWindows.h"
#include "game/ui/UiFixture.h"
#include "rules/BattleRules.h"

namespace {

using namespace Passive;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

class MemoryStore : public PreferenceStore {
  public:
    std::string Get(const std::string& key) const override {
        const auto found = values_.find(key);
        return found == values_.end() ? "" : found->second;
    }
    void Set(const std::string& key, const std::string& value) override { values_[key] = value; }

  private:
    std::map<std::string, std::string> values_;
};

class SocialLists : public UiFixture {
  protected:
    SocialLists() { Devices::preferences = &store_; }
    ~SocialLists() override { Devices::preferences = nullptr; }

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
    for (const int title : {NONE, -7, Rules::MAXTITLE + 1, 355}) {
        GuiHarness::Frame([title] { RankPlate({2, 0, 57, 72}, "OpponentColourGreen", title); });
        EXPECT_THAT(PictureStyles(), Contains("QuestionMark")) << title;
    }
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
    selectedMessage = myMessages[0];
    DeleteOpenMessage();
    EXPECT_EQ(numMessages, 2);
    EXPECT_THAT((std::vector<std::string>{myMessages[0], myMessages[1]}),
                ElementsAre("bob!2026-03-02 10:00:00!middle", "cy!2026-03-01 10:00:00!oldest"));
    EXPECT_TRUE(readMessages[0]);
    EXPECT_FALSE(readMessages[1]);
    EXPECT_EQ(selectedMessage, "");
}

TEST_F(SocialLists, DeletingAMessageThatASyncReplacedOnlyClosesTheReader) {
    Inbox({{"ann!2026-03-03 10:00:00!kept", false}, {"bob!2026-03-02 10:00:00!also kept", true}});
    selectedMessage = "old!2026-01-01 10:00:00!gone already";
    DeleteOpenMessage();
    EXPECT_EQ(numMessages, 2);
    EXPECT_EQ(myMessages[1], "bob!2026-03-02 10:00:00!also kept");
    EXPECT_EQ(selectedMessage, "");
}

}  // namespace
