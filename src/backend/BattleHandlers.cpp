// Opponents, names, and the outcome of battles between players.
#include <fmt/format.h>

#include <algorithm>
#include <random>
#include <set>
#include <utility>

#include "backend/Ledger.h"
#include "rules/BattleRules.h"
#include "rules/BattleVideo.h"
#include "rules/Cipher.h"
#include "rules/Numbers.h"
#include "rules/Text.h"

namespace Backend {
namespace {

constexpr int MAXNAME = 12;  // UTF-16 units
constexpr int64_t RENAMEPRICE = 500;
constexpr int64_t MAXASKED = 40;            // opponents in one list
constexpr int64_t CHALLENGETIME = 3 * DAY;  // how long a player who lost the rank may take revenge
constexpr int MAXVIDEO = 400'000;           // UTF-16 units
constexpr std::string_view NAMEFORBIDDEN = "^%&*#!/|,:;\\\"<>";

enum BattleKind : int { BATTLE_PLAIN, BATTLE_TITLE, BATTLE_REVENGE };

/// A battle that the server will not count: not the caller's, or not the fight that was granted.
constexpr std::string_view REFUSED = "battle refused";

bool IsLegalName(std::string_view name) {
    const int units = Rules::Utf16Length(name);
    if (units < 1 || units > MAXNAME || name.front() == ' ' || name.back() == ' ') return false;
    for (const char c : name) {
        if (static_cast<unsigned char>(c) < ' ' || c == 0x7F || NAMEFORBIDDEN.find(c) != std::string_view::npos) {
            return false;
        }
    }
    return Rules::ToUtf8(Rules::ToUtf16(name)) == name;  // no broken UTF-8
}

bool IsPracticeName(std::string_view name) {
    return name == Rules::DUMMYREJECT ||
           (name.starts_with(Rules::REJECTNAME) && name.size() <= Rules::REJECTNAME.size() + 1);
}

/// "rank%name%length/base", the base as an attacker reads it.
std::string OpponentEntry(const Account& opponent, int64_t now) {
    const std::string base = RenderRecord(opponent, now, Rules::ATTACKING);
    return fmt::format("{}%{}%{}/{}", opponent.rank, opponent.name, Rules::Utf16Length(base), base);
}

/// A real player by name or a stock opponent; never the caller.
std::optional<Account> Opponent(Call& call, std::string_view name) {
    std::optional<Account> other = LoadAccountByName(call.store, name);
    if (other && other->id == call.account->id) return std::nullopt;
    if (other) {
        Settle(*other, call.now);
        return other;
    }
    return StockOpponent(name);
}

/// Opponents are drawn from this many players of the rank that follow a random place in the order of identifiers.
constexpr size_t DRAWWINDOW = 32;
constexpr size_t IDLENGTH = 10;  // as a new account's

void ReadIds(Statement& query, const std::set<std::string>& used, std::vector<std::string>& into) {
    while (into.size() < DRAWWINDOW && query.Step()) {
        std::string id = query.Text(0);
        if (!used.contains(id)) into.push_back(std::move(id));
    }
}

/// A player of the rank with a name and a base, none of `used`, drawn at random; nothing when there is none left.
/// Identifiers are random, so those that follow a random one are a random few of the rank: one of them, drawn in
/// turn, is nearly as fair as a draw from all, and it costs the same however many hold the rank.
std::optional<std::string> DrawOpponent(Store& store, int rank, const std::set<std::string>& used) {
    const std::string from = RandomText(IDLENGTH);
    std::vector<std::string> ids;
    {
        Statement after = store.Prepare(
            "SELECT id FROM accounts WHERE rank = ? AND name_key IS NOT NULL AND save != '' AND id >= ? ORDER BY id");
        after.Bind(rank).Bind(from);
        ReadIds(after, used, ids);
    }
    if (ids.size() < DRAWWINDOW) {
        // On past the last identifier to the first.
        Statement before = store.Prepare(
            "SELECT id FROM accounts WHERE rank = ? AND name_key IS NOT NULL AND save != '' AND id < ? ORDER BY id");
        before.Bind(rank).Bind(from);
        ReadIds(before, used, ids);
    }
    if (ids.empty()) return std::nullopt;
    static thread_local std::mt19937 random{std::random_device{}()};
    return ids[std::uniform_int_distribution<size_t>(0, ids.size() - 1)(random)];
}

float Multiplier(float asked, float most) {
    if (!(asked >= 1.0f)) return 1.0f;  // NaN too
    return std::min(asked, std::max(1.0f, most));
}

}  // namespace

Reply RandomData(Call& call) {
    if (call.body.empty()) return Reply::Success();  // nobody asked for
    std::vector<std::string> numbers = Rules::Split(call.body, '%');
    // The list ends in "%" unless a title fight or the top rank's count closes it.
    if (numbers.size() % 2 != 0 && numbers.back().empty()) numbers.pop_back();
    if (numbers.size() % 2 != 0) return Reply::Error(std::string(INVALID));
    std::vector<std::pair<int, int>> asked;
    int64_t total = 0;
    for (size_t i = 0; i < numbers.size(); i += 2) {
        const std::optional<int64_t> rank = Number(numbers[i], 0, Rules::MAXTITLE + 1);
        const std::optional<int64_t> count = Number(numbers[i + 1], 0, MAXASKED);
        if (!rank || !count) return Reply::Error(std::string(INVALID));
        total += *count;
        if (total > MAXASKED) return Reply::Error(std::string(INVALID));
        asked.emplace_back(static_cast<int>(*rank), static_cast<int>(*count));
    }
    std::set<std::string> used{call.account->id};
    std::string reply;
    for (const auto& [rank, count] : asked) {
        int given = 0;
        // Real players with a base come first, in a fresh order each time.
        while (given < count) {
            const std::optional<std::string> id = DrawOpponent(call.store, rank, used);
            if (!id) break;
            used.insert(*id);
            std::optional<Account> other = LoadAccount(call.store, *id);
            if (!other) continue;
            Settle(*other, call.now);
            reply += OpponentEntry(*other, call.now);
            ++given;
        }
        for (int index = 0; given < count && index < STOCKPERRANK && rank >= 1 && rank <= STOCKRANKS; ++index) {
            const Account stock = MakeStockOpponent(rank, index);
            if (!used.insert(stock.id).second) continue;
            reply += OpponentEntry(stock, call.now);
            ++given;
        }
    }
    return Reply::Success(std::move(reply));
}

Reply GetMap(Call& call) {
    const std::optional<Account> other = Opponent(call, call.body);
    if (!other) return Reply::Error(std::string(NOSUCHPLAYER));
    return Reply::Success(RenderRecord(*other, call.now, Rules::ATTACKING));
}

Reply ChangeName(Call& call) {
    const std::string& name = call.body;
    if (!IsLegalName(name) || IsPracticeName(name) || StockOpponent(name))
        return Reply::Error("Name has invalid characters");
    Account& account = *call.account;
    const std::optional<Account> holder = LoadAccountByName(call.store, name);
    if (holder && holder->id != account.id) return Reply::Error(std::string(DUPLICATE));
    if (account.name.empty()) {
        account.name = name;
        return Reply::Success("n");
    }
    // The name already held, asked for again after an answer that never came: paid for once.
    if (name == account.name) return Reply::Success(std::to_string(account.base.gems));
    if (!Charge(call, account.base.gems, RENAMEPRICE)) return Reply::Error("Need more Gems!!");
    account.name = name;
    return Reply::Success(std::to_string(account.base.gems));
}

Reply RequestFight(Call& call) {
    if (call.body.empty() || call.body[0] < '0' || call.body[0] > '2') return Reply::Error(std::string(INVALID));
    Account& account = *call.account;
    std::string grant = call.body;
    // Revenge is only on the player whose attack took the rank, while it may still be taken back.
    if (grant[0] == '2') {
        const std::optional<Account> attacker =
            account.videoFrom.empty() ? std::nullopt : LoadAccount(call.store, account.videoFrom);
        const bool due =
            account.Challenged(call.now) && attacker && NameKey(attacker->name) == NameKey(grant.substr(1));
        if (!due && grant != account.fightGrant) grant[0] = '0';
    }
    // The hall offers a title fight once its wait has passed and any other fight while the day's battles last; a
    // revenge needs neither. Nothing is counted yet: the request repeats until it is answered.
    const bool offered =
        grant[0] == '2' || (grant[0] == '1' ? call.now >= account.timers.titleFight : account.base.battlesLeft > 0);
    if (!offered) return Reply::Error(std::string(REFUSED));
    // A new fight puts away the attack that was waiting to be watched.
    account.fightGrant = std::move(grant);
    account.video.clear();
    account.videoFrom.clear();
    return Reply::Success();
}

namespace {

// An uploaded battle as it reads: the head, the defender's name, and the video after them.
struct Upload {
    int64_t kind;
    float moneyMult;
    float manaMult;
    int64_t opponentRank;
    bool won;
    std::string_view name;
    std::string_view video;
};

std::optional<Upload> ReadUpload(std::string_view rest) {
    std::array<std::string_view, 6> fields;
    for (std::string_view& field : fields) {
        const std::optional<std::string_view> taken = Rules::TakeUntil(rest, '%');
        if (!taken) return std::nullopt;
        field = *taken;
    }
    const std::optional<int64_t> kind = Number(fields[0], BATTLE_PLAIN, BATTLE_REVENGE);
    const std::optional<int64_t> nameLength = Number(fields[1], 1, 100);
    const std::optional<float> moneyMult = Rules::ParseFloat(fields[2]);
    const std::optional<float> manaMult = Rules::ParseFloat(fields[3]);
    const std::optional<int64_t> opponentRank = Number(fields[4], 0, Rules::MAXTITLE + 1);
    const std::optional<int64_t> won = Number(fields[5], 0, 1);
    const std::optional<std::string_view> name =
        nameLength ? Rules::TakeUtf16(rest, static_cast<int>(*nameLength)) : std::nullopt;
    const std::optional<std::string_view> videoLength = name ? Rules::TakeUntil(rest, '%') : std::nullopt;
    const std::optional<int64_t> units = videoLength ? Number(*videoLength, 1, MAXVIDEO) : std::nullopt;
    if (!kind || !moneyMult || !manaMult || !opponentRank || !won || !units || Rules::Utf16Length(rest) != *units) {
        return std::nullopt;
    }
    return Upload{*kind, *moneyMult, *manaMult, *opponentRank, *won == 1, *name, rest};
}

// The defender loses the rank that the attack took, and has the attack to watch unless a challenge still stands.
void TellDefender(Call& call, Account& defender, const Upload& upload, bool rankWon, bool title) {
    if (rankWon) {
        defender.rank = std::max(1, defender.rank - 1);
        if (title) defender.challengedUntil = call.now + CHALLENGETIME;
    }
    const bool keepsChallenge = defender.Challenged(call.now) && !title;
    if (!keepsChallenge) {
        defender.video = std::string(upload.video);
        defender.videoFrom = call.account->id;
    }
    SaveAccount(call.store, defender);
}

}  // namespace

Reply ShareBattle(Call& call) {
    const std::optional<Upload> upload = ReadUpload(call.body);
    if (!upload) return Reply::Error(std::string(INVALID));
    Account& account = *call.account;
    // The same upload sent again, after its answer was lost, is taken as it was the first time.
    const std::string fingerprint = Rules::Sha256Hex(call.body);
    if (fingerprint == account.lastBattle) return Reply::Success();

    // The video must be the caller's own, and against the opponent it names.
    const std::optional<Rules::VideoPlayers> players = Rules::ReadVideoPlayers(upload->video);
    if (!players || account.name.empty() || NameKey(players->attackerName) != NameKey(account.name) ||
        players->defenderName != upload->name) {
        return Reply::Error(std::string(REFUSED));
    }
    Rules::SecureRecord& base = account.base;
    const bool practice = IsPracticeName(upload->name) && upload->opponentRank == 0;
    // Every other fight was asked for first; what was granted says what kind of fight it was.
    const std::string grant = std::exchange(account.fightGrant, "");
    if (!practice && (grant.size() < 2 || NameKey(grant.substr(1)) != NameKey(upload->name))) {
        return Reply::Error(std::string(REFUSED));
    }
    std::optional<Account> defender = practice ? std::nullopt : Opponent(call, upload->name);
    if (!practice && !defender) return Reply::Error(std::string(REFUSED));
    // A practice base is fought with no grant, but a game fights one battle at a time: the count-down and the battle
    // that the video gives lie between the upload before and this one.
    const int64_t fought = Rules::COUNTDOWNSECONDS + static_cast<int64_t>(players->time);
    if (practice && call.now - account.timers.lastFight < fought) return Reply::Error(std::string(REFUSED));
    account.lastBattle = fingerprint;
    account.timers.lastFight = call.now;

    // The rank as listed cannot be trusted; the defender's own can.
    const int theirs = practice ? 0 : defender->rank;
    const int own = account.rank;
    // What was granted says what the fight cost. The hall offers a title fight against the rank just above, so a rank
    // is at stake only there: a title fight on anyone higher, which only a changed game asks for, moves nobody. A game
    // learns of a rank taken in a title fight only at its next load, and until then offers the rank above the old one.
    const bool revenge = !practice && grant[0] == '2';
    const bool titleFight = !practice && grant[0] == '1';
    const bool plainFight = !practice && grant[0] == '0';
    const bool claimedRevenge =
        upload->kind == BATTLE_REVENGE || (upload->moneyMult == 0.0f && upload->manaMult == 0.0f);
    const bool title = titleFight && (theirs == own + 1 || (account.Challenged(call.now) && theirs == own + 2));
    // While practising only the next practice base counts; after it, every battle does.
    const bool counts =
        !practice || base.rejectWins >= Rules::PRACTICEWINS || Rules::IsNextReject(upload->name, base.rejectWins);

    // Rewards come before any change of rank. A revenge pays in rank alone, and so does one claimed but not granted.
    if (upload->won && counts && !revenge && !claimedRevenge) {
        const Rules::Stakes stakes{theirs, own, base.rejectWins};
        const float most = call.prices.maxBattleMult;
        base.money += Rules::MoneyReward(stakes, call.prices.moneyPerTitle, Multiplier(upload->moneyMult, most));
        base.mana += Rules::ManaReward(stakes, call.prices.manaPerTitle, Multiplier(upload->manaMult, most));
    }
    if (plainFight) base.battlesLeft = std::max(0, base.battlesLeft - 1);
    if (titleFight) account.timers.titleFight = call.now + Rules::TITLEFIGHTWAIT;
    if (upload->won && counts) {
        if (base.rejectWins < Rules::PRACTICEWINS) {
            ++base.rejectWins;
        } else {
            ++base.numWins;
        }
    }
    const bool rankWon = upload->won && (title || revenge);
    if (rankWon) {
        account.rank = std::min(account.rank + 1, Rules::MAXTITLE);
        base.bestTitle = std::max(base.bestTitle, account.rank);
    }
    account.challengedUntil = 0;

    // Stock opponents keep their rank, and nobody watches attacks on them.
    if (defender && !defender->id.empty() && LoadAccount(call.store, defender->id)) {
        TellDefender(call, *defender, *upload, rankWon, title);
    }
    return Reply::Success();
}

Reply DeleteBattle(Call& call) {
    call.account->video.clear();
    call.account->videoFrom.clear();
    SaveAccount(call.store, *call.account);
    return Reply::Success();
}

Reply RemoveRevengeData(Call& call) {
    Account& account = *call.account;
    // The defender's game found the attack that took its rank false: the rank goes back, from the attacker who took
    // it. Only that attack, while it waits to be checked: once it was put away there is nothing to give back.
    if (account.Challenged(call.now) && !account.video.empty() && !account.videoFrom.empty()) {
        account.rank = std::min(account.rank + 1, Rules::MAXTITLE);
        if (std::optional<Account> attacker = LoadAccount(call.store, account.videoFrom)) {
            attacker->rank = std::max(1, attacker->rank - 1);
            SaveAccount(call.store, *attacker);
        }
    }
    account.challengedUntil = 0;
    account.video.clear();
    account.videoFrom.clear();
    return Reply::Success();
}

}  // namespace Backend
