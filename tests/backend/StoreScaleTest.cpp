// What keeps a request's cost the same however many players the store holds: every statement that the frequent
// requests run finds its rows through an index, never by reading a whole table, and takes no more steps when the store
// grows. Search and the opponent lists still give what they gave when they read every player.
#include <algorithm>
#include <map>
#include <mutex>
#include <set>

#include "BackendFixture.h"
#include "backend/Call.h"
#include "backend/Store.h"
#include "rules/Text.h"

namespace Backend {
namespace {

class StoreScaleTest : public BackendTest {
  protected:
    void SetUp() override {
        ServerSettings settings = MakeSettings();
        settings.statementWatcher = [this](std::string_view sql, int64_t steps) {
            const std::lock_guard lock(ranLock_);
            ran_[std::string(sql)] += steps;
        };
        StartServer(settings);
    }

    /// The statements that one request ran, with the steps that each took.
    std::map<std::string, int64_t> Ran(const std::function<void()>& request) {
        {
            const std::lock_guard lock(ranLock_);
            ran_.clear();
        }
        request();
        const std::lock_guard lock(ranLock_);
        return ran_;
    }

    /// Every step of the statement's plan that reads a table or an index whole, or a range of one that it must read
    /// to its end before the first row comes out, since the rows are sorted afterwards.
    std::vector<std::string> Scans(const std::string& sql) const {
        Store store(folder_ / "store");
        Statement plan = store.Prepare("EXPLAIN QUERY PLAN " + sql);
        std::vector<std::string> scans;
        std::vector<std::string> ranges;
        bool sorted = false;
        while (plan.Step()) {
            const std::string step = plan.Text(3);
            if (step.starts_with("SCAN ") && step != "SCAN CONSTANT ROW") scans.push_back(step);
            if (step.starts_with("SEARCH ") && step.find('=') == std::string::npos) ranges.push_back(step);
            sorted = sorted || step.starts_with("USE TEMP B-TREE");
        }
        if (sorted) scans.insert(scans.end(), ranges.begin(), ranges.end());
        return scans;
    }

    /// A player with a friend who sends eggs, invitations both ways, a declined one, messages waiting and rivals of
    /// the same rank with a base: every part of a load, a sync, a search and an opponent list has rows to find.
    void MeetThePlayers() {
        hen_ = NewPlayer();
        hen_.Name("Henny");
        Player fox = NewPlayer();
        fox.Name("Foxy");
        Player owl = NewPlayer();
        owl.Name("Owl");
        Player cat = NewPlayer();
        cat.Name("Cat");
        ASSERT_TRUE(hen_.Send("friend", "2Foxy").Ok());
        ASSERT_TRUE(fox.Send("friend", "1Henny").Ok());
        ASSERT_TRUE(owl.Send("friend", "2Henny").Ok());
        ASSERT_TRUE(hen_.Send("friend", "2Cat").Ok());
        ASSERT_TRUE(cat.Send("friend", "0Henny").Ok());
        ASSERT_TRUE(fox.Send("message", "5%Henny hello").Ok());
        for (Player* player : {&hen_, &fox, &owl}) ASSERT_TRUE(player->Send("sync", SyncBody(0, Egg())).Ok());
    }

    static SyncFields Egg() {
        SyncFields egg;
        egg.presents = "1|1|0|0|0|0|0|0|0|0|0|0|0|0|0|1";
        return egg;
    }

    /// The frequent requests, each with what it ran.
    std::map<std::string, std::map<std::string, int64_t>> RunTheRequests() {
        const std::vector<std::pair<std::string, std::function<void()>>> requests{
            {"load", [&] { ASSERT_TRUE(hen_.Load().Ok()); }},
            {"sync", [&] { ASSERT_TRUE(hen_.Send("sync", SyncBody(0, Egg())).Ok()); }},
            {"search", [&] { ASSERT_TRUE(hen_.Send("search", "10%1%3%OwlFoxy").Ok()); }},
            {"randomdata", [&] { ASSERT_TRUE(hen_.Send("randomdata", "1%4%2%1").Ok()); }},
        };
        std::map<std::string, std::map<std::string, int64_t>> ran;
        for (const auto& [name, request] : requests) ran[name] = Ran(request);
        return ran;
    }

