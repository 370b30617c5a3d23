#include <fstream>
#include <sstream>

#include "BackendFixture.h"
#include "rules/BattleRules.h"
#include "rules/BattleVideo.h"
#include "rules/Numbers.h"
#include "rules/Offers.h"
#include "rules/PriceTable.h"
#include "rules/Text.h"

namespace Backend {
namespace {

struct Entry {
    int rank;
    std::string name;
    std::string base;
};

/// Reads "rank%name%length/base" records, as the battle hall does.
std::vector<Entry> ReadEntries(std::string_view text) {
    std::vector<Entry> entries;
    while (!text.empty()) {
        const std::optional<std::string_view> rank = Rules::TakeUntil(text, '%');
        const std::optional<std::string_view> name = Rules::TakeUntil(text, '%');
        const std::optional<std::string_view> length = Rules::TakeUntil(text, '/');
        const std::optional<int> units = length ? Rules::ParseInt(*length) : std::nullopt;
        const std::optional<std::string_view> base = units ? Rules::TakeUtf16(text, *units) : std::nullopt;
        if (!rank || !name || !base) {
            ADD_FAILURE() << "malformed entry at " << text.substr(0, 40);
            break;
        }
        entries.push_back({*Rules::ParseInt(*rank), std::string(*name), std::string(*base)});
    }
    return entries;
}

class BattleTest : public BackendTest {
  protected:
    void SetUp() override {
        StartServer();
        hen_ = NewPlayer();
        hen_.Name("Henny");
    }

