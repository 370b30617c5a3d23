// Choosing and changing the name that the player fights under.
#include <gtest/gtest.h>

#include "engine/Time.h"
#include "game/battle/Attack.h"
#include "game/battle/HallScene.h"
#include "game/battle/Opponents.h"
#include "game/core/Balances.h"
#include "game/core/Banners.h"
#include "game/core/WindowState.h"
#include "game/server/Account.h"

namespace {

using namespace Arena;

// Submit plays one name change against a scripted server. It notes the launch time, and the
// handler notes the body and arrival time, so index i in all three lists belongs to the same name
// as long as each request goes out once.
class BattleName : public HallScene {
  protected:
    /// Sends a name and plays on until the server has answered it with `reply`.
    void Submit(const std::string& name, const std::string& reply) {
        // The reply is captured by value, so the handler keeps its own copy for as long as it
        // stays set, even when the caller passed a temporary.
        http.SetAnswer([this, reply](const HttpRequest& request) {
            // The base's own syncs go on meanwhile.
            if (EndpointOf(request) != "changename.php") return HttpReply{HttpReply::Outcome::Answered, "ERROR:busy"};
            sent.push_back(SessionBody(request));
            sentAt.push_back(Time::Now());
            return HttpReply{HttpReply::Outcome::Answered, reply};
        });
        newName = name;
        started.push_back(Time::Now());
        Launch(ChangeNameRequest(name));
        // Stops once nameChecking drops, and after 400 exchanges at the latest, so an unanswered
        // request fails the checks that follow instead of hanging the test.
        for (int i = 0; i < 400 && nameChecking; ++i) Exchange();
    }

    std::vector<std::string> sent;
    std::vector<float> sentAt, started;
};

TEST_F(BattleName, EachNameSentWaitsTwoSecondsLongerThanTheOneBefore) {
    for (int i = 0; i < 4; ++i) Submit("Name" + std::to_string(i), "ERROR:Duplicate");
    ASSERT_EQ(sentAt.size(), 4u);
    // The expected waits are 0, 2, 4 and 6 seconds; a refused name counts towards the delay too.
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(sentAt[i] - started[i], 2.0f * static_cast<float>(i), 0.1f) << i;
    EXPECT_EQ(sent[3], "Name3");
    EXPECT_FLOAT_EQ(nameChecks, 4);
}

TEST_F(BattleName, TheFirstNameIsWelcomedAndTheListFollowsWhenTheAttackButtonAskedForIt) {
    Arena::Interact(true);
    Hall().window = NEWNAME;
    Hall().sendToChooseScreen = true;
    Passive::gems = 40;
    Submit("Clucky", Success("n"));
    EXPECT_EQ(myName, "Clucky");
    EXPECT_TRUE(newName.empty());
    EXPECT_EQ(Passive::broadcastMessage, "Welcome Clucky!");
    // The reply carries "n" here, where a change carries the new gem balance, so the 40 must come
    // through untouched.
    EXPECT_EQ(Passive::gems, 40);
    // Still practising, so the list is the practice bases, at once.
    EXPECT_EQ(Hall().window, CHOOSE);
    EXPECT_FALSE(Hall().sendToChooseScreen);
}

TEST_F(BattleName, AChangeSetsTheGemsAndLeavesTheAvatarWindowOpen) {
    myName = "Clucky";
    Arena::Interact(true);
    Hall().window = AVATAR;
    Passive::gems = 700;
    Submit("Plucky", Success("200"));
    EXPECT_EQ(myName, "Plucky");
    EXPECT_EQ(Passive::gems, 200);
    EXPECT_EQ(Passive::broadcastMessage, "Name Changed!");
    EXPECT_EQ(Hall().window, AVATAR);

    Hall().window = NEWNAME;
    // The same reply as before, but with the name entry window open: this time the window closes
    // to MAIN.
    Submit("Lucky", Success("200"));
    EXPECT_EQ(Hall().window, MAIN);
}

TEST_F(BattleName, ARefusalKeepsTheOldNameAndSaysWhy) {
    myName = "Clucky";
    const std::pair<std::string, std::string> cases[] = {
        {"ERROR:Duplicate", "Name taken"},
        {"ERROR:", "Name has invalid characters"},
        {"ERROR:rude", "Name has invalid characters"},
    };
    for (const auto& [reply, banner] : cases) {
        // Cleared for each case, because the last two expect the same banner and a leftover one
        // would pass for a new one.
        Passive::error.clear();
        Submit("Taken", reply);
        EXPECT_EQ(myName, "Clucky");
        EXPECT_TRUE(newName.empty());
        EXPECT_EQ(Passive::error, banner) << reply;
    }
    Passive::updatingSession = false;
    Arena::Interact(true);
    // Unlike the refusals above, this error leaves the arena altogether and shows the broken
    // session window.
    Submit("Taken", "ERROR:bad data");
    EXPECT_FALSE(interacting);
    EXPECT_EQ(Passive::windowState, Passive::SESSIONBROKEN);
}

}  // namespace
