#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/Store.h"
#include "rules/PriceTable.h"
#include "rules/SecureRecord.h"

// A player's account as the server keeps it. The base is held with absolute times (seconds since 1970, UTC), and
// the record that the game reads, with its times counted from now, is rendered from it on demand.
namespace Backend {

struct Timers {
    int64_t battlesReset = 0;              ///< when the day's battles are refilled
    int64_t titleFight = 0;                ///< when the next title fight opens
    std::optional<int64_t> researchReady;  ///< nothing while no research runs
    int64_t skillReady = 0;                ///< while a skill is being learned
    int64_t nextCollection = 0;            ///< of the next flying-start reward
    /// When each offer was last granted, 0 for never: the game takes one at most once in a while (see the sync).
    std::array<int64_t, Rules::NUMOFFERS> offersTaken{};
    int64_t lastFight = 0;  ///< when the last battle upload was taken
};

/// What the last sync reported, so that a repeat of it is credited only for what it adds.
struct SyncMark {
    int64_t request = -1;           ///< the sync's counter; -1 before the first of a session
    std::vector<int64_t> counters;  ///< as that sync stated them
    int64_t appliedSince = 0;       ///< spends and routines applied after it
};

struct Account {
    std::string id;
    std::string token;  ///< of the current session; empty before the first
    std::string name;   ///< the arena name, unique when not empty
    int rank = 1;
    bool accepting = true;
    bool maker = false;
    Rules::SecureRecord base;  ///< its own timers stay 0: `timers` holds them
    Timers timers;
    std::string save;  ///< scrambled, as the last sync sent it; empty before the first
    int64_t lastSave = 0;
    SyncMark sync;
    int64_t challengedUntil = 0;  ///< a won title fight against it marks it until then
    std::string video;            ///< the last attack on it, waiting to be fetched with a load
    std::string videoFrom;        ///< the attacker's account
    std::string fightGrant;       ///< the fight last allowed: its kind's digit and the opponent's name
    std::string lastBattle;       ///< the fingerprint of the last battle counted

    bool Challenged(int64_t now) const { return challengedUntil > now; }
};

/// A new account's base: the starting balances, one machine gun for the tutorial to place, and the limits.
Account NewAccount(std::string id, int64_t now, bool maker);

/// What a request's account held when it was last committed, read by the thread that took the request, so that its
/// transaction need not read the record's text again: it takes `base` when its row still holds `record`.
struct ReadAhead {
    std::string id;
    std::string token;
    std::string record;
    Rules::SecureRecord base;
    bool readable = false;  ///< whether `record` read at all; its transaction says why not
    std::string save;
};

/// Nothing when there is no such account.
std::optional<ReadAhead> ReadAccountAhead(Queries& store, std::string_view id);

/// `ahead`, when given, spares reading the record again if it is still the one stored.
std::optional<Account> LoadAccount(Store& store, std::string_view id, const ReadAhead* ahead = nullptr);
std::optional<Account> LoadAccountByName(Store& store, std::string_view name);
void InsertAccount(Store& store, const Account& account, int64_t now);
/// Writes every field of the account back.
void SaveAccount(Store& store, const Account& account);

/// Takes the timers of a record, counted from `now`, into the account's absolute ones.
void AdoptRecordTimes(Account& account, int64_t now);

/// Completes what came due by `now`: the daily battles, a finished skill, and the tutorial's extra slot.
void Settle(Account& account, int64_t now);

/// The 72 slots as the game reads them in `mode`. Other players' bases show nothing that `VIEWING` and `ATTACKING`
/// leave unread: no balance, stock or timer.
std::string RenderRecord(const Account& account, int64_t now, Rules::LoadMode mode);

/// "YYYY-MM-DD HH:MM:SS", UTC.
std::string FormatDate(int64_t seconds);

/// Names are compared without regard to ASCII case.
std::string NameKey(std::string_view name);

inline constexpr int64_t DAY = 86400;
inline constexpr int STARTBATTLES = 5;

}  // namespace Backend