    /// More players, as the server's own would be: named, of the first three ranks, with a base, friends and
    /// invitations among themselves.
    void AddPlayers(int count) {
        Store store(folder_ / "store");
        Transaction transaction(store);
        const std::string first = RandomText(10);
        for (int i = 0; i < count; ++i) {
            Account account = NewAccount(RandomText(10), clock_, false);
            account.name = "Filler" + std::to_string(filled_ + i);
            account.rank = 1 + i % 3;
            account.save = "saved";
            InsertAccount(store, account, clock_);
            const std::string other = i % 2 == 0 ? first : account.id;
            store.Prepare("INSERT OR IGNORE INTO links (owner, other, state) VALUES (?, ?, ?)")
                .Bind(account.id)
                .Bind(other)
                .Bind(1 + i % 3)
                .Run();
        }
        transaction.Commit();
        filled_ += count;
    }

    /// The names of an opponent list's entries, each with the "%" that ends it; every entry must be of the rank.
    static std::vector<std::string> OpponentNames(std::string_view list, int rank) {
        const std::string head = std::to_string(rank) + "%";
        std::vector<std::string> names;
        while (!list.empty()) {
            EXPECT_TRUE(list.starts_with(head)) << list.substr(0, 40);
            if (!list.starts_with(head)) break;
            list.remove_prefix(head.size());
            const std::string name(list.substr(0, list.find('%') + 1));
            names.push_back(name);
            list.remove_prefix(name.size());
            const size_t slash = list.find('/');
            list.remove_prefix(slash + 1 + static_cast<size_t>(std::stoi(std::string(list.substr(0, slash)))));
        }
        return names;
    }

