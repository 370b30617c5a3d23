/*
 * Moves accounts between their rows in the store and the Account that the server works on, and
 * renders them as records for the game. Times are the main thread: the store and `timers` hold
 * absolute seconds, while a record sent to or from the game holds seconds from now.
 * AdoptRecordTimes converts on the way in, RenderRecord on the way out, and Settle applies what
 * has fallen due between them. The training slots of a stored record are read a second time here,
 * because the server keeps them in cases where the game would not.
 */
#include "backend/Account.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <ctime>

#include "rules/BasePrices.h"
#include "rules/Numbers.h"
#include "rules/Text.h"

namespace Backend {
namespace {

// Taken with either sign, this fits an int, so the cast in FromNow cannot overflow after the
// clamp.
constexpr int64_t TIMELIMIT = INT32_MAX;

/// A stored time as the record writes it: seconds from now, within the record's range.
int FromNow(int64_t at, int64_t now) { return static_cast<int>(std::clamp(at - now, -TIMELIMIT, TIMELIMIT)); }

// ParseTimers reads the parts back by position, so the two must change together. Slashes part the
// fields and commas part the offers inside the sixth; "n" in third place means that no research
// runs.
std::string FormatTimers(const Timers& timers) {
    return fmt::format("{}/{}/{}/{}/{}/{}/{}", timers.battlesReset, timers.titleFight,
                       timers.researchReady ? std::to_string(*timers.researchReady) : "n", timers.skillReady,
                       timers.nextCollection, fmt::join(timers.offersTaken, ","), timers.lastFight);
}

Timers ParseTimers(std::string_view text) {
    const std::vector<std::string> parts = Rules::Split(text, '/');
    // Stores of an earlier version keep no offers or fights: five parts.
    if (parts.size() != 5 && parts.size() != 7) throw StoreError("an account's timers are damaged");
    // Text that is not a number counts as damage and throws, since a made-up time could finish or
    // block something for the player.
    const auto read = [](std::string_view part) {
        const std::optional<int64_t> value = Rules::ParseInt64(part);
        if (!value) throw StoreError("an account's timers are damaged");
        return *value;
    };
    const auto number = [&](size_t i) { return read(parts[i]); };
    Timers timers;
    timers.battlesReset = number(0);
    timers.titleFight = number(1);
    if (parts[2] != "n") timers.researchReady = number(2);
    timers.skillReady = number(3);
    timers.nextCollection = number(4);
    // Offers and the last fight keep the values that a fresh Timers has; the next save writes all
    // seven parts.
    if (parts.size() == 5) return timers;
    const std::vector<std::string> offers = Rules::Split(parts[5], ',');
    if (offers.size() != timers.offersTaken.size()) throw StoreError("an account's timers are damaged");
    for (size_t i = 0; i < offers.size(); ++i) timers.offersTaken[i] = read(offers[i]);
    timers.lastFight = number(6);
    return timers;
}

// The counters 3, 0 and 12 become "3,0,12", and no counters become empty text, which ParseCounters
// turns back into an empty list.
std::string FormatCounters(const std::vector<int64_t>& counters) {
    std::string text;
    for (const int64_t counter : counters) {
        if (!text.empty()) text += ',';
        text += std::to_string(counter);
    }
    return text;
}

std::vector<int64_t> ParseCounters(std::string_view text) {
    std::vector<int64_t> counters;
    if (text.empty()) return counters;
    // An unreadable counter becomes 0 rather than being dropped, so the ones after it keep their
    // positions.
    for (const std::string& part : Rules::Split(text, ',')) counters.push_back(Rules::ParseInt64(part).value_or(0));
    return counters;
}

// ReadAccount fetches these by number, from 0 for id to 17 for last_battle, so a column added or
// moved here must be matched there.
constexpr std::string_view COLUMNS =
    "id, token, name, rank, accepting, maker, record, timers, save, last_save, sync_id, sync_counters, "
    "applied_since, challenged_until, video, video_from, fight_grant, last_battle";

/// The game reads research and skills only where a lab or a hall stands; the server keeps them whatever stands.
void ReadTraining(const std::string& text, Rules::SecureRecord& base) {
    // Reads slots 23, 25 and 26 to 38 without checking how many there are. ReadBase calls it after
    // ParseSecureRecord has accepted the same text, and that order must stay.
    const std::vector<std::string> slots = Rules::Split(text, '^');
    base.researchDone.clear();
    if (!slots[23].empty()) {
        for (const std::string& row : Rules::Split(slots[23], '/')) {
            const std::optional<int> index = Rules::ParseInt(row);
            // A bad research index makes the account unreadable, whereas an unreadable skill below
            // falls back to none or to level 0.
            if (!index) throw StoreError("an account's research is damaged");
            base.researchDone.push_back(*index);
        }
    }
    base.upgradingSkill = slots[25] == "n" ? NONE : Rules::ParseInt(slots[25]).value_or(NONE);
    static constexpr std::array ORDER{SKILL_ZOMBIES, SKILL_HORDE,      SKILL_GIANT,    SKILL_DOGS,  SKILL_SPEED,
                                      SKILL_JUMP,    SKILL_ARMOUR,     SKILL_CLONE,    SKILL_STONE, SKILL_SMOKE,
                                      SKILL_EMP,     SKILL_WALLDAMAGE, SKILL_EXTRASLOT};
    // The list gives the record's order of the skills, which need not be that of the enum: slot 26
    // is SKILL_ZOMBIES and slot 38 SKILL_EXTRASLOT.
    for (size_t i = 0; i < ORDER.size(); ++i) {
        base.skillLevels[static_cast<size_t>(ORDER[i])] = Rules::ParseInt(slots[26 + i]).value_or(0);
    }
}

/// The base that a stored record holds. Throws StoreError when it is damaged.
Rules::SecureRecord ReadBase(const std::string& record) {
    std::optional<Rules::SecureRecord> base = Rules::ParseSecureRecord(record, Rules::PERSONAL);
    if (!base) throw StoreError("an account's base is damaged");
    // Must follow the parse, because it overwrites the research and skills that the parse put into
    // the base.
    ReadTraining(record, *base);
    return std::move(*base);
}

std::optional<Account> ReadAccount(Statement& query, const ReadAhead* ahead) {
    if (!query.Step()) return std::nullopt;
    Account account;
    account.id = query.Text(0);
    account.token = query.Text(1);
    account.name = query.Text(2);
    account.rank = static_cast<int>(query.Int(3));
    account.accepting = query.Int(4) != 0;
    account.maker = query.Int(5) != 0;
    const std::string record = query.Text(6);
    // The base parsed ahead is used just when its record text equals the one in this row. If the
    // row was changed in between, the texts differ and the record is parsed afresh, so a stale
    // base does not slip in.
    account.base = ahead != nullptr && ahead->readable && ahead->record == record ? ahead->base : ReadBase(record);
    account.timers = ParseTimers(query.Text(7));
    account.save = query.Text(8);
    account.lastSave = query.Int(9);
    account.sync.request = query.Int(10);
    account.sync.counters = ParseCounters(query.Text(11));
    account.sync.appliedSince = query.Int(12);
    account.challengedUntil = query.Int(13);
    account.video = query.Text(14);
    account.videoFrom = query.Text(15);
    account.fightGrant = query.Text(16);
    account.lastBattle = query.Text(17);
    return account;
}

/// The base as stored: the record's research slot only says whether one runs, since `timers` holds when.
std::string StoredRecord(const Account& account) {
    // The 0 is a mere mark that a research runs, so a loaded account must take the real time from
    // `timers`. Without a research the index is cleared too, which keeps the two slots in
    // agreement. The caller's account is not changed, as this is a copy.
    Rules::SecureRecord base = account.base;
    base.researchTime = account.timers.researchReady ? std::optional<int>(0) : std::nullopt;
    if (!base.researchTime) base.researchIndex = NONE;
    return Rules::FormatSecureRecord(base);
}

// A nameless account stores null instead of an empty key. In SQL null equals nothing, so no search
// by name finds such a row.
Value NameKeyValue(const Account& account) {
    return account.name.empty() ? Value(nullptr) : Value(NameKey(account.name));
}

}  // namespace

// Rows and searches must both go through this, so that "Roost" and "roost" mean the same player.
std::string NameKey(std::string_view name) { return Rules::ToLower(name); }

// Builds the account in memory; it reaches the store through InsertAccount.
Account NewAccount(std::string id, int64_t now, bool maker) {
    Account account;
    account.id = std::move(id);
    account.maker = maker;
    account.lastSave = now;
    Rules::SecureRecord& base = account.base;
    base.gems = 150;
    base.money = 200;
    base.mana = 50;
    base.difficulty = 1;
    base.battlesLeft = 10;
    account.timers.battlesReset = now + DAY;
    base.bestTitle = 1;
    for (int type = 0; type < NUMOBJECTTYPES; ++type) {
        // A maker's account may own 100 of each type except ARENA and RESEARCHER, which keep the
        // record's default.
        if (type != ARENA && type != RESEARCHER && maker) base.maxOwned[static_cast<size_t>(type)] = 100;
    }
    if (!maker) {
        base.maxOwned[MACHINEGUN] = 2;
        base.maxOwned[MINTER] = 1;
        // The tutorial places this gun without a request; without it every gun's price and index is off by one.
        base.objects[MACHINEGUN].push_back({0, {14.0f, 10.0f}});
    }
    return account;
}

// The binds follow the order of the column names, with `created` last. The sync, challenge, video
// and fight columns are not named, so a new row gets the table's defaults for them.
void InsertAccount(Store& store, const Account& account, int64_t now) {
    store
        .Prepare(
            "INSERT INTO accounts (id, token, name, name_key, rank, accepting, maker, record, timers, save, last_save, "
            "created) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
        .Bind(account.id)
        .Bind(account.token)
        .Bind(account.name)
        .BindValue(NameKeyValue(account))
        .Bind(account.rank)
        .Bind(account.accepting ? 1 : 0)
        .Bind(account.maker ? 1 : 0)
        .Bind(StoredRecord(account))
        .Bind(FormatTimers(account.timers))
        .Bind(account.save)
        .Bind(account.lastSave)
        .Bind(now)
        .Run();
}

// Does the costly parsing before LoadAccount needs it and keeps the record's text beside the
// result, for LoadAccount to compare.
std::optional<ReadAhead> ReadAccountAhead(Queries& store, std::string_view id) {
    Statement query = store.Prepare("SELECT token, record, save FROM accounts WHERE id = ?");
    query.Bind(id);
    if (!query.Step()) return std::nullopt;
    ReadAhead ahead;
    ahead.id = std::string(id);
    ahead.token = query.Text(0);
    ahead.record = query.Text(1);
    ahead.save = query.Text(2);
    try {
        ahead.base = ReadBase(ahead.record);
        ahead.readable = true;
    } catch (const StoreError&) {
        // Damage is not reported here: the flag makes LoadAccount parse the record itself, and
        // that throws if the stored text is still damaged.
        ahead.readable = false;
    }
    return ahead;
}

std::optional<Account> LoadAccount(Store& store, std::string_view id, const ReadAhead* ahead) {
    Statement query = store.Prepare(fmt::format("SELECT {} FROM accounts WHERE id = ?", COLUMNS));
    query.Bind(id);
    return ReadAccount(query, ahead);
}

std::optional<Account> LoadAccountByName(Store& store, std::string_view name) {
    // An empty name stands for having none, so it finds nobody.
    if (name.empty()) return std::nullopt;
    Statement query = store.Prepare(fmt::format("SELECT {} FROM accounts WHERE name_key = ?", COLUMNS));
    query.Bind(NameKey(name));
    return ReadAccount(query, nullptr);
}

// Writes the whole account back, whatever has changed, except `maker` and `created`, which stay as
// InsertAccount set them. The id is bound last, for the WHERE clause. An id without a row updates
// nothing.
void SaveAccount(Store& store, const Account& account) {
    store
        .Prepare(
            "UPDATE accounts SET token = ?, name = ?, name_key = ?, rank = ?, accepting = ?, record = ?, timers = ?, "
            "save = ?, last_save = ?, sync_id = ?, sync_counters = ?, applied_since = ?, challenged_until = ?, "
            "video = ?, video_from = ?, fight_grant = ?, last_battle = ? WHERE id = ?")
        .Bind(account.token)
        .Bind(account.name)
        .BindValue(NameKeyValue(account))
        .Bind(account.rank)
        .Bind(account.accepting ? 1 : 0)
        .Bind(StoredRecord(account))
        .Bind(FormatTimers(account.timers))
        .Bind(account.save)
        .Bind(account.lastSave)
        .Bind(account.sync.request)
        .Bind(FormatCounters(account.sync.counters))
        .Bind(account.sync.appliedSince)
        .Bind(account.challengedUntil)
        .Bind(account.video)
        .Bind(account.videoFrom)
        .Bind(account.fightGrant)
        .Bind(account.lastBattle)
        .Bind(account.id)
        .Run();
}

// Takes over the times of a record that came from the game: at now = 1000 a title fight time of 60
// becomes 1060. Call it once for a record, because the fields are zeroed at the end and a second
// call would move the title fight, skill and collection to `now`.
void AdoptRecordTimes(Account& account, int64_t now) {
    Rules::SecureRecord& base = account.base;
    // A reset time of 0 or less leaves the server's own deadline standing.
    if (base.battlesResetTime > 0) account.timers.battlesReset = now + base.battlesResetTime;
    account.timers.titleFight = now + base.titleFightTime;
    // Cleared first, so a research that the record no longer shows does not linger in the timers.
    account.timers.researchReady.reset();
    // The game writes its lab's clock whether or not a research runs; the index says whether one does.
    if (base.researchTime && base.researchIndex != NONE) account.timers.researchReady = now + *base.researchTime;
    account.timers.skillReady = now + base.skillTime;
    account.timers.nextCollection = now + static_cast<int64_t>(base.nextCollection);
    base.battlesResetTime = base.titleFightTime = base.skillTime = 0;
    base.nextCollection = 0.0f;
}

// Brings the account up to `now` by applying what has fallen due. Calling it again with the same
// `now` changes nothing more, as each step moves or clears its own trigger.
void Settle(Account& account, int64_t now) {
    Rules::SecureRecord& base = account.base;
    // The refill is never reported: the server keeps the day's count itself.
    if (now >= account.timers.battlesReset) {
        base.battlesLeft = STARTBATTLES;
        // The next day counts from now and not from the old deadline, so a player who was away for
        // three days gets one refill, not three.
        account.timers.battlesReset = now + DAY;
    }
    if (base.upgradingSkill != NONE && now >= account.timers.skillReady) {
        int& level = base.skillLevels[static_cast<size_t>(base.upgradingSkill)];
        ++level;  // the spend that started it checked that there is a next level
        // Clearing the skill is what stops the next call from raising the level again.
        base.upgradingSkill = NONE;
        account.timers.skillReady = 0;
    }
    // The tutorial grants the second battle slot with no request once the giant is learned.
    if (base.rejectWins == 2 && base.skillLevels[SKILL_GIANT] == 1 && base.skillLevels[SKILL_EXTRASLOT] < 2) {
        // Stands after the upgrade above, so a giant whose training ends in this very call already
        // brings the slot.
        base.skillLevels[SKILL_EXTRASLOT] = 2;
    }
    if (account.challengedUntil != 0 && account.challengedUntil <= now) account.challengedUntil = 0;
}

// A PERSONAL record is the owner's full one with its times made relative; any other mode gives the
// reduced view for other players. It works on copies, so the account keeps its absolute times.
std::string RenderRecord(const Account& account, int64_t now, Rules::LoadMode mode) {
    Rules::SecureRecord record = account.base;
    if (mode == Rules::PERSONAL) {
        // A deadline 90 seconds ahead is written as 90, and one that passed 30 seconds ago as -30.
        // The skill time below is the exception and stops at 0.
        record.battlesResetTime = FromNow(account.timers.battlesReset, now);
        record.titleFightTime = FromNow(account.timers.titleFight, now);
        if (account.timers.researchReady) {
            record.researchTime = FromNow(*account.timers.researchReady, now);
        } else {
            record.researchTime.reset();
            record.researchIndex = NONE;
        }
        record.skillTime = record.upgradingSkill == NONE ? 0 : std::max(0, FromNow(account.timers.skillReady, now));
        record.nextCollection = static_cast<float>(FromNow(account.timers.nextCollection, now));
        return Rules::FormatSecureRecord(record);
    }
    // What another player's game does not read stays blank.
    Rules::SecureRecord shown;
    // The view starts from an empty record and copies what may be seen. A field added to
    // SecureRecord thus stays out of it until it is copied here, and money, gems and mana are left
    // out in this way.
    shown.objects = record.objects;
    // The objects were copied as a whole, so the types that visitors are not shown have to be
    // taken out again.
    shown.objects[SPRING].clear();
    shown.objects[HOTPOT].clear();
    shown.objects[MINTER].clear();
    shown.objects[ARENA].clear();
    shown.objects[RESEARCHER].clear();
    shown.buttresses = record.buttresses;
    shown.wallLevel = record.wallLevel;
    shown.defenceVersions = record.defenceVersions;
    shown.defenceIndeces = record.defenceIndeces;
    shown.chickenPos = record.chickenPos;
    shown.difficulty = record.difficulty;
    shown.zombiesKilled = record.zombiesKilled;
    shown.motto = record.motto;
    shown.bestTitle = record.bestTitle;
    shown.totalGifts = record.totalGifts;
    shown.numWins = record.numWins;
    shown.skillLevels = {};
    return Rules::FormatSecureRecord(shown);
}

// The date is in UTC, whatever the machine's time zone: 86400 gives "1970-01-02 00:00:00".
std::string FormatDate(int64_t seconds) {
    const auto time = static_cast<time_t>(seconds);
    std::tm parts{};
    // gmtime_r fills the caller's own struct, so threads formatting dates at once do not share a
    // buffer. It counts years from 1900 and months from 0, hence the sums below.
    gmtime_r(&time, &parts);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
                       parts.tm_hour, parts.tm_min, parts.tm_sec);
}

}  // namespace Backend