    Player hen_;
};

TEST_F(BattleTest, OpponentListsHoldExactlyWhatWasAsked) {
    // Every rank's stock is a sound base, and the list keeps the order of the question.
    for (int rank = 1; rank <= Rules::MAXTITLE; ++rank) {
        const std::string ask = rank == 1 ? "1%4" : std::to_string(rank - 1) + "%1%" + std::to_string(rank) + "%3";
        const Answer answer = hen_.Send("randomdata", ask);
        ASSERT_TRUE(answer.Ok()) << answer.data;
        const std::vector<Entry> entries = ReadEntries(answer.data);
        ASSERT_EQ(entries.size(), 4u) << rank;
        EXPECT_EQ(entries.front().rank, rank == 1 ? 1 : rank - 1);
        for (const Entry& entry : entries) {
            EXPECT_GE(Rules::Utf16Length(entry.name), 1);
            EXPECT_LE(Rules::Utf16Length(entry.name), 12);
            EXPECT_EQ(Rules::Split(entry.base, '^').size(), 72u);
            const std::optional<Rules::SecureRecord> base = Rules::ParseSecureRecord(entry.base, Rules::ATTACKING);
            ASSERT_TRUE(base) << entry.name;
            EXPECT_GE(base->NumTurrets(), 1);
            // Another player's balances are never shown.
            EXPECT_EQ(Rules::Split(entry.base, '^')[0], "0");
        }
    }
    // A real player of the rank comes before the stock, once it has a base; never the one asking.
    Player fox = NewPlayer();
    fox.Name("Foxy");
    ASSERT_TRUE(fox.Send("sync", SyncBody(0, {})).Ok());
    ASSERT_TRUE(hen_.Send("sync", SyncBody(0, {})).Ok());
    const std::vector<Entry> entries = ReadEntries(hen_.Send("randomdata", "1%2").data);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, "Foxy");
    EXPECT_NE(entries[1].name, "Henny");
    EXPECT_EQ(hen_.Send("randomdata", "").data, "") << "nothing asked: a bare success";
    for (const char* bad : {"1", "1%x", "1%99", "x%1"}) EXPECT_EQ(hen_.Send("randomdata", bad).data, "invalid") << bad;
}

/// A video as the attacker's game writes it, with one skill in its log.
std::string Video(const std::string& attacker, const std::string& defender, bool win) {
    Rules::BattleVideo video;
    video.win = win;
    video.time = 57.23f;
    video.attackerName = attacker;
    video.attackerTitle = 1;
    video.attackerDifficulty = 3;
    video.attackerWallDamage = 10;
    video.defenderName = defender;
    video.defenderTitle = 1;
    video.skillsUsed = {{SKILL_GIANT, -12.34f, 40.5f, 2, 17.48f}};
    video.scrambledBase = "4/base";
    return Rules::WriteBattleVideo(video);
}

std::string Report(Rules::FightKind kind, const std::string& name, int rank, bool won, float moneyMult, float manaMult,
                   const std::string& video) {
    return Rules::WriteBattleReport({kind, moneyMult, manaMult, rank, won, name, video});
}

Rules::PriceTable Prices() {
    std::ifstream file(PRICE_FILE);
    std::ostringstream text;
    text << file.rdbuf();
    return *Rules::ParsePriceTable(Rules::PriceTextFromToml(text.str()));
}

TEST_F(BattleTest, AWonTitleFightMovesBothRanksAndTheVideoReachesTheDefender) {
    Player fox = NewPlayer();
    fox.Name("Foxy");
    // Up to rank 2 by beating a stock opponent in a title fight.
    ASSERT_TRUE(fox.Send("requestfight", "1Rotgut2").Ok());
    ASSERT_TRUE(fox.Send("sharebattle",
                         Report(Rules::FIGHT_TITLE, "Rotgut2", 2, true, 1.5f, 1.5f, Video("Foxy", "Rotgut2", true)))
                    .Ok());
    EXPECT_EQ(fox.Stored().rank, 2);

    const Account before = hen_.Stored();
    const std::string video = Video("Henny", "Foxy", true);
    ASSERT_TRUE(hen_.Send("requestfight", "1Foxy").Ok());
    const Answer won = hen_.Send("sharebattle", Report(Rules::FIGHT_TITLE, "Foxy", 2, true, 1.2f, 1.1f, video));
    ASSERT_TRUE(won.Ok()) << won.data;
    const Account after = hen_.Stored();
    EXPECT_EQ(after.rank, 2);
    EXPECT_EQ(after.base.bestTitle, 2);
    const Rules::PriceTable prices = Prices();
    const Rules::Stakes stakes{2, 1, 0};
    EXPECT_EQ(after.base.money, before.base.money + Rules::MoneyReward(stakes, prices.moneyPerTitle, 1.2f))
        << "the reward of a higher rank, priced before the rank changed";
    EXPECT_EQ(after.base.mana, before.base.mana + Rules::ManaReward(stakes, prices.manaPerTitle, 1.1f));
    EXPECT_EQ(after.base.rejectWins, 1);
    EXPECT_EQ(after.timers.titleFight, clock_ + Rules::TITLEFIGHTWAIT);
    // The wait comes back with the next load of a base that is past the lessons, counted from then.
    ASSERT_TRUE(hen_.Send("sync", SyncBody(0, {})).Ok());
    clock_ += 600;
    const Answer reload = hen_.Load();
    ASSERT_TRUE(reload.Ok()) << reload.data;
    EXPECT_EQ(LoadedSlots(reload)[13], std::to_string(Rules::TITLEFIGHTWAIT - 600));

    // The defender loses the rank, is marked, and is sent the video with the next load.
    EXPECT_EQ(fox.Stored().rank, 1);
    const Answer load = fox.Load();
    ASSERT_TRUE(load.Ok());
    const std::vector<std::string> account =
        Rules::Split(Rules::Split(load.data.substr(0, load.data.find('*')), '&')[5], '%');
    EXPECT_EQ(account[1], "102") << "rank 1 with a challenge pending";
    EXPECT_TRUE(load.data.ends_with(std::to_string(Rules::Utf16Length(video)) + "%" + video));
    EXPECT_EQ(fox.Send("getmap", "Henny").status, "SUCCESS") << "the revenge target can be fetched";
    EXPECT_EQ(fox.Send("getmap", "Nobody").data, "no such player");

    // A video that fails the defender's check gives the rank back, from the attacker who took it, and is dropped.
    ASSERT_TRUE(fox.Send("removerevengedata", "False").Ok());
    EXPECT_EQ(fox.Stored().rank, 2);
    EXPECT_EQ(hen_.Stored().rank, 1);
    EXPECT_TRUE(fox.Stored().video.empty());
}

TEST_F(BattleTest, RevengeIsGrantedOnlyOnThePlayerWhoTookTheRank) {
    Player fox = NewPlayer();
    fox.Name("Foxy");
    ASSERT_TRUE(fox.Send("requestfight", "1Rotgut2").Ok());
    ASSERT_TRUE(
        fox.Send("sharebattle", Report(Rules::FIGHT_TITLE, "Rotgut2", 2, true, 1, 1, Video("Foxy", "Rotgut2", true)))
            .Ok());
    ASSERT_TRUE(hen_.Send("requestfight", "1Foxy").Ok());
    ASSERT_TRUE(
        hen_.Send("sharebattle", Report(Rules::FIGHT_TITLE, "Foxy", 2, true, 1, 1, Video("Henny", "Foxy", true))).Ok());
    ASSERT_EQ(fox.Stored().rank, 1);

    // The revenge takes the rank back from the attacker, twice asked for and once counted.
    ASSERT_TRUE(fox.Send("requestfight", "2Henny").Ok());
    ASSERT_TRUE(fox.Send("requestfight", "2Henny").Ok());
    ASSERT_TRUE(
        fox.Send("sharebattle", Report(Rules::FIGHT_REVENGE, "Henny", 2, true, 0, 0, Video("Foxy", "Henny", true)))
            .Ok());
    EXPECT_EQ(fox.Stored().rank, 2);
    EXPECT_EQ(hen_.Stored().rank, 1);

    // Claimed on anyone else it is a plain fight: no rank, and no reward either.
    const int64_t money = fox.Stored().base.money;
    ASSERT_TRUE(fox.Send("requestfight", "2Rotgut2").Ok());
    ASSERT_TRUE(
        fox.Send("sharebattle", Report(Rules::FIGHT_REVENGE, "Rotgut2", 2, true, 0, 0, Video("Foxy", "Rotgut2", true)))
            .Ok());
    EXPECT_EQ(fox.Stored().rank, 2);
    EXPECT_EQ(fox.Stored().base.money, money);
}

TEST_F(BattleTest, OnlyTheGrantedFightOfTheCallerCountsAndOnlyOnce) {
    Player fox = NewPlayer();
    fox.Name("Foxy");
    const std::string plain = Report(Rules::FIGHT_PLAIN, "Foxy", 1, false, 1, 1, Video("Henny", "Foxy", false));
    EXPECT_EQ(hen_.Send("sharebattle", plain).data, "battle refused") << "no fight was granted";
    ASSERT_TRUE(hen_.Send("requestfight", "0Rotgut1").Ok());
    EXPECT_EQ(hen_.Send("sharebattle", plain).data, "battle refused") << "the grant was for another opponent";

    ASSERT_TRUE(hen_.Send("requestfight", "0Foxy").Ok());
    for (const std::string& forged :
         {Report(Rules::FIGHT_PLAIN, "Foxy", 1, false, 1, 1, Video("Foxy", "Foxy", false)),
          Report(Rules::FIGHT_PLAIN, "Foxy", 1, false, 1, 1, Video("Henny", "Rotgut1", false)),
          Report(Rules::FIGHT_PLAIN, "Foxy", 1, false, 1, 1, "not a video")}) {
        EXPECT_EQ(hen_.Send("sharebattle", forged).data, "battle refused") << forged;
        ASSERT_TRUE(hen_.Send("requestfight", "0Foxy").Ok());
    }
    const int battles = hen_.Stored().base.battlesLeft;
    ASSERT_TRUE(hen_.Send("sharebattle", plain).Ok());
    EXPECT_EQ(fox.Stored().video, Video("Henny", "Foxy", false));
    EXPECT_EQ(hen_.Stored().base.battlesLeft, battles - 1) << "a lost fight against an equal still costs a battle";
    ASSERT_TRUE(hen_.Send("sharebattle", plain).Ok()) << "an upload sent again is taken";
    EXPECT_EQ(hen_.Stored().base.battlesLeft, battles - 1) << "and counted once";

    // A won fight pays at most the table's multiplier, whatever the upload says.
    const Account before = hen_.Stored();
    ASSERT_TRUE(hen_.Send("requestfight", "0Foxy").Ok());
    ASSERT_TRUE(
        hen_.Send("sharebattle", Report(Rules::FIGHT_PLAIN, "Foxy", 9, true, 1e9f, 1e9f, Video("Henny", "Foxy", true)))
            .Ok());
    const Rules::PriceTable prices = Prices();
    const Rules::Stakes stakes{1, 1, 0};
    EXPECT_EQ(hen_.Stored().base.money,
              before.base.money + Rules::MoneyReward(stakes, prices.moneyPerTitle, prices.maxBattleMult))
        << "the defender's own rank, and the multiplier at its most";
}

TEST_F(BattleTest, FightsAreGrantedOnlyWhileTheHallWouldOfferThem) {
    Player fox = NewPlayer();
    fox.Name("Foxy");
    fox.Rewrite([](Account& account) { account.rank = 9; });
    hen_.Rewrite([](Account& account) { account.rank = 8; });
    const auto fight = [&](const std::string& grant, Rules::FightKind kind) {
        const Answer granted = hen_.Send("requestfight", grant + "Foxy");
        EXPECT_NE(granted.data, "bad data") << "a refused fight is no broken session";
        const Answer shared = hen_.Send("sharebattle", Report(kind, "Foxy", 9, true, 1, 1,
                                                              Video("Henny", "Foxy", true) + std::to_string(clock_++)));
        EXPECT_EQ(granted.Ok(), shared.Ok()) << shared.data;
        return granted.Ok();
    };

    // One title fight a day: made-up ones straight after it are refused, and the defender loses one rank.
    EXPECT_TRUE(fight("1", Rules::FIGHT_TITLE));
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(fight("1", Rules::FIGHT_TITLE)) << i;
    EXPECT_EQ(fox.Stored().rank, 8);
    EXPECT_EQ(hen_.Stored().rank, 9);
    clock_ += Rules::TITLEFIGHTWAIT;
    fox.Rewrite([](Account& account) { account.rank = 10; });
    EXPECT_TRUE(fight("1", Rules::FIGHT_TITLE)) << "the next day's";
    EXPECT_EQ(fox.Stored().rank, 9);
    EXPECT_EQ(hen_.Stored().rank, 10);

    // A title fight on a rank far above, which the hall never offers, moves nobody: a fresh account cannot pull down
    // whom it likes.
    Player owl = NewPlayer();
    owl.Name("Owl");
    ASSERT_TRUE(owl.Send("requestfight", "1Foxy").Ok());
    ASSERT_TRUE(
        owl.Send("sharebattle", Report(Rules::FIGHT_TITLE, "Foxy", 9, true, 1, 1, Video("Owl", "Foxy", true))).Ok());
    EXPECT_EQ(fox.Stored().rank, 9);
    EXPECT_EQ(owl.Stored().rank, 1);

    // Other fights while the day's battles last.
    hen_.Rewrite([](Account& account) { account.base.battlesLeft = 1; });
    const int64_t money = hen_.Stored().base.money;
    EXPECT_TRUE(fight("0", Rules::FIGHT_PLAIN));
    const int64_t paid = hen_.Stored().base.money;
    EXPECT_GT(paid, money);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(fight("0", Rules::FIGHT_PLAIN)) << i;
    EXPECT_EQ(hen_.Stored().base.money, paid) << "no made-up win is paid";
    EXPECT_EQ(hen_.Stored().base.battlesLeft, 0);

    // A request sent again before its answer came is the same fight, counted once.
    clock_ += Rules::TITLEFIGHTWAIT;
    fox.Rewrite([](Account& account) { account.rank = 11; });
    ASSERT_TRUE(hen_.Send("requestfight", "1Foxy").Ok());
    EXPECT_TRUE(fight("1", Rules::FIGHT_TITLE));
    EXPECT_EQ(fox.Stored().rank, 10);
    EXPECT_EQ(hen_.Stored().rank, 11);
}

TEST_F(BattleTest, ARankIsGivenBackOnlyForTheAttackWaitingToBeChecked) {
    Player fox = NewPlayer();
    fox.Name("Foxy");
    fox.Rewrite([](Account& account) { account.rank = 5; });
    hen_.Rewrite([](Account& account) { account.rank = 4; });
    ASSERT_TRUE(hen_.Send("requestfight", "1Foxy").Ok());
    ASSERT_TRUE(
        hen_.Send("sharebattle", Report(Rules::FIGHT_TITLE, "Foxy", 5, true, 1, 1, Video("Henny", "Foxy", true))).Ok());
    ASSERT_EQ(fox.Stored().rank, 4);
    ASSERT_TRUE(fox.Stored().Challenged(clock_));

    // A fight of the defender's own puts the attack away: asking for the rank back after that gets nothing.
    ASSERT_TRUE(fox.Send("requestfight", "0Rotgut3").Ok());
    EXPECT_TRUE(fox.Send("removerevengedata", "False").Ok());
    EXPECT_EQ(fox.Stored().rank, 4);
    EXPECT_EQ(hen_.Stored().rank, 5);
    EXPECT_TRUE(fox.Send("removerevengedata", "False").Ok());
    EXPECT_EQ(fox.Stored().rank, 4) << "nor asking twice";
}

// A game learns of a rank lost to a title fight only at its next load: until then its hall offers the title fight
// above the rank it had.
TEST_F(BattleTest, ATitleFightStillCountsForAPlayerWhoseGameHasNotYetSeenItsRankTaken) {
    Player fox = NewPlayer();
    fox.Name("Foxy");
    Player owl = NewPlayer();
    owl.Name("Owl");
    fox.Rewrite([](Account& account) { account.rank = 5; });
    owl.Rewrite([](Account& account) { account.rank = 6; });
    hen_.Rewrite([](Account& account) { account.rank = 4; });
    ASSERT_TRUE(hen_.Send("requestfight", "1Foxy").Ok());
    ASSERT_TRUE(
        hen_.Send("sharebattle", Report(Rules::FIGHT_TITLE, "Foxy", 5, true, 1, 1, Video("Henny", "Foxy", true))).Ok());
    ASSERT_EQ(fox.Stored().rank, 4);

    // Foxy's game, still at rank 5, wins the title fight on the rank above it.
    ASSERT_TRUE(fox.Send("requestfight", "1Owl").Ok());
    ASSERT_TRUE(
        fox.Send("sharebattle", Report(Rules::FIGHT_TITLE, "Owl", 6, true, 1, 1, Video("Foxy", "Owl", true))).Ok());
    EXPECT_EQ(fox.Stored().rank, 5);
    EXPECT_EQ(owl.Stored().rank, 5);
}

TEST_F(BattleTest, PracticeBasesNeedNoGrantAndCountOnlyInOrder) {
    const auto practice = [&](const std::string& name) {
        clock_ += Rules::COUNTDOWNSECONDS + 58;  // a battle after the last, as long as the video says
        return hen_.Send("sharebattle", Report(Rules::FIGHT_PLAIN, name, 0, true, 1, 1, Video("Henny", name, true)));
    };
    ASSERT_TRUE(practice("reject1").Ok());
    ASSERT_TRUE(practice("reject3").Ok());
    EXPECT_EQ(hen_.Stored().base.rejectWins, 1) << "the third does not count before the second";
    ASSERT_TRUE(practice("reject2").Ok());
    EXPECT_EQ(hen_.Stored().base.rejectWins, 2);

    // Once the practice is over every practice base counts as a win, worth 1 money, as the game counts it.
    ASSERT_TRUE(practice("reject3").Ok());
    ASSERT_TRUE(practice("reject4").Ok());
    ASSERT_EQ(hen_.Stored().base.rejectWins, Rules::PRACTICEWINS);
    for (const std::string name : {"reject1", "reject5"}) {
        const Account before = hen_.Stored();
        ASSERT_TRUE(practice(name).Ok());
        const Account after = hen_.Stored();
        EXPECT_EQ(after.base.numWins, before.base.numWins + 1) << name;
        EXPECT_EQ(after.base.money, before.base.money + 1) << name;
        EXPECT_EQ(after.base.mana, before.base.mana) << name;
        EXPECT_EQ(after.base.rejectWins, Rules::PRACTICEWINS) << name;
    }
}

// Once the practice is over a practice base is still fought without a grant, and a win pays what the hall shows: no
// more often than a game fights one, though, with the count-down and the battle that the video gives between two.
TEST_F(BattleTest, PracticeWinsArePaidNoFasterThanAGameFightsThem) {
    hen_.Rewrite([](Account& account) { account.base.rejectWins = Rules::PRACTICEWINS; });
    int sent = 0;
    const auto practice = [&] {
        const std::string video = Video("Henny", "reject1", true) + std::to_string(sent++);
        return hen_.Send("sharebattle", Report(Rules::FIGHT_PLAIN, "reject1", 0, true, 1, 1, video)).Ok();
    };
    const Account before = hen_.Stored();
    int taken = 0;
    for (int i = 0; i < 20; ++i) taken += practice() ? 1 : 0;
    EXPECT_EQ(taken, 1) << "twenty at once";
    EXPECT_EQ(hen_.Stored().base.numWins, before.base.numWins + 1);
    EXPECT_EQ(hen_.Stored().base.money, before.base.money + 1);

    // The videos' battles last 57.23 seconds.
    clock_ += Rules::COUNTDOWNSECONDS + 56;
    EXPECT_FALSE(practice());
    clock_ += 1;
    EXPECT_TRUE(practice());
    EXPECT_EQ(hen_.Stored().base.numWins, before.base.numWins + 2);

    // A fight on a player is a battle too.
    clock_ += Rules::COUNTDOWNSECONDS + 57;
    ASSERT_TRUE(hen_.Send("requestfight", "0Rotgut1").Ok());
    ASSERT_TRUE(hen_.Send("sharebattle",
                          Report(Rules::FIGHT_PLAIN, "Rotgut1", 1, false, 1, 1, Video("Henny", "Rotgut1", false)))
                    .Ok());
    EXPECT_FALSE(practice());
    EXPECT_EQ(hen_.Stored().base.numWins, before.base.numWins + 2);
}

// The battles offer refills the day's battles as the game does: the daily refill that was pending comes when the game
// expects it, not a day after the offer, so the fights that the game then offers are granted.
TEST_F(BattleTest, TheBattlesOfferLeavesThePendingRefillWhereItWas) {
    hen_.Rewrite([&](Account& account) {
        account.base.battlesLeft = 0;
        account.timers.battlesReset = clock_ + 3600;
    });
    SyncFields fields;
    std::vector<int> offers(Rules::NUMOFFERS, 0);
    offers[Rules::OFFER_BATTLES] = 1;
    fields.save = SaveText(999, offers);
    ASSERT_TRUE(hen_.Send("sync", SyncBody(hen_.request++, fields)).Ok());
    EXPECT_EQ(hen_.Stored().base.battlesLeft, STARTBATTLES);
    EXPECT_EQ(hen_.Stored().timers.battlesReset, clock_ + 3600);

    const auto fight = [&](int i) {
        if (!hen_.Send("requestfight", "0Rotgut1").Ok()) return false;
        const std::string video = Video("Henny", "Rotgut1", false) + std::to_string(i);
        return hen_.Send("sharebattle", Report(Rules::FIGHT_PLAIN, "Rotgut1", 1, false, 1, 1, video)).Ok();
    };
    for (int i = 0; i < STARTBATTLES; ++i) ASSERT_TRUE(fight(i)) << i;
    EXPECT_FALSE(fight(STARTBATTLES)) << "the offer's battles are used";
    clock_ += 3600;
    for (int i = 0; i < STARTBATTLES; ++i) EXPECT_TRUE(fight(10 + i)) << "the day's refill, on time: " << i;
    EXPECT_EQ(hen_.Stored().timers.battlesReset, clock_ + DAY);
}

TEST_F(BattleTest, FightsAndDeletionsDropOnlyTheWaitingVideo) {
    Player fox = NewPlayer();
    fox.Name("Foxy");
    const std::string video = Video("Henny", "Foxy", false);
    const auto attack = [&](int moneyMult) {
        EXPECT_TRUE(hen_.Send("requestfight", "0Foxy").Ok());
        return hen_.Send("sharebattle",
                         Report(Rules::FIGHT_PLAIN, "Foxy", 1, false, static_cast<float>(moneyMult), 1, video));
    };
    ASSERT_TRUE(attack(1).Ok());
    EXPECT_EQ(fox.Stored().video, video);
    const int64_t money = fox.Stored().base.money;
    const std::string data = Basic(fox.id);
    ASSERT_TRUE(Post("deletebattle", &data).Ok());
    EXPECT_TRUE(fox.Stored().video.empty());
    EXPECT_EQ(fox.Stored().base.money, money);

    ASSERT_TRUE(attack(2).Ok());
    ASSERT_TRUE(fox.Send("requestfight", "0Henny").Ok());
    EXPECT_TRUE(fox.Stored().video.empty());
    for (const char* bad : {"0%4%1%1%1%0%Fox", "7%4%1%1%1%0%Foxy1%v", "0%4%1%1%1%0%Foxy9%v"}) {
        EXPECT_EQ(hen_.Send("sharebattle", bad).data, "invalid") << bad;
    }
}

}  // namespace
}  // namespace Backend