    std::mutex ranLock_;
    std::map<std::string, int64_t> ran_;
    Player hen_;
    int filled_ = 0;
};

TEST_F(StoreScaleTest, TheFrequentRequestsReadNoTableWhole) {
    MeetThePlayers();
    for (const auto& [name, ran] : RunTheRequests()) {
        EXPECT_GE(ran.size(), 4u) << name << ": the store was not watched";
        for (const auto& [sql, steps] : ran) {
            EXPECT_EQ(Rules::Join(Scans(sql), ';'), "") << name << " runs " << sql;
        }
    }
}

TEST_F(StoreScaleTest, TheFrequentRequestsCostNoMoreInALargerStore) {
    MeetThePlayers();
    const auto steps = [&] {
        std::map<std::string, int64_t> total;
        for (const auto& [name, ran] : RunTheRequests()) {
            for (const auto& [sql, taken] : ran) total[name] += taken;
        }
        return total;
    };
    AddPlayers(400);
    const std::map<std::string, int64_t> small = steps();
    AddPlayers(1600);
    const std::map<std::string, int64_t> large = steps();
    for (const auto& [name, taken] : small) {
        EXPECT_LE(large.at(name), taken + taken / 4 + 100)
            << name << " takes " << taken << " steps, then " << large.at(name) << " in a store five times as large";
    }
}

TEST_F(StoreScaleTest, SuggestionsAreTheNearestRanksFirstThenByName) {
    // Players of several ranks, named in both cases so that names compare without regard to it.
    const std::vector<std::pair<std::string, int>> others{{"ant", 1}, {"Bee", 1}, {"cow", 2}, {"Dog", 3},  {"eel", 3},
                                                          {"Fox", 3}, {"gnu", 5}, {"Hog", 7}, {"ibis", 7}, {"Jay", 9}};
    for (const auto& [name, rank] : others) {
        Player player = NewPlayer();
        player.Name(name);
        player.Rewrite([rank](Account& account) { account.rank = rank; });
    }
    Player hen = NewPlayer();
    hen.Name("Henny");
    // What the suggestions must be: every other named player, nearest the rank first, then by name.
    const auto expected = [&](int count, const std::vector<std::string>& passedOver) {
        Store store(folder_ / "store");
        Statement query = store.Prepare(
            "SELECT rank, name, name_key FROM accounts WHERE name_key IS NOT NULL AND id != ? "
            "ORDER BY ABS(rank - ?), name_key");
        query.Bind(hen.id).Bind(hen.Stored().rank);
        std::vector<std::string> shown;
        while (static_cast<int>(shown.size()) < count && query.Step()) {
            if (std::ranges::find(passedOver, query.Text(2)) != passedOver.end()) continue;
            shown.push_back(query.Text(0) + "!" + query.Text(1));
        }
        return Rules::Join(shown, '&');
    };
    for (const int rank : {1, 3, 4, 6, 9, 12}) {
        hen.Rewrite([rank](Account& account) { account.rank = rank; });
        for (const int count : {1, 3, 10, 20}) {
            EXPECT_EQ(hen.Send("search", std::to_string(count) + "%1%3%zzz").data, "#" + expected(count, {}))
                << "rank " << rank << ", " << count;
            // The searched name comes first on its own; the names listed already are left out.
            EXPECT_EQ(hen.Send("search", std::to_string(count) + "%1%3%EELdog&hog").data,
                      "3#" + expected(count, {"eel", "dog", "hog"}))
                << "rank " << rank << ", " << count;
        }
    }
}

TEST_F(StoreScaleTest, OpponentsOfARankAreAllDrawnInAFreshOrder) {
    Player hen = NewPlayer();
    hen.Name("Henny");
    std::set<std::string> rivals;
    for (const std::string name : {"Ant", "Bee", "Cow"}) {
        Player player = NewPlayer();
        player.Name(name);
        ASSERT_TRUE(player.Send("sync", SyncBody(0, {})).Ok());
        player.Rewrite([](Account& account) { account.rank = 3; });
        rivals.insert(name + "%");
    }
    // A player of the rank without a base yet is never offered.
    Player newcomer = NewPlayer();
    newcomer.Name("Newcomer");
    newcomer.Rewrite([](Account& account) { account.rank = 3; });
    std::set<std::string> firsts;
    for (int draw = 0; draw < 60; ++draw) {
        const Answer answer = hen.Send("randomdata", "3%5");
        ASSERT_TRUE(answer.Ok()) << answer.data;
        // Each real player once, then the rank's stock.
        const std::vector<std::string> names = OpponentNames(answer.data, 3);
        ASSERT_EQ(names.size(), 5u) << answer.data.substr(0, 80);
        EXPECT_EQ(std::set<std::string>(names.begin(), names.begin() + 3), rivals);
        EXPECT_EQ(names[3], "Rotgut3%");
        firsts.insert(names.front());
    }
    EXPECT_EQ(firsts, rivals) << "each comes first now and then";
}

TEST_F(StoreScaleTest, EveryPlayerOfACrowdedRankIsOfferedAboutAsOftenAsAnother) {
    // Far more players of the rank than one draw looks at.
    constexpr int RIVALS = 80;
    {
        Store store(folder_ / "store");
        Transaction transaction(store);
        for (int i = 0; i < RIVALS; ++i) {
            Account account = NewAccount(RandomText(10), clock_, false);
            account.name = "Rival" + std::to_string(i);
            account.rank = 3;
            account.save = "saved";
            InsertAccount(store, account, clock_);
        }
        transaction.Commit();
    }
    Player hen = NewPlayer();
    hen.Name("Henny");
    constexpr int LISTS = 400;
    constexpr int ASKED = 10;
    std::map<std::string, int> offered;
    for (int list = 0; list < LISTS; ++list) {
        const Answer answer = hen.Send("randomdata", "3%" + std::to_string(ASKED));
        ASSERT_TRUE(answer.Ok()) << answer.data;
        const std::vector<std::string> names = OpponentNames(answer.data, 3);
        ASSERT_EQ(names.size(), static_cast<size_t>(ASKED));
        ASSERT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size()) << "one list, one each";
        for (const std::string& name : names) ++offered[name];
    }
    // Fifty times each on average: a draw that favoured some would leave others out or offer some far more often.
    EXPECT_EQ(offered.size(), static_cast<size_t>(RIVALS));
    for (const auto& [name, times] : offered) {
        EXPECT_LE(times, 3 * LISTS * ASKED / RIVALS) << name;
    }
}

}  // namespace
}  // namespace Backend
