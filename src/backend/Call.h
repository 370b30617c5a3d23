#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>

#include "backend/Account.h"
#include "backend/Server.h"
#include "backend/Store.h"
#include "rules/PriceTable.h"

// What one request hands its endpoint, and what the endpoint answers.
namespace Backend {

struct Call {
    Store& store;
    const ServerSettings& settings;
    const Rules::PriceTable& prices;
    const std::string& priceText;
    int64_t now;
    std::string endpoint;
    std::string body;                ///< deciphered, or as sent for an endpoint that takes no cipher
    Account* account = nullptr;      ///< the session's, settled to now; none for a call outside a session
    std::string peer;                ///< the address of the machine that sent the request
    std::any prepared;               ///< what the endpoint's groundwork made of the request
    std::optional<ReadAhead> ahead;  ///< the session's account as it was when the request was deciphered
};

struct Reply {
    bool ok = false;
    std::string text;  ///< the data before it is enciphered, or the reason

    static Reply Success(std::string data = {}) { return {true, std::move(data)}; }
    static Reply Error(std::string reason) { return {false, std::move(reason)}; }
};

// The reasons the game knows. "bad data" says that the session is over, and the game then stops the player: it is
// for a request that does not open under a live session, never for one that the server merely refuses.
inline constexpr std::string_view BADDATA = "bad data";
inline constexpr std::string_view CANTAFFORD = "cant afford";
inline constexpr std::string_view NOTFOUND = "NOT_FOUND";
inline constexpr std::string_view DUPLICATE = "Duplicate";
inline constexpr std::string_view TOOMANY = "TooMany";
/// A request that opened but does not read, or asks for what cannot be: an honest game never sends one.
inline constexpr std::string_view INVALID = "invalid";
/// The name belongs to nobody, or no longer: its player may have just taken another.
inline constexpr std::string_view NOSUCHPLAYER = "no such player";
/// The invitation to accept was withdrawn, or declined on another device.
inline constexpr std::string_view NOINVITATION = "no invitation";
/// Too many tries of a log-in, password resets or new games: the next one must wait.
inline constexpr std::string_view TRYLATER = "try later";
/// A stated amount that would take a balance or a stock past what the record holds.
inline constexpr std::string_view OUTOFRANGE = "out of range";
/// A sync's save that does not read: the game shows a failure, and the stored save is not replaced.
inline constexpr std::string_view DAMAGEDSAVE = "damaged save";

/// Letters and digits from the system's generator.
std::string RandomText(size_t length);

using Handler = Reply (*)(Call&);

/// An endpoint's work on its request that needs no transaction: reading what it carries and hashing passwords. It
/// runs before the handler, away from the store's serial work, and leaves its results in `call.prepared`;
/// `call.account` is not there yet. It reads the store, if at all, as last committed (see Reading), and whatever it
/// read the handler checks again.
using Groundwork = void (*)(Call& call);

void PrepareRecoverId(Call& call);
void PreparePasswordReset(Call& call);
void PrepareSecureAccount(Call& call);
void PrepareSync(Call& call);

// One handler an endpoint.
Reply NewGame(Call& call);
Reply Load(Call& call);
Reply RecoverId(Call& call);
Reply PasswordReset(Call& call);
Reply CheckEmail(Call& call);
Reply SecureAccount(Call& call);
Reply Sync(Call& call);
Reply SetAcceptingFlag(Call& call);
Reply SpendGems(Call& call);
Reply SpendMoney(Call& call);
Reply SpendMana(Call& call);
Reply StartRoutine(Call& call);
Reply Friend(Call& call);
Reply Search(Call& call);
Reply ViewMap(Call& call);
Reply Message(Call& call);
Reply MessageDelete(Call& call);
Reply DeleteGifts(Call& call);
Reply RandomData(Call& call);
Reply GetMap(Call& call);
Reply ChangeName(Call& call);
Reply RequestFight(Call& call);
Reply ShareBattle(Call& call);
Reply DeleteBattle(Call& call);
Reply RemoveRevengeData(Call& call);

/// The social part of load and sync replies: friends, outgoing, incoming and declined requests, and messages.
std::string SocialData(Call& call, const Account& account);

/// The stock opponents of a rank: generated, never stored, never changed by a battle.
inline constexpr int STOCKPERRANK = 4;
inline constexpr int STOCKRANKS = 20;
std::optional<Account> StockOpponent(std::string_view name);
Account MakeStockOpponent(int rank, int index);

}  // namespace Backend
