/*
 * Checks that the game's invite and share calls go through log-in first and stop when the player
 * backs out. FakeSocial runs each callback before its own call returns, so a whole log-in and
 * share is finished when JStoC::FBShare comes back, and no frames need to run. The outcome is read
 * from the calls the fake records and from the "shared" preference.
 */
#include <gtest/gtest.h>

#include "ServerFixture.h"
#include "engine/Object.h"
#include "game/server/SocialBridge.h"

namespace {

// A log-in service that answers at once. A refused log-in still calls back with a user and the
// permissions asked for, so the refusal shows only in IsLoggedIn.
class FakeSocial final : public SocialService {
  public:
    void Init(std::function<void()> onReady, std::function<void(bool)>) override {
        initialised = true;
        onReady();
    }
    bool IsInitialised() const override { return initialised; }
    bool IsLoggedIn() const override { return loggedIn; }
    void ActivateApp() override { ++activations; }
    void LogIn(std::vector<std::string> permissions, std::function<void(const LogInResult&)> onDone) override {
        asked = permissions;
        loggedIn = grantLogIn;
        onDone({"user", permissions});
    }
    void LogOut() override { loggedIn = false; }
    void Invite(std::string_view message) override { invites.emplace_back(message); }
    void Share(const Link& link, std::function<void(const ShareResult&)> onDone) override {
        // Recorded before the result is given, so a cancelled share is counted here as well.
        shared.push_back(link);
        onDone(shareResult);
    }

    bool initialised = false, loggedIn = false, grantLogIn = true;
    int activations = 0;
    std::vector<std::string> asked, invites;
    std::vector<Link> shared;
    ShareResult shareResult;
};

class Bridge : public ServerFixture {
  protected:
    Bridge() {
        // The service and the links are set before the holder is added, because adding it already
        // starts the service.
        Devices::social = &social;
        Config::LINK_SHARE = "https://roost.example/share";
        Config::LINK_SHAREIMAGE = "https://roost.example/hen.png";
        holder = &Object::Create("FBholder").Add<FBholder>();
    }
    FakeSocial social;
    FBholder* holder = nullptr;
};

// The fixture has added the first holder by now, which accounts for the first activation. A second
// holder raises the count to 2.
TEST_F(Bridge, TheServiceStartsWithTheFirstSceneAndLaterScenesOnlyReportTheGame) {
    EXPECT_TRUE(social.initialised);
    EXPECT_EQ(social.activations, 1);
    Object::Create("FBholder").Add<FBholder>();
    EXPECT_EQ(social.activations, 2);
}

TEST_F(Bridge, AShareWhileLoggedOutLogsInFirst) {
    // Language 1 is Italian, which is why the description below is not in English.
    holder->SetLanguage(1);
    JStoC::FBShare();
    EXPECT_EQ(social.asked, (std::vector<std::string>{"public_profile", "email", "user_friends"}));
    ASSERT_EQ(social.shared.size(), 1u);
    EXPECT_EQ(social.shared[0].title, "Lunbrae");
    EXPECT_EQ(social.shared[0].url, "https://roost.example/share");
    EXPECT_EQ(social.shared[0].picture, "https://roost.example/hen.png");
    EXPECT_EQ(social.shared[0].description, "Lunbrae è un gioco gratis dove puoi costruirti un impero floreale!");
    EXPECT_EQ(preferences.Get("shared"), "1");
}

TEST_F(Bridge, ACancelledLogInOrShareDoesNothingMore) {
    social.grantLogIn = false;
    JStoC::FBInvite();
    JStoC::FBShare();
    EXPECT_TRUE(social.invites.empty());
    EXPECT_TRUE(social.shared.empty());

    // The log-in now succeeds and the share reaches the service, but a cancelled result must leave
    // the "shared" preference unset.
    social.grantLogIn = true;
    social.shareResult.cancelled = true;
    JStoC::FBShare();
    EXPECT_EQ(social.shared.size(), 1u);
    EXPECT_EQ(preferences.Get("shared"), "");
}

TEST_F(Bridge, AnUnknownLanguageKeepsTheTexts) {
    EXPECT_EQ(holder->language, "");
    // Language 0 sets the English texts first, so that the unknown 3 has something it could
    // wrongly replace.
    holder->SetLanguage(0);
    holder->SetLanguage(3);
    EXPECT_EQ(holder->inviteText, "Come play this great game!");
    EXPECT_EQ(holder->language, "English");
}

}  // namespace
