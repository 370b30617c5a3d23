// The end of a battle: what is uploaded and how often, the check of an attack that arrives, and the way home.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "content/Assets.h"
#include "content/Scenes.h"
#include "engine/Time.h"
#include "game/battle/Aiming.h"
#include "game/battle/Attack.h"
#include "game/battle/Deploy.h"
#include "game/battle/Hall.h"
#include "game/battle/Opponents.h"
#include "game/battle/PracticeBases.h"
#include "game/battle/Projection.h"
#include "game/battle/Replay.h"
#include "game/battle/Verdict.h"
#include "game/core/Balances.h"
#include "game/core/Banners.h"
#include "game/core/Buyables.h"
#include "game/core/Difficulty.h"
#include "game/core/WindowState.h"
#include "game/economy/BattleRefill.h"
#include "game/economy/Deliveries.h"
#include "game/persistence/BattleCheck.h"
#include "game/persistence/CatchUp.h"
#include "game/persistence/GamePrices.h"
#include "game/persistence/LoadState.h"
#include "game/persistence/LocalStore.h"
#include "game/screens/Windows.h"
#include "game/screens/battle/BattleReadouts.h"
#include "game/server/Account.h"
#include "game/server/ServerFixture.h"
#include "game/server/Session.h"
#include "game/zombies/Zombie.h"
#include "rules/BattleRules.h"
#include "rules/BattleVideo.h"
#include "rules/Encode.h"
#include "rules/Numbers.h"
#include "rules/Text.h"
#include "support/HomeScene.h"

namespace {

using namespace Passive;

/// A video as an honest attacker's game writes it, against the base it names.
Rules::BattleVideo SomeVideo() {
    // The bad-field cases further down find their pieces by this video's exact text, such as
    // "57.23/" or ",2,17.48302". A value changed here must be changed there too, or the
    // replacement finds nothing and the case tests an undamaged video.
    Rules::BattleVideo video;
    video.win = false;
    video.time = 57.23f;
    video.attackerName = "Foxy";
    video.attackerTitle = 3;
    video.attackerDifficulty = 12;
    video.attackerWallDamage = 10;
    video.defenderName = "Henny";
    video.defenderTitle = 3;
    // The fields are skill, x, z, level and time; in the video's text this use reads
    // 3,-12.34,40.5,2,17.48302.
    video.skillsUsed = {{SKILL_GIANT, -12.34f, 40.5f, 2, 17.48302f}};
    video.scrambledBase = Encode::Encrypt(std::string(Arena::rejectData[1]));
    return video;
}

// Gives each test a loaded home base, a signed-in account and a server that accepts whatever it is
// sent. A request can be read from http as soon as it is made; tests then call Exchange() to let
// its answer arrive, so the state before and after the answer can be checked apart.
class Verdict : public ServerFixture {
  protected:
    Verdict() {
        LoadHomeScene();
        Step();
        SaveLoad::ID = ACCOUNT;  // the boot has read the device's, which holds none
        windowState = NONE;
        SaveLoad::loadState = SaveLoad::LOADED;
        AnswerWith(Success(""));
    }

    /// The endpoints of the requests sent so far, in order, leaving out the periodic sync.
    std::vector<std::string> Endpoints() const {
        std::vector<std::string> endpoints;
        for (const HttpRequest& request : http.Sent()) {
            if (EndpointOf(request) != "sync.php") endpoints.push_back(EndpointOf(request));
        }
        return endpoints;
    }
    // Searches from the newest request back, so a second upload hides the first. The placeholder
    // for a missing request matches no expected body, so the comparison fails and prints it.
    std::string LastBody(std::string_view endpoint) const {
        for (auto it = http.Sent().rbegin(); it != http.Sent().rend(); ++it) {
            if (EndpointOf(*it) == endpoint) return SessionBody(*it);
        }
        return "(not sent)";
    }

