#include <fstream>
#include <sstream>

#include "BackendFixture.h"
#include "backend/Store.h"
#include "rules/BasePrices.h"
#include "rules/BattleRules.h"
#include "rules/Encode.h"
#include "rules/Offers.h"
#include "rules/PriceTable.h"
#include "rules/SaveRecord.h"
#include "rules/Text.h"

namespace Backend {
namespace {

class EconomyTest : public BackendTest {
  protected:
    void SetUp() override {
        StartServer();
        std::ifstream file(PRICE_FILE);
        std::ostringstream text;
        text << file.rdbuf();
        prices_ = *Rules::ParsePriceTable(Rules::PriceTextFromToml(text.str()));
        player_ = NewPlayer();
    }

    Rules::PriceTable prices_;
    Player player_;
};

TEST_F(EconomyTest, SpendsArePricedAndAppliedOnce) {
    const int64_t gun = Rules::ObjectCost(prices_.objects[MACHINEGUN], 1);
    const Answer bought = player_.Spend("spendmoney", "6/0/3.5/-2");
    ASSERT_TRUE(bought.Ok()) << bought.data;
    EXPECT_EQ(bought.data, std::to_string(200 - gun) + "^6");

    // The same try again, as after a lost reply: the same answer, and nothing bought twice.
    --player_.request;
    EXPECT_EQ(player_.Spend("spendmoney", "6/0/3.5/-2").data, bought.data);
    const Account after = player_.Stored();
    ASSERT_EQ(after.base.objects[MACHINEGUN].size(), 2u);
    EXPECT_EQ(after.base.objects[MACHINEGUN][1].position, (Rules::GroundPoint{3.5f, -2.0f}));
    EXPECT_EQ(after.base.money, 200 - gun);

    // A different request under the same counter is a new one.
    --player_.request;
    const int64_t wall = Rules::WallCost(prices_, 0);
    EXPECT_EQ(player_.Spend("spendmoney", "4/").data, std::to_string(200 - gun - wall) + "^4");
    EXPECT_EQ(player_.Spend("spendmoney", "4/").data, "cant afford") << "the next level is beyond what is left";
    EXPECT_EQ(player_.Stored().base.wallLevel, 1);
}

TEST_F(EconomyTest, BadSpendsAreRefusedAndChangeNothing) {
    const std::string before = Snapshot();
    const char* bad[] = {"6/0/999/0", "6/12/1/1", "6/10/22", "5/0/1", "5/9/0",
                         "0/",        "0/01nn",   "9/",      "6/0/1", "x/6/0/1/1"};
    for (const char* rest : bad) {
        const Answer answer = player_.Spend("spendmoney", rest);
        EXPECT_EQ(answer.status, "ERROR") << rest;
    }
    for (const char* rest : {"10", "-1", "", "2"}) EXPECT_EQ(player_.Spend("spendgems", rest).status, "ERROR") << rest;
    for (const char* rest : {"13", "0/"}) EXPECT_EQ(player_.Spend("spendmana", rest).status, "ERROR") << rest;
    for (const char* rest : {"1/0/1", "2/", "9/", "0/999", "1/7/1"}) {
        EXPECT_EQ(player_.Spend("startroutine", rest).status, "ERROR") << rest;
    }
    EXPECT_EQ(Snapshot(), before);
}

// A raise that the hall would not offer is forged: past the skill's top level, or before the base's difficulty has
// reached the level's requirement.
TEST_F(EconomyTest, SkillRaisesStopAtTheTopAndWaitForTheDifficulty) {
    struct Case {
        int skill;
        int level;
        int difficulty;
        bool raised;
    };
    const Case cases[] = {
        {SKILL_JUMP, 0, 6, false},          // learning it asks for difficulty 7
        {SKILL_JUMP, 0, 7, true},           //
        {SKILL_WALLDAMAGE, 15, 99, false},  // its top level, though the price table goes one further
        {SKILL_WALLDAMAGE, 14, 49, false},  //
        {SKILL_WALLDAMAGE, 14, 50, true},   //
        {SKILL_ZOMBIES, 6, 99, false},      // an attack skill's top
    };
    for (const Case& c : cases) {
        {
            Store store(folder_ / "store");
            Account account = player_.Stored();
            account.base.mana = 1'000'000'000;
            account.base.difficulty = c.difficulty;
            account.base.upgradingSkill = NONE;
            account.base.skillLevels[static_cast<size_t>(c.skill)] = c.level;
            SaveAccount(store, account);
        }
        const std::string before = Snapshot();
        const Answer answer = player_.Spend("spendmana", std::to_string(c.skill));
        const Account after = player_.Stored();
        if (c.raised) {
            EXPECT_TRUE(answer.Ok()) << c.skill << " from " << c.level << ": " << answer.data;
            EXPECT_TRUE(after.base.upgradingSkill == c.skill || after.base.skillLevels[c.skill] == c.level + 1);
        } else {
            EXPECT_EQ(answer.data, "invalid") << c.skill << " from " << c.level;
            EXPECT_EQ(Snapshot(), before) << c.skill << " from " << c.level;
        }
    }
}

TEST_F(EconomyTest, SyncsCreditWhatWasEarnedOnceEvenWhenRepeated) {
    struct Step {
        int request;
        int minted;
        int64_t credited;
        const char* why;
    };
    const Step steps[] = {
        {0, 100, 100, "the first sync of the session"},
        {0, 100, 0, "the same sync again, its reply lost"},
        {0, 150, 50, "a repeat that carries more: only the rise"},
        {1, 30, 30, "the last one was acknowledged: all of it"},
        {0, 500, 0, "an older sync arriving late"},
    };
    int64_t money = player_.Stored().base.money;
    for (const Step& step : steps) {
        SyncFields fields;
        fields.minted = step.minted;
        const Answer answer = player_.Send("sync", SyncBody(step.request, fields));
        ASSERT_TRUE(answer.Ok()) << step.why << ": " << answer.data;
        EXPECT_EQ(answer.data, "%%%%");
        money += step.credited;
        EXPECT_EQ(player_.Stored().base.money, money) << step.why;
    }

    // A spend between a sync whose reply was lost and its repeat: the repeat still credits only its rise.
    player_.request = 1;
    ASSERT_TRUE(player_.Spend("startroutine", "3/Cluck ☃ loudly^%&*").Ok());
    SyncFields fields;
    fields.minted = 40;
    ASSERT_TRUE(player_.Send("sync", SyncBody(2, fields)).Ok());
    EXPECT_EQ(player_.Stored().base.money, money + 10);
    EXPECT_EQ(player_.Stored().base.motto, "Cluck ☃ loudly");
}

TEST_F(EconomyTest, ASyncCreditsEveryCounterAndStoresTheSave) {
    SyncFields fields;
    fields.difficulty = 3;
    fields.kills = 12;
    // Presents: opened, levels, money, n, mana, n, gems, n, energy, n, four speed-ups, potions, eggs.
    fields.presents = "5|9|100|1|20|1|3|1|7|1|2|0|0|1|1|0";
    // Quests: completed, money, gems, energy, six speed-ups.
    fields.quests = "2|50|4|9|0|1|0|0|0|1";
    fields.brewed = 6;
    fields.gold = 25;
    fields.chests = 3;
    fields.chicken = "1.5/-2";
    fields.turretChanges = "0,0!-4/6";
    Rules::SaveRecord save;
    save.objective = 999;
    save.rewards.push_back({2, 1, "a gifter ☃ with ^ and / inside", NONE});
    fields.save = Rules::FormatSaveRecord(save);
    const Account before = player_.Stored();
    const Answer synced = player_.Send("sync", SyncBody(0, fields));
    ASSERT_TRUE(synced.Ok()) << synced.data;
    const Account after = player_.Stored();
    EXPECT_EQ(after.base.money, before.base.money + 100 + 50 + 25);
    EXPECT_EQ(after.base.mana, before.base.mana + 20 + 6);
    EXPECT_EQ(after.base.gems, before.base.gems + 3 + 4);
    EXPECT_EQ(after.base.speedUps, (std::array<int, 7>{2, 1, 0, 1, 0, 1, 0}));
    EXPECT_EQ(after.base.revivalPotions, 1);
    EXPECT_EQ(after.base.difficulty, 3);
    EXPECT_EQ(after.base.zombiesKilled, 12);
    EXPECT_EQ(after.base.chickenPos, (Rules::GroundPoint{1.5f, -2.0f}));
    EXPECT_EQ(after.base.objects[MACHINEGUN][0].position, (Rules::GroundPoint{-4.0f, 6.0f}));
    EXPECT_EQ(after.lastSave, clock_.load());

    clock_ += 500;
    const Answer load = player_.Load();
    ASSERT_TRUE(load.Ok());
    const std::string rest = load.data.substr(load.data.find('*') + 1);
    EXPECT_EQ(Encode::Decrypt(rest), fields.save) << "the save comes back whole, after the first star";
    const std::vector<std::string> account =
        Rules::Split(Rules::Split(load.data.substr(0, load.data.find('*')), '&')[5], '%');
    EXPECT_EQ(account[4], FormatDate(clock_ - 500)) << "the last save";
    EXPECT_EQ(account[5], FormatDate(clock_)) << "and now";

    for (const char* bad : {"0/1^", "x/1^0^0^0^^^^^^0^0^0^0^^5/abcd", "0/1^0^-5^0^^^^^^0^0^0^0^^"}) {
        EXPECT_EQ(player_.Send("sync", bad).data, "invalid") << bad;
    }
}

TEST_F(EconomyTest, StatedCountsThatWouldPassTheRecordsRangeAreRefused) {
    // Each sync states a billion, the most that one may; the third would take the stock past what a record holds.
    SyncFields speedUps;
    speedUps.presents = "0|0|0|0|0|0|0|0|0|0|1000000000|0|0|0|0|0";
    for (int request = 0; request < 2; ++request) ASSERT_TRUE(player_.Send("sync", SyncBody(request, speedUps)).Ok());
    const std::string before = Snapshot();
    const Answer third = player_.Send("sync", SyncBody(2, speedUps));
    EXPECT_EQ(third.status, "ERROR");
    EXPECT_NE(third.data, "bad data") << "the session is sound";
    EXPECT_EQ(Snapshot(), before) << "refused whole";
    EXPECT_EQ(player_.Stored().base.speedUps[0], 2'000'000'000);
    EXPECT_TRUE(player_.Send("sync", SyncBody(2, {})).Ok()) << "and the account goes on answering";
    EXPECT_TRUE(player_.Load().Ok());

    // An egg for each friend: a billion eggs to three friends is more than the gift total holds.
    player_.Name("Henny");
    for (const char* name : {"Foxy", "Gander", "Drake"}) {
        Player other = NewPlayer();
        other.Name(name);
        ASSERT_TRUE(player_.Send("friend", std::string("2") + name).Ok());
        ASSERT_TRUE(other.Send("friend", "1Henny").Ok());
    }
    SyncFields eggs;
    eggs.presents = "0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|1000000000";
    const std::string friends = Snapshot();
    EXPECT_EQ(player_.Send("sync", SyncBody(0, eggs)).status, "ERROR");
    EXPECT_EQ(Snapshot(), friends);
    eggs.presents = "0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|700000000";
    ASSERT_TRUE(player_.Send("sync", SyncBody(0, eggs)).Ok());
    EXPECT_EQ(player_.Stored().base.totalGifts, 2'100'000'000);
    EXPECT_TRUE(player_.Send("sync", SyncBody(1, {})).Ok());

    // Slots bought as offers stop at the hall's last, however many a save says were bought, and however often.
    player_.Rewrite([](Account& account) { account.base.objects[ARENA] = {{0, {20.0f, 20.0f}}}; });
    for (int request = 2; request < 8; ++request) {
        SyncFields offers;
        std::vector<int> bought(Rules::SKILLMASTER + 1, 0);
        bought[Rules::SKILLMASTER] = 20 * (request - 1);
        offers.save = SaveText(999, bought);
        ASSERT_TRUE(player_.Send("sync", SyncBody(request, offers)).Ok()) << request;
        clock_ += Rules::OFFERAGAIN;
    }
    EXPECT_EQ(player_.Stored().base.skillLevels[SKILL_EXTRASLOT], Rules::GetSkillInfo(SKILL_EXTRASLOT).TopLevel());
}

TEST_F(EconomyTest, TimersRunOnTheServersClock) {
    // Research: started, hurried with gems, and counted when the next one starts.
    ASSERT_TRUE(player_.Spend("startroutine", "0/0").Ok());
    EXPECT_EQ(*player_.Stored().timers.researchReady, clock_ + 30);
    const Answer hurried = player_.Spend("spendgems", "2");
    ASSERT_TRUE(hurried.Ok());
    EXPECT_EQ(hurried.data, "149^2") << "30 seconds at 60 a gem is one gem";
    EXPECT_EQ(player_.Stored().base.maxOwned[SAM], 0) << "not counted until the next research starts";
    ASSERT_TRUE(player_.Spend("startroutine", "0/1").Ok());
    EXPECT_EQ(player_.Stored().base.maxOwned[SAM], 1);
    EXPECT_EQ(player_.Stored().base.researchDone, std::vector<int>{0});
    EXPECT_EQ(player_.Spend("startroutine", "0/0").status, "ERROR") << "a row is researched once";

    // Speed-ups move the research back.
    SyncFields fields;
    fields.presents = "1|1|0|0|0|0|0|0|0|0|1|0|0|0|0|0";
    ASSERT_TRUE(player_.Send("sync", SyncBody(player_.request++, fields)).Ok());
    const int64_t ready = *player_.Stored().timers.researchReady;
    ASSERT_TRUE(player_.Spend("startroutine", "1/0/1").Ok());
    EXPECT_EQ(*player_.Stored().timers.researchReady, ready - 15 * 60);
    EXPECT_EQ(player_.Spend("startroutine", "1/0/1").data, "cant afford") << "none left";

    // A skill of a price of 25 or more takes time, and is done once the clock passes it.
    Account account = player_.Stored();
    const int cost = Rules::SkillCost(SKILL_ZOMBIES, 0, prices_.skillCosts[SKILL_ZOMBIES]);
    const Answer learned = player_.Spend("spendmana", "0");
    ASSERT_TRUE(learned.Ok()) << learned.data;
    EXPECT_EQ(learned.data, std::to_string(account.base.mana - cost) + "^0");
    ASSERT_TRUE(player_.Spend("spendmana", "1").status == "ERROR" || Rules::LearningTime(cost) == 0)
        << "one skill at a time";
    clock_ += Rules::LearningTime(cost);
    // Finishing it with gems just as the clock did is no refusal, and costs nothing: the game asked for what is done.
    const int64_t gems = player_.Stored().base.gems;
    EXPECT_EQ(player_.Spend("spendgems", "1").data, std::to_string(gems) + "^1");
    EXPECT_EQ(player_.Stored().base.skillLevels[SKILL_ZOMBIES], 1);

    // The daily battles come back by themselves.
    clock_ += DAY;
    ASSERT_TRUE(player_.Send("setacceptingflag", "1").Ok());
    EXPECT_EQ(player_.Stored().base.battlesLeft, STARTBATTLES);
    EXPECT_EQ(player_.Stored().timers.battlesReset, clock_ + DAY);
}

TEST_F(EconomyTest, OffersAreCreditedFromTheSavesCounts) {
    const Account before = player_.Stored();
    SyncFields fields;
    // Row 0 bought once, row 6 (the battles) once, row 11 (gold and a day's speed-up) once.
    fields.save = SaveText(999, {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0});
    ASSERT_TRUE(player_.Send("sync", SyncBody(0, fields)).Ok());
    const Account after = player_.Stored();
    EXPECT_EQ(after.base.gems,
              before.base.gems + prices_.offers[0].gems + prices_.offers[6].gems + prices_.offers[11].gems);
    EXPECT_EQ(after.base.money, before.base.money + prices_.offers[6].gold + prices_.offers[11].gold);
    EXPECT_EQ(after.base.speedUps[6], 1);
    EXPECT_EQ(after.timers.titleFight, clock_.load());

    // The same counts again credit nothing; one more of row 0, once it is on show again, credits it once.
    ASSERT_TRUE(player_.Send("sync", SyncBody(1, fields)).Ok());
    EXPECT_EQ(player_.Stored().base.gems, after.base.gems);
    clock_ += Rules::OFFERAGAIN;
    fields.save = SaveText(999, {2, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0});
    ASSERT_TRUE(player_.Send("sync", SyncBody(2, fields)).Ok());
    EXPECT_EQ(player_.Stored().base.gems, after.base.gems + prices_.offers[0].gems);
}

// The game takes an offer once while it is on show, and shows it again only late in its next cycle, or at once after a
// long absence: a save whose counts rise faster than that gets no more.
TEST_F(EconomyTest, EachOfferIsGrantedAtMostAsOftenAsTheGameCouldTakeIt) {
    const auto battlesUsed = [&] {
        player_.Rewrite([&](Account& account) {
            account.base.battlesLeft = 0;
            account.timers.titleFight = clock_ + Rules::TITLEFIGHTWAIT;
        });
    };
    const auto sync = [&](int bought) {
        SyncFields fields;
        std::vector<int> offers(Rules::NUMOFFERS, 0);
        offers[Rules::OFFER_BATTLES] = bought;
        fields.save = SaveText(999, offers);
        EXPECT_TRUE(player_.Send("sync", SyncBody(player_.request++, fields)).Ok()) << bought;
    };
    // The game plays on, and syncs every few minutes.
    const auto playOn = [&](int64_t seconds, int bought) {
        for (; seconds > 0; seconds -= 600) {
            clock_ += std::min<int64_t>(seconds, 600);
            sync(bought);
        }
    };
    const auto takeBattles = [&](int bought) {
        sync(bought);
        const bool granted = player_.Stored().base.battlesLeft == STARTBATTLES;
        EXPECT_EQ(granted, player_.Send("requestfight", "1Rotgut2").Ok()) << "the title fight goes with the battles";
        battlesUsed();
        return granted;
    };
    battlesUsed();
    const int64_t money = player_.Stored().base.money;
    // Six syncs in a second, each one more than the last, then one that says six more at once.
    int granted = 0;
    for (int bought = 1; bought <= 7; ++bought) granted += takeBattles(bought == 7 ? 12 : bought) ? 1 : 0;
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(player_.Stored().base.money, money + prices_.offers[Rules::OFFER_BATTLES].gold);

    // On show again late in the next cycle.
    playOn(Rules::OFFERAGAIN - 1, 12);
    EXPECT_FALSE(takeBattles(13));
    clock_ += 1;
    EXPECT_TRUE(takeBattles(14));
    // After a longer silence than two hours the game may have started its cycle afresh: it loaded after as long
    // away, or came back from as long a look at a friend's base. A shorter silence starts nothing.
    clock_ += Rules::OFFERRESTART + 1;
    ASSERT_TRUE(player_.Load().Ok());
    EXPECT_TRUE(takeBattles(15));
    clock_ += Rules::OFFERRESTART + 1;
    EXPECT_TRUE(takeBattles(16)) << "with no load between";
    playOn(Rules::OFFERAGAIN - Rules::OFFERRESTART - 1, 16);
    ASSERT_TRUE(player_.Load().Ok());
    EXPECT_FALSE(takeBattles(17));
}

TEST_F(EconomyTest, ALoadBeforeTheTutorialsSavePointStartsTheBaseAgain) {
    ASSERT_TRUE(player_.Spend("spendmoney", "6/0/3.5/-2").Ok());
    SyncFields fields;
    fields.save = SaveText(12);
    ASSERT_TRUE(player_.Send("sync", SyncBody(player_.request, fields)).Ok());
    ASSERT_TRUE(player_.Load().Ok());
    EXPECT_EQ(player_.Stored().base.objects[MACHINEGUN].size(), 1u) << "the intro runs again from the start";
    EXPECT_EQ(player_.Stored().base.money, 200);

    ASSERT_TRUE(player_.Spend("spendmoney", "6/0/3.5/-2").Ok());
    fields.save = SaveText(13);
    ASSERT_TRUE(player_.Send("sync", SyncBody(player_.request, fields)).Ok());
    ASSERT_TRUE(player_.Load().Ok());
    EXPECT_EQ(player_.Stored().base.objects[MACHINEGUN].size(), 2u) << "past the save point the base stays";
}

// A save damaged in the store says nothing of the tutorial: the game warns of it, and the base must still be there
// for whoever mends the save.
TEST_F(EconomyTest, ALoadOfADamagedSaveLeavesTheBaseAsItWas) {
    ASSERT_TRUE(player_.Spend("spendmoney", "6/0/3.5/-2").Ok());
    ASSERT_TRUE(player_.Send("sync", SyncBody(player_.request, SyncFields{})).Ok());
    const std::string whole = SaveText(999);
    std::string noStep = whole;
    noStep.replace(noStep.find("/999/"), 5, "/abc/");
    const std::string damaged[] = {
        Encode::Encrypt(whole.substr(0, 20)),  // cut short
        Encode::Encrypt(noStep),               // one field replaced
        "not a save at all",                   // does not unscramble
    };
    for (const std::string& save : damaged) {
        SCOPED_TRACE(save);
        player_.Rewrite([&](Account& account) { account.save = save; });
        const Account before = player_.Stored();
        ASSERT_TRUE(player_.Load().Ok());
        const Account after = player_.Stored();
        EXPECT_EQ(after.base.objects[MACHINEGUN].size(), 2u);
        EXPECT_EQ(after.base.money, before.base.money);
        EXPECT_EQ(after.save, save);
    }
}

TEST_F(EconomyTest, DailyRewardsArePaidOnlyWhenDue) {
    const Account before = player_.Stored();
    ASSERT_TRUE(player_.Spend("startroutine", "4/").Ok()) << "the first day too";
    EXPECT_EQ(player_.Stored().base.money, before.base.money + 1000);
    EXPECT_EQ(player_.Spend("startroutine", "4/").status, "ERROR");
    clock_ += DAY;
    EXPECT_TRUE(player_.Spend("startroutine", "4/").Ok());
    EXPECT_EQ(player_.Stored().base.flyingStart, 2);

    ASSERT_TRUE(player_.Spend("startroutine", "5/").Ok());
    ASSERT_TRUE(player_.Spend("startroutine", "5/").Ok());
    EXPECT_EQ(player_.Stored().base.gems, before.base.gems + 50 + 50 + 100) << "the rating is paid once";
}

}  // namespace
}  // namespace Backend