    /// One opponent on the list: bob of rank 7, whose base is the first practice base's.
    static void ListBob() {
        // These lists run in parallel and are all read at Arena::opponent, so each needs its entry
        // for bob.
        Arena::nameArray = {"bob"};
        Arena::titleArray = {7};
        Arena::dataArray = {std::string(Arena::rejectData[1])};
        Arena::moneyArray = {900};
        Arena::moneyMultArray = {1.5f};
        Arena::manaArray = {40};
        Arena::manaMultArray = {2.25f};
        Arena::opponent = 0;
        Arena::rejectWins = Rules::PRACTICEWINS;
    }
};

TEST_F(Verdict, AWonTitleFightUploadsItsKindMultipliersAndRoundedTime) {
    ListBob();
    Arena::titleFight = true;
    Arena::myName = "hen";
    Arena::myTitle = 6;
    battleSkills = {{SKILL_ZOMBIES, 1.5f, -70, 1, 0.05f}};
    battleStart = Time::Now() - 57.234f;
    EndBattle(true);

    const std::string body = LastBody("sharebattle.php");
    // The head reads: kind 1 for a title fight, 3 letters in the name, the money and mana
    // multipliers, bob's rank 7, 1 for a win, the name. The name goes by its length and the video
    // after it is counted too, since both could hold the separator.
    const std::string head = "1%3%1.5%2.25%7%1%bob";
    ASSERT_TRUE(body.starts_with(head)) << body;
    std::string_view rest = std::string_view(body).substr(head.size());
    const auto video = Rules::TakeCounted(rest, '%');
    ASSERT_TRUE(video && rest.empty()) << body;
    EXPECT_TRUE(video->starts_with("57.23/hen/6/")) << *video;
    EXPECT_TRUE(video->find("0,1.5,-70,1,0.05%!") != std::string_view::npos) << "a short time fits its field";
    const auto parsed = Rules::ParseBattleVideo(*video);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(Encode::Decrypt(parsed->scrambledBase), Arena::rejectData[1]);
    // Ending a battle clears its start, so the second battle below has to set its own.
    EXPECT_EQ(battleStart, NONE);

    // Lost on the stroke of the time-out: the time is capped, and the kind of a loss is always plain.
    Exchange();
    Arena::titleFight = false;
    // To two decimals 119.996 is 120, the longest time that a video may give: 120.5 is among the
    // refused ones below. A loss is marked by an L before its time.
    battleStart = Time::Now() - 119.996f;
    EndBattle(false);
    EXPECT_TRUE(LastBody("sharebattle.php").starts_with("0%3%1.5%2.25%7%0%bob")) << LastBody("sharebattle.php");
    EXPECT_NE(LastBody("sharebattle.php").find("%L120/hen/"), std::string::npos);
}

TEST_F(Verdict, ARevengeUploadsTheAttackerAndNoMultipliers) {
    ListBob();
    Arena::revengeAttack = true;
    Arena::revengeData = std::string(Arena::rejectData[2]);
    SaveLoad::attackerName = "Foxy";
    SaveLoad::attackerTitle = 4;
    Arena::myName = "hen";
    battleSkills = {{SKILL_DOGS, 3, 60, 1, 20}};
    battleStart = Time::Now() - 30;
    EndBattle(true);
    // Kind 2 with the four letters of Foxy, no multipliers, Foxy's rank 4 and a win. The name and
    // rank come from the attacker's fields, although bob is still the opponent on the list.
    EXPECT_TRUE(LastBody("sharebattle.php").starts_with("2%4%0%0%4%1%Foxy")) << LastBody("sharebattle.php");
    EXPECT_EQ(Arena::revengeData, "");
}

TEST_F(Verdict, OnlyTheNextPracticeBaseCounts) {
    struct Case {
        int rejectWins;
        const char* name;
        bool beaten;
    };
    // True means a practice base that is not the next one in turn. After one win that holds for
    // reject1, already beaten, and for reject3, which is too far ahead; only reject2 counts. Dummy
    // Reject still counts at 0 wins and no longer at 2. After 4 wins the answer is false even for
    // reject1.
    const Case cases[] = {
        {1, "reject1", true},      {1, "reject2", false}, {1, "reject3", true},  {0, "Dummy Reject", false},
        {2, "Dummy Reject", true}, {4, "reject1", false}, {4, "Rotgut3", false},
    };
    for (const Case& c : cases) {
        Arena::rejectWins = c.rejectWins;
        Arena::nameArray = {c.name};
        Arena::opponent = 0;
        EXPECT_EQ(AttackingBeatenReject(), c.beaten) << c.name << " after " << c.rejectWins;
    }
    // A beaten one is not uploaded at all.
    Arena::rejectWins = 1;
    Arena::nameArray = {"reject1"};
    battleStart = Time::Now() - 10;
    EndBattle(true);
    EXPECT_TRUE(http.Sent().empty());
}

TEST_F(Verdict, AFailedUploadGoesAgainUnchangedUntilTheServerHasIt) {
    ListBob();
    Arena::myName = "hen";
    battleSkills = {{SKILL_HORDE, 0, 70, 1, 3}};
    int answered = 0;
    // The first two requests fail on the network and the third is answered, which makes three
    // sendings of one battle.
    http.SetAnswer([&](const HttpRequest&) {
        if (++answered <= 2) return HttpReply{HttpReply::Outcome::Failed, ""};
        return HttpReply{HttpReply::Outcome::Answered, Success("")};
    });
    battleStart = Time::Now() - 40;
    EndBattle(false);
    const std::string first = LastBody("sharebattle.php");
    Exchange();
    EXPECT_EQ(PendingUploads(), 1) << "the network failed";
    // A failed upload is not repeated at once but after a wait in game time: 8 s are enough for
    // the first repeat and 10 more for the second.
    RunFor(8);
    Exchange();
    RunFor(10);
    Exchange();
    EXPECT_EQ(PendingUploads(), 0);
    ASSERT_EQ(Endpoints(), (std::vector<std::string>{"sharebattle.php", "sharebattle.php", "sharebattle.php"}));
    for (const HttpRequest& request : http.Sent()) {
        // The periodic sync may have gone out in between, with a body of its own, so only the
        // uploads are compared.
        if (EndpointOf(request) == "sharebattle.php") {
            EXPECT_EQ(SessionBody(request), first);
        }
    }
}

TEST_F(Verdict, AnUploadThatTheLastRunCouldNotSendGoesWithTheNextSession) {
    const std::string body = "0%3%1%1%7%0%bob" + Rules::Counted("the video", '%');
    // The device keeps pending uploads under a key that ends in the account's ID. Each is stored
    // with its length, because a body itself contains the separator.
    SaveLoad::SaveLocal(std::string("VENDRIKAL_BATTLES") + ACCOUNT, Rules::Counted(body, '%'));
    // Resuming sends the stored upload straight away, so its body can be read before any step or
    // exchange. It stays pending until the answer comes.
    ResumeUploads();
    EXPECT_EQ(PendingUploads(), 1);
    EXPECT_EQ(LastBody("sharebattle.php"), body);
    Exchange();
    EXPECT_EQ(PendingUploads(), 0);
    EXPECT_EQ(SaveLoad::LoadLocal(std::string("VENDRIKAL_BATTLES") + ACCOUNT), "") << "the device forgets it once sent";

    // One that fails is kept on the device until it goes through.
    ListBob();
    Arena::myName = "hen";
    battleSkills = {{SKILL_HORDE, 0, 70, 1, 3}};
    http.SetAnswer([](const HttpRequest&) { return HttpReply{HttpReply::Outcome::Failed, ""}; });
    battleStart = Time::Now() - 40;
    EndBattle(false);
    Exchange();
    EXPECT_NE(SaveLoad::LoadLocal(std::string("VENDRIKAL_BATTLES") + ACCOUNT), "");
}

TEST_F(Verdict, ARefusedUploadIsNotRepeated) {
    ListBob();
    Arena::myName = "hen";
    battleSkills = {{SKILL_HORDE, 0, 70, 1, 3}};
    // An error is still an answer, unlike the failed network above, and it settles the upload: 30
    // s later, longer than the waits for both repeats there, nothing more has been sent.
    AnswerWith("ERROR:battle refused");
    battleStart = Time::Now() - 40;
    EndBattle(false);
    Exchange();
    RunFor(30);
    EXPECT_EQ(PendingUploads(), 0);
    EXPECT_EQ(Endpoints(), std::vector<std::string>{"sharebattle.php"});
}

// The checks that end a video before it is fought again.
TEST_F(Verdict, AVideoWithABadFieldIsDroppedASecondLater) {
    const std::string good = Rules::WriteBattleVideo(SomeVideo());
    const auto with = [&](const std::string& from, const std::string& to) { return Rules::ReplaceAll(good, from, to); };
    // Apart from the first two, each is the good video with one piece changed, so its refusal can
    // be laid to that piece. Limits are tried on both sides where there are two: wall damage 0 and
    // 61, level 0 and 7.
    const std::vector<std::string> bad = {
        "",
        "57.23/Foxy/3/12/10/Henny/3",           // seven pieces
        with("57.23/", "LL57/"),                //
        with("57.23/", "-1/"),                  //
        with("57.23/", "120.5/"),               //
        with("/Foxy/", "/Foxyfoxyfoxyf/"),      // 13 characters
        with("/Foxy/", "//"),                   //
        with("/12/10/", "/12/0/"),              // wall damage
        with("/12/10/", "/12/61/"),             //
        with("-12.34,", "80,"),                 // beyond the map
        with(",2,17.48302", ",7,17.48302"),     // a level beyond the skill's
        with(",2,17.48302", ",0,17.48302"),     //
        with("%!", "%"),                        // no "!"
        with("3,-12.34,40.5,2,17.48302%", ""),  // an empty log
        with("!", "!" + std::string("x")),      // the base's count is no number
    };
    for (const std::string& video : bad) {
        // A flag that stays false does not yet prove a refusal, as it was false before. The
        // deletes counted at the end do: one for each video in the list and one for the unreadable
        // base.
        Launch(SaveLoad::ProcessBattleVideo(video));
        EXPECT_FALSE(SaveLoad::battleValidated) << video;
    }
    // A base that does not read makes the video worthless, however honest the rest.
    Rules::BattleVideo unreadable = SomeVideo();
    // The scrambling itself is sound here, so the video passes as text and only what comes out of
    // it fails to read as a base.
    unreadable.scrambledBase = Encode::Encrypt("113/^^^not a base");
    Launch(SaveLoad::ProcessBattleVideo(Rules::WriteBattleVideo(unreadable)));
    EXPECT_FALSE(SaveLoad::battleValidated);

    EXPECT_TRUE(http.Sent().empty()) << "nothing before the second has passed";
    // All the videos were launched without time passing, so their waits of a second run side by
    // side and one short run ends them all.
    RunFor(1.1f);
    ASSERT_EQ(Endpoints(), std::vector<std::string>(bad.size() + 1, "deletebattle.php"));
    EXPECT_EQ(BasicBody(http.Sent().front()).substr(0, 10), ACCOUNT) << "the whole account, under the built-in key";
}

TEST_F(Verdict, DamagedVideosAreRefusedWithoutHarm) {
    SaveLoad::mySecureData = SaveLoad::SecureData();
    const std::string good = Rules::WriteBattleVideo(SomeVideo());
    // The same 300 damaged videos come up on every run: the standard fixes the numbers of mt19937
    // for a given seed, and plain % is used where a distribution could differ between libraries.
    std::mt19937 random(99);
    const std::string alphabet = "0123456789.-L/,%!^x";
    int believed = 0;
    for (int i = 0; i < 300; ++i) {
        std::string damaged = good;
        // One to three changes, by turns. At most 12 characters can be erased from a much longer
        // text, so damaged never becomes empty and the % by its size never divides by zero.
        for (int change = 0; change < 1 + i % 3; ++change) {
            const size_t at = random() % damaged.size();
            switch (random() % 3) {
                case 0: damaged[at] = alphabet[random() % alphabet.size()]; break;
                case 1: damaged.erase(at, 1 + random() % 4); break;
                default: damaged.insert(at, 1, alphabet[random() % alphabet.size()]); break;
            }
        }
        Launch(SaveLoad::ProcessBattleVideo(damaged));
        believed += SaveLoad::battleValidated;
        // A video that passes the field checks is fought again, which uses the game's own globals.
        // Whatever the outcome, the window and the catch distance must be as they were before.
        EXPECT_EQ(windowState, NONE);
        EXPECT_EQ(Zombie::catchPlayerDist, Zombie::ARRIVEDPLAYER);
    }
    // A changed digit in a point or a time can leave an honest-looking loss, which may pass; most damage does not.
    EXPECT_LT(believed, 150);
}

TEST_F(Verdict, AFalseVideoThatTookTheRankGivesItBack) {
    Arena::titleChallenged = true;
    Arena::myTitle = 4;
    // This is the video of seven pieces from the bad list. With a rank at stake the drop sends
    // removerevengedata.php in place of deletebattle.php, and the rank goes up by the one that the
    // challenge took: 4 becomes 5.
    Launch(SaveLoad::ProcessBattleVideo("57.23/Foxy/3/12/10/Henny/3"));
    RunFor(1.1f);
    EXPECT_EQ(Arena::myTitle, 5);
    EXPECT_FALSE(Arena::titleChallenged);
    ASSERT_EQ(Endpoints(), std::vector<std::string>{"removerevengedata.php"});
    EXPECT_EQ(LastBody("removerevengedata.php"), "False");
}

TEST_F(Verdict, TheReplayDeploysOneLoggedSkillAStepStrictlyAfterItsTime) {
    SaveLoad::fastForwarding = true;
    windowState = BATTLEREPLAY;
    battleReplayDuration = 57.23f;
    SaveLoad::skillsUsed = {{SKILL_HORDE, 0, 70, 1, 0}, {SKILL_HORDE, 0, -70, 1, 0}, {SKILL_DOGS, 70, 0, 1, 0.5f}};
    currentSkill = 0;
    // Puts the replay's clock at step k of 30 a second and updates once. The result, currentSkill,
    // is the index of the next logged use, so it also tells how many have been deployed. Step 15
    // falls on exactly 0.5, the time of the dogs, and step 16 is the first past it.
    const auto stepAt = [](int k) {
        SaveLoad::fakeTime = static_cast<float>(k) / 30;
        BattleReplayUpdate();
        return currentSkill;
    };
    EXPECT_EQ(stepAt(0), 0) << "a skill at 0 waits for the first step past it";
    EXPECT_EQ(stepAt(1), 1);
    EXPECT_EQ(stepAt(2), 2) << "the second of two at one time comes a step later";
    EXPECT_EQ(stepAt(15), 2) << "0.5 is not past 0.5";
    EXPECT_EQ(stepAt(16), 3);

    // A claimed loss ends at its time, as the enemy's surrender; a whole battle as the defender's survival.
    for (const float duration : {57.23f, 120.0f}) {
        // The update ends the replay by changing the window, so each duration has to start from
        // BATTLEREPLAY again. The viewer is the defender here, hence iWon for an attack that
        // failed.
        windowState = BATTLEREPLAY;
        battleReplayDuration = duration;
        SaveLoad::fakeTime = duration;
        BattleReplayUpdate();
        EXPECT_EQ(windowState, TIMEOUT);
        EXPECT_TRUE(iWon);
        EXPECT_EQ(surrendered, duration < 120) << duration;
    }
}

TEST_F(Verdict, EveryRestartOfTheReplayStartsFromStepZeroWithTheSameCatchDistance) {
    SaveLoad::defenderData = std::string(Arena::rejectData[1]);
    SaveLoad::skillsUsed = {{SKILL_GIANT, 0, 70, 1, 5}};
    SaveLoad::attackerDifficulty = 7;
    SaveLoad::attackerWallDamage = 12;
    SaveLoad::battleFramerate = 31;
    SaveLoad::win = false;
    // Asks for the replay with the shortened catch distance, a fifth of the usual one.
    SaveLoad::validationDependsOnHackedCatchDist = true;
    battleReplayDuration = 50;
    // A left-over start from some earlier battle: the replay must replace it with 0, or its clock
    // would be far off.
    battleStart = 1234;
    for (int restart = 0; restart < 3; ++restart) {
        Launch(ShowReplay(false));
        EXPECT_TRUE(Arena::preparingReplay);
        // The limit of 90 frames makes a replay that never gets ready fail at the next assertion
        // instead of hanging the test.
        int frames = 0;
        while (Arena::preparingReplay && frames++ < 90) Step(1, false);  // the icons are the hall's pictures
        ASSERT_EQ(windowState, BATTLEREPLAY);
        Step(2, false);
        EXPECT_FALSE(Arena::preparingReplay);
        // The factor must apply to the constant and not to the present value: multiplied on at
        // each restart, it would be 0.04 in the second round and 0.008 in the third.
        EXPECT_FLOAT_EQ(Zombie::catchPlayerDist, Zombie::ARRIVEDPLAYER * 0.2f) << "restart " << restart;
        EXPECT_EQ(battleStart, 0) << "the replay's clock starts at the battle's start";
        EXPECT_EQ(difficulty, 7);
        EXPECT_EQ(Zombie::wallHitDamage, 12);
        EXPECT_EQ(currentSkill, 0);
        EXPECT_LT(SaveLoad::fakeTime, 0.2f) << "a few steps in";
        // Six seconds' worth of steps at 30 a second, enough to pass the giant's time of 5 s.
        Step(6 * 30, false);
        EXPECT_EQ(currentSkill, 1) << "the giant came at 5 s of the replay's clock";
    }
    // The shortened distance is a global that belongs to the replay alone; going home must restore
    // it, or later battles would be caught by it.
    BackToArena(false, false, true);
    EXPECT_EQ(Zombie::catchPlayerDist, Zombie::ARRIVEDPLAYER);
}

TEST_F(Verdict, GoingHomePaysTheWinAndCountsTheBattle) {
    ListBob();
    battlesLeft = 5;  // as the own base was left, with its records
    SaveLoad::mySecureData = SaveLoad::SecureData();
    // Going home brings the own base back from this record, so balances and battles left must be
    // set before it is saved.
    Arena::myData = SaveLoad::Save();
    Arena::leftMapTime = Time::Now();
    Arena::myTitle = 5;
    Arena::bestTitle = 5;
    // The local name hides the global one, which is why the balance is written Passive::money from
    // here on.
    const int64_t money = Passive::money;

    // A won title fight: paid and a rank up; no daily battle used.
    Arena::titleFight = true;
    // The first argument tells that the player left while still picking, the second that the
    // attack was won. The payment is bob's 900 as listed, without his multiplier of 1.5.
    BackToArena(false, true, false);
    EXPECT_EQ(Passive::money, money + 900);
    EXPECT_EQ(Arena::myTitle, 6);
    EXPECT_EQ(Arena::bestTitle, 6);
    EXPECT_TRUE(Arena::rankUp);
    EXPECT_FLOAT_EQ(Arena::titleFightTime, Time::Now() + 86280);
    EXPECT_EQ(battlesLeft, 5);
    EXPECT_FALSE(Arena::titleFight) << "a later battle is not a title fight unless it says so";

    // A plain fight uses a battle; picking and leaving, or a practice base, does not. Each leaves from the base as
    // it was then.
    const auto leave = [] {
        SaveLoad::mySecureData = SaveLoad::SecureData();
        Arena::myData = SaveLoad::Save();
    };
    leave();
    BackToArena(false, false, false);
    EXPECT_EQ(battlesLeft, 4);
    leave();
    BackToArena(true, false, false);
    // Rank 0 marks the opponent as a practice base, so this lost fight leaves the count at 4.
    Arena::titleArray = {0};
    leave();
    BackToArena(false, false, false);
    EXPECT_EQ(battlesLeft, 4);
}

// The server may refuse a fight that the game offered, for whatever reason: the attack then ends in the hall with a
// word of why, never in a wait for ever under the loading text. A line that fails is asked again; an ended session
// says so.
TEST_F(Verdict, ARefusedFightEndsInTheHallWithAWordOfWhy) {
    // Only the plain fight uses up daily battles, so its refusal sets them from 3 to 0. A refused
    // title fight or revenge leaves the 3 alone.
    const struct {
        bool title;
        bool revenge;
        std::string said;
        int battles;
    } cases[] = {{false, false, "Daily Battles used, try a reject", 0},
                 {true, false, "Not Ready!", 3},
                 {false, true, "Not Ready!", 3}};
    const auto attack = [](bool title, bool revenge) {
        ListBob();
        SaveLoad::mySecureData = SaveLoad::SecureData();
        Arena::myData = SaveLoad::Save();
        Arena::titleFight = title;
        Arena::revengeAttack = revenge;
        SaveLoad::attackerName = "bob";
        windowState = ATTACKING;
        // With no permission yet and the last request at time 0, the window asks the server as
        // soon as it is drawn.
        Arena::canFight = false;
        Arena::saveRequestTime = 0;
        Arena::saveCalls = 0;
        error.clear();
        DrawAttackingWindow();
    };
    battlesResetTime = Time::Now() + 3600;  // a refill pending
    for (const auto& c : cases) {
        battlesLeft = 3;
        AnswerWith("ERROR:battle refused");
        attack(c.title, c.revenge);
        // Set by hand to show that the refusal takes the loading text away.
        loading = true;
        Exchange();
        EXPECT_EQ(windowState, NONE) << "home, where the hall opens: " << c.said;
        EXPECT_FALSE(loading);
        EXPECT_EQ(error, c.said);
        EXPECT_EQ(battlesLeft, c.battles);
    }

    AnswerWith("");
    attack(false, false);
    Exchange();
    EXPECT_EQ(windowState, ATTACKING) << "no answer: asked again later";
    AnswerWith("ERROR:bad data");
    // Makes the next request due now, so that drawing the window again asks without waiting for
    // the repeat. This error, unlike a refused battle, ends the session and not just the attack.
    Arena::saveRequestTime = 0;
    DrawAttackingWindow();
    Exchange();
    EXPECT_EQ(windowState, SESSIONBROKEN);
}

// The own base is kept as a record while another is on the map, whose balances are 0: money still flying to its bar
// when the player leaves goes into the record, not onto the other base.
TEST_F(Verdict, MoneyInTheAirWhenTheBaseIsLeftComesHomeWithIt) {
    ListBob();
    const int64_t before = Passive::money;
    Passive::BigPay(1000);
    RunFor(0.3f);
    // Without money still on its way the rest would prove nothing, so the test stops here if it
    // has all landed.
    ASSERT_LT(Passive::money, before + 1000) << "some is still in the air";
    Arena::revengeData = std::string(Arena::rejectData[1]);
    SaveLoad::attackerName = "bob";
    Arena::LoadRevengeMap();
    ASSERT_TRUE(Arena::revengeAttack);
    // Ten seconds on the other base give any payment still flying the time to land there, which
    // would show as a shortfall at home.
    RunFor(10);
    // Leaving while picking earns nothing, so the balance must have grown by exactly the 1000.
    BackToArena(true, false, false);
    EXPECT_EQ(Passive::money, before + 1000);
}

TEST_F(Verdict, AWatchedAttackIsDeletedUnlessItTookTheRank) {
    SaveLoad::mySecureData = SaveLoad::SecureData();
    Arena::myData = SaveLoad::Save();
    ListBob();
    SaveLoad::battleValidated = true;
    // An attack that took the rank opens the way to revenge, so going home leaves it on the
    // server. In the second half no rank was taken, and the watched attack is deleted.
    Arena::titleChallenged = true;
    BackToArena(false, false, true);
    EXPECT_TRUE(Arena::canRevenge);
    EXPECT_TRUE(Endpoints().empty());

    Arena::titleChallenged = false;
    BackToArena(false, false, true);
    EXPECT_FALSE(Arena::canRevenge);
    EXPECT_FALSE(SaveLoad::battleValidated);
    EXPECT_EQ(Endpoints(), std::vector<std::string>{"deletebattle.php"});
}

TEST(VideoLog, TheWaitAfterEachSkillsLastUseIsNotCounted) {
    // Writes the video and reads it back, so the limit on uses is tested where an arriving video
    // meets it, in the parser.
    const auto log = [](std::vector<Rules::SkillUse> uses) {
        Rules::BattleVideo video = SomeVideo();
        video.skillsUsed = std::move(uses);
        return Rules::ParseBattleVideo(Rules::WriteBattleVideo(video)).has_value();
    };
    // All uses are logged at time 0, so what is tested is their number and not their times. Five
    // uses have four waits between them and fit; a sixth adds a fifth wait, which no longer does.
    const Rules::SkillUse giant{SKILL_GIANT, 0, 70, 2, 0};
    EXPECT_TRUE(log({giant, giant, giant, giant, giant})) << "five Giants at level 2 fit into a battle";
    EXPECT_FALSE(log({giant, giant, giant, giant, giant, giant}));
    const Rules::SkillUse horde{SKILL_HORDE, 0, 70, 1, 0};
    // Waits are counted for each skill by itself: two hordes make one wait and the single giant
    // none.
    EXPECT_TRUE(log({horde, horde, giant}));
    EXPECT_TRUE(log({horde, horde, horde, horde, horde}));
    EXPECT_FALSE(log({horde, horde, horde, horde, horde, horde}));
}

TEST(TitleFromServer, OnlyALoadThatSaysSoLeavesAChallengePending) {
    // 103 is rank 3 with a hundred added to tell of a challenge. The player then stands one lower,
    // at 2, until the attack is judged; a false video adds the one back.
    Arena::SetTitleFromServer(103);
    EXPECT_EQ(Arena::myTitle, 2);
    EXPECT_TRUE(Arena::titleChallenged);
    Arena::SetTitleFromServer(3);
    EXPECT_EQ(Arena::myTitle, 3);
    EXPECT_FALSE(Arena::titleChallenged) << "the next load, with no challenge, clears it";
    Arena::titleChallenged = true;
    // 255 is not taken for a challenged rank in spite of its size: it falls back to rank 1 and
    // clears the flag set just above.
    Arena::SetTitleFromServer(255);
    EXPECT_EQ(Arena::myTitle, 1);
    EXPECT_FALSE(Arena::titleChallenged);
}

TEST(Framerates, RunOutwardFromThirtyAndTheSecondSeriesRepeatsTheFirstFive) {
    const std::vector<int> expected = {30, 31, 29, 32, 28, 33, 27, 34, 26, 35, 25, 36, 24, 37, 23, 38};
    std::vector<int> rates;
    rates.reserve(SaveLoad::VALIDATIONTRIES);
    // Odd tries go up and even ones down: try 1 gives 31, try 2 gives 29, and the last, try 15,
    // gives 38. The comparison also holds VALIDATIONTRIES to 16.
    for (int i = 0; i < SaveLoad::VALIDATIONTRIES; ++i) rates.push_back(SaveLoad::TryFramerate(i));
    EXPECT_EQ(rates, expected);
}

TEST(Framerates, AClaimMatchesWithinThreeAndAHalfSecondsOfItsTime) {
    struct Case {
        bool win;
        float time;
        int killedFrame;
        int rate;
        bool matches;
    };
    // A won claim is compared by killedFrame / rate, and the difference must stay below 3.5 s:
    // 1602 / 30 is 3.4 s off and passes, 1605 / 30 is 3.5 s off and does not. Frame 0 is a real
    // catch, unlike NONE, and lies 0.5 s from its claim. A claimed loss only needs a chicken that
    // was never caught.
    const Case cases[] = {
        {true, 50, 1602, 30, true},   // 53.4 s
        {true, 50, 1605, 30, false},  // 53.5 s
        {true, 50, 1450, 31, true},   // 46.77 s
        {true, 50, NONE, 30, false},  // never caught
        {false, 57, NONE, 30, true},  //
        {false, 57, 900, 30, false},  // caught after all
        {true, 0.5f, 0, 38, true},    //
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SaveLoad::ClaimMatches(c.win, c.time, c.killedFrame, c.rate), c.matches)
            << c.win << " " << c.time << " " << c.killedFrame << "@" << c.rate;
    }
}

}  // namespace
