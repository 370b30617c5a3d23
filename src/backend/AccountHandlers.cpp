// Starting a game, loading it, and logging in with an address and a password.
#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "backend/Call.h"
#include "backend/Passwords.h"
#include "rules/Cipher.h"
#include "rules/Encode.h"
#include "rules/Numbers.h"
#include "rules/SaveRecord.h"
#include "rules/Text.h"

namespace Backend {
namespace {

constexpr size_t IDLENGTH = 10;
constexpr size_t TOKENLENGTH = 9;
constexpr int MINPASSWORD = 8;
constexpr int MAXPASSWORD = 12;
constexpr int64_t TEMPORARYLIFE = 3600;  // seconds that a reset's temporary password lasts
constexpr int64_t MINSAVESTEP = 13;      // the tutorial's step from which the game syncs

/// A fresh token ends the old session on whatever device held it, and the counter starts again.
void StartSession(Call& call, Account& account) {
    account.token = RandomText(TOKENLENGTH);
    account.sync = {};
    call.store.Prepare("DELETE FROM replies WHERE account = ?").Bind(account.id).Run();
}

std::string NewId(Store& store) {
    for (;;) {
        std::string id = RandomText(IDLENGTH);
        if (!LoadAccount(store, id)) return id;
    }
}

/// A scrambled save read as the game reads it; nothing when it does not read.
std::optional<Rules::SaveRecord> ReadSave(const std::string& save) {
    const std::string plain = Encode::Decrypt(save);
    if (plain.empty() || plain == Encode::FAIL) return std::nullopt;
    return Rules::ParseSaveRecord(Encode::Decompress(plain));
}

/// The server's "now", never before the last save.
int64_t NowAfter(const Call& call, const Account& account) { return std::max(call.now, account.lastSave); }

bool IsAddress(std::string_view email) {
    const size_t at = email.find('@');
    if (email.size() < 5 || email.size() > 254 || at == 0 || at == std::string_view::npos ||
        email.find('@', at + 1) != std::string_view::npos || email.find('.', at) == std::string_view::npos ||
        email.back() == '.') {
        return false;
    }
    for (const char c : email) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= ' ' || byte >= 0x7F ||
            std::string_view("%&^*#!/|,:;\"'<>()[]\\").find(c) != std::string_view::npos) {
            return false;
        }
    }
    return true;
}

/// A password of 8 to 12 characters, then the address: "length%", password, address; a log-in may end in "%" and
/// the secret of the device that sends it.
struct Credentials {
    std::string password;
    std::string email;
    std::string device;  ///< a hash of the device's secret; empty when none came
};

/// What a log-in's groundwork found: the address's hashes as they were read, and whether the password matched one.
struct LoginCheck {
    std::optional<Credentials> credentials;
    std::string passHash;
    std::string tempHash;
    bool passed = false;
    bool temporary = false;
};

/// A new password and its hash, made before the store is opened.
struct HashedPassword {
    std::optional<Credentials> credentials;
    std::string password;
    std::string hash;
};

constexpr size_t MINDEVICESECRET = 16;
constexpr size_t MAXDEVICESECRET = 64;

bool IsDeviceSecret(std::string_view secret) {
    return secret.size() >= MINDEVICESECRET && secret.size() <= MAXDEVICESECRET &&
           std::ranges::all_of(secret, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

std::optional<Credentials> ParseCredentials(std::string_view body) {
    std::string_view rest = body;
    const std::optional<std::string_view> count = Rules::TakeUntil(rest, '%');
    const std::optional<int> length = count ? Rules::ParseInt(*count) : std::nullopt;
    if (!length || *length < MINPASSWORD || *length > MAXPASSWORD) return std::nullopt;
    const std::optional<std::string_view> password = Rules::TakeUtf16(rest, *length);
    if (!password) return std::nullopt;
    // No address holds a "%": whatever follows one is the device's.
    const size_t mark = rest.find('%');
    const std::string email = Rules::ToLower(rest.substr(0, mark));
    if (!IsAddress(email)) return std::nullopt;
    std::string device;
    if (mark != std::string_view::npos) {
        const std::string_view secret = rest.substr(mark + 1);
        if (!IsDeviceSecret(secret)) return std::nullopt;
        device = Rules::Sha256Hex(secret);
    }
    return Credentials{std::string(*password), email, std::move(device)};
}

// Log-in tries and password resets are counted against the address, the client that asks (its network address) or
// the two together, so that a stranger can neither guess for long nor flood an inbox, and cannot keep the owner out
// for long either: the owner's own tries are counted apart from the stranger's.

/// A count against one key, and the time it ends: the end of a wait, or of the window it counts in.
struct Tally {
    int64_t tries = 0;
    int64_t ends = 0;
};

Tally ReadTally(Queries& store, const std::string& key) {
    Statement query = store.Prepare("SELECT tries, ends FROM throttles WHERE key = ?");
    query.Bind(key);
    return query.Step() ? Tally{query.Int(0), query.Int(1)} : Tally{};
}

void WriteTally(Call& call, const std::string& key, const Tally& tally) {
    // Counts long past are forgotten, so that guessed addresses and passing clients do not pile up.
    call.store.Prepare("DELETE FROM throttles WHERE ends < ?").Bind(call.now - DAY).Run();
    call.store.Prepare("INSERT OR REPLACE INTO throttles (key, tries, ends) VALUES (?, ?, ?)")
        .Bind(key)
        .Bind(tally.tries)
        .Bind(tally.ends)
        .Run();
}

void ForgetTally(Store& store, const std::string& key) {
    store.Prepare("DELETE FROM throttles WHERE key = ?").Bind(key).Run();
}

/// Failures that make each next try wait twice as long, after the first few free ones. They are counted afresh once
/// the client has been quiet for a while after its last wait.
struct Waits {
    int64_t free;
    int64_t longest;
    int64_t quiet;
};
// One client on one address: the owner's own slips, or one stranger.
constexpr Waits PAIRWAITS{3, 3600, DAY};
// One client on every address: a stranger trying address after address, or a household's slips, which a night's quiet
// forgets.
constexpr Waits CLIENTWAITS{10, 3600, 6 * 3600};

bool Waiting(Queries& store, const std::string& key, int64_t now) { return ReadTally(store, key).ends > now; }

void CountFailure(Call& call, const std::string& key, const Waits& waits) {
    const Tally tally = ReadTally(call.store, key);
    const int64_t failures = (tally.ends + waits.quiet < call.now ? 0 : tally.tries) + 1;
    const int64_t wait = failures <= waits.free
                             ? 0
                             : std::min<int64_t>(waits.longest, 2LL << std::min<int64_t>(failures - waits.free, 20));
    WriteTally(call, key, {failures, call.now + wait});
}

/// At most `most` in a window of `seconds`; after that nothing until the window has passed.
struct Window {
    int64_t most;
    int64_t seconds;
};
// Wrong passwords for one address from every client together: enough for many clients' slips, far more than one
// stranger's waits let through, and a crowd of strangers holds the owner up for ten minutes at a time at most.
constexpr Window ADDRESSFAILURES{20, 600};
constexpr Window RESETMAILS{3, 3600};     // reset mails to one address
constexpr Window CLIENTRESETS{10, 3600};  // resets that one client asks for, whatever the addresses
// New games from one client: room for the players behind one busy shared address (a campus, a carrier's gateway),
// none for a machine that would fill the store with accounts.
constexpr Window CLIENTNEWGAMES{500, 3600};
// Accounts secured from one machine: a window rather than growing waits, so that players who share an address hold
// each other up for an hour at most, however many of them secure their accounts.
constexpr Window CLIENTSECURES{20, 3600};

bool WindowFull(Queries& store, const std::string& key, const Window& window, int64_t now) {
    const Tally tally = ReadTally(store, key);
    return tally.ends > now && tally.tries >= window.most;
}

void CountInWindow(Call& call, const std::string& key, const Window& window) {
    Tally tally = ReadTally(call.store, key);
    if (tally.ends <= call.now) tally = {0, call.now + window.seconds};
    ++tally.tries;
    WriteTally(call, key, tally);
}

std::string AddressKey(std::string_view what, const std::string& email) { return fmt::format("{} {}", what, email); }
std::string ClientKey(std::string_view what, const Call& call) { return fmt::format("{} from {}", what, call.peer); }
std::string PairKey(std::string_view what, const std::string& email, const Call& call) {
    return fmt::format("{} {} from {}", what, email, call.peer);
}

/// A log-in for the address from this client must wait: its own failures, the client's on any address, or a crowd's.
bool LoginHeldUp(Queries& store, const Call& call, const std::string& email) {
    return Waiting(store, PairKey("login", email, call), call.now) ||
           Waiting(store, ClientKey("login", call), call.now) ||
           WindowFull(store, AddressKey("login", email), ADDRESSFAILURES, call.now);
}

// A device that has logged in to an account before is known by its secret, and is held up by its own failures alone:
// neither a crowd's wrong passwords for the address nor a stranger's on its network keep it out. Strangers, and
// devices that send no secret, are counted as above.
constexpr size_t MOSTDEVICES = 20;  // remembered for each account, the last to log in

std::string DeviceKey(const std::string& email, const std::string& device) {
    return fmt::format("login {} device {}", email, device);
}

/// The device of the credentials, when it has logged in to the account of their address before; else "".
std::string KnownDevice(Queries& store, const Credentials& credentials) {
    if (credentials.device.empty()) return {};
    Statement query = store.Prepare(
        "SELECT 1 FROM devices JOIN accounts ON accounts.id = devices.account "
        "WHERE accounts.email = ? AND devices.device = ?");
    query.Bind(credentials.email).Bind(credentials.device);
    return query.Step() ? credentials.device : std::string();
}

/// A log-in for the address must wait: the known device's own failures, or else the stranger's.
bool LoginHeldUp(Queries& store, const Call& call, const std::string& email, const std::string& knownDevice) {
    if (knownDevice.empty()) return LoginHeldUp(store, call, email);
    return Waiting(store, DeviceKey(email, knownDevice), call.now);
}

void RememberDevice(Call& call, const std::string& id, const std::string& device) {
    if (device.empty()) return;
    call.store.Prepare("INSERT OR REPLACE INTO devices (account, device, seen) VALUES (?, ?, ?)")
        .Bind(id)
        .Bind(device)
        .Bind(call.now)
        .Run();
    call.store
        .Prepare(
            "DELETE FROM devices WHERE account = ? AND device NOT IN "
            "(SELECT device FROM devices WHERE account = ? ORDER BY seen DESC LIMIT ?)")
        .Bind(id)
        .Bind(id)
        .Bind(static_cast<int64_t>(MOSTDEVICES))
        .Run();
}

/// This client has asked for its resets of the hour, or the address has had its mails.
bool ResetHeldUp(Queries& store, const Call& call, const std::string& email) {
    return WindowFull(store, ClientKey("reset", call), CLIENTRESETS, call.now) ||
           WindowFull(store, AddressKey("reset", email), RESETMAILS, call.now);
}

// Securing an account hashes its new password, whatever comes of it, so every try counts: against the account, on any
// machine, as a wrong password does at a log-in, and against the machine, on any account, as a reset does.
std::string SecureKey(const std::string& id) { return fmt::format("secure {}", id); }

bool SecureHeldUp(Queries& store, const Call& call, const std::string& id) {
    return Waiting(store, SecureKey(id), call.now) ||
           WindowFull(store, ClientKey("secure", call), CLIENTSECURES, call.now);
}

}  // namespace

Reply NewGame(Call& call) {
    bool maker = false;
    if (!call.body.empty()) {
        // Only the account maker sends anything: its code, in the clear.
        if (call.settings.makerCode.empty() || !SameText(call.body, call.settings.makerCode)) {
            return Reply::Error(std::string(INVALID));
        }
        maker = true;
    }
    const std::string counted = ClientKey("newgame", call);
    if (WindowFull(call.store, counted, CLIENTNEWGAMES, call.now)) return Reply::Error(std::string(TRYLATER));
    CountInWindow(call, counted, CLIENTNEWGAMES);
    Account account = NewAccount(NewId(call.store), call.now, maker);
    StartSession(call, account);
    InsertAccount(call.store, account, call.now);
    return Reply::Success(call.priceText + "^" + account.token + FormatDate(call.now) + account.id);
}

Reply Load(Call& call) {
    const std::vector<std::string> fields = Rules::Split(call.body, '/');
    if (fields.size() < 3) return Reply::Error(std::string(INVALID));
    const std::string& priceVersion = fields.front();
    const std::string& id = fields.back();
    if (id.empty() || id.size() > IDLENGTH) return Reply::Error(std::string(NOTFOUND));
    std::optional<Account> found = LoadAccount(call.store, id);
    if (!found) return Reply::Error(std::string(NOTFOUND));
    Account& account = *found;
    Settle(account, call.now);
    // Nothing is synced before the tutorial's save point, so a game that never passed it starts over from a new base
    // (and the device restarts the tutorial), whatever it bought on the way. A stored save that no longer reads was
    // synced past that point: its base stays as it is, and the game, which reads the save as the server does, warns
    // of it with what support needs to mend it.
    const std::optional<Rules::SaveRecord> save = account.save.empty() ? std::nullopt : ReadSave(account.save);
    const bool damaged = !account.save.empty() && !save;
    if (!damaged && (!save || save->objective < MINSAVESTEP) && !account.maker) {
        const Account fresh = NewAccount(account.id, call.now, false);
        account.base = fresh.base;
        account.timers = fresh.timers;
    }
    StartSession(call, account);
    SaveAccount(call.store, account);

    const std::string currentVersion = call.priceText.substr(0, call.priceText.find('/'));
    const std::string prices = priceVersion == currentVersion ? std::string() : call.priceText;
    const int64_t now = NowAfter(call, account);
    const int rank = account.Challenged(now) ? account.rank + 101 : account.rank;
    std::string reply =
        fmt::format("{}&{}&&&{}&{}%{}%{}%{}%{}%{}%{}*", SocialData(call, account), account.id, prices, account.name,
                    rank, account.accepting ? 1 : 0, account.token, FormatDate(account.lastSave), FormatDate(now),
                    RenderRecord(account, now, Rules::PERSONAL));
    reply += account.save.empty() ? "0/" : account.save;
    if (!account.video.empty()) reply += fmt::format("{}%{}", Rules::Utf16Length(account.video), account.video);
    return Reply::Success(std::move(reply));
}

void PrepareRecoverId(Call& call) {
    LoginCheck check;
    check.credentials = ParseCredentials(call.body);
    if (check.credentials) {
        bool known = false;
        bool blocked = false;
        int64_t tempExpires = 0;
        {
            Reading reading(call.store);
            blocked = LoginHeldUp(reading, call, check.credentials->email, KnownDevice(reading, *check.credentials));
            Statement query =
                reading.Prepare("SELECT pass_hash, temp_hash, temp_expires FROM accounts WHERE email = ?");
            query.Bind(check.credentials->email);
            known = query.Step();
            if (known) {
                check.passHash = query.Text(0);
                check.tempHash = query.Text(1);
                tempExpires = query.Int(2);
            }
        }
        // A blocked address costs no hashing; the handler refuses it.
        if (!blocked) {
            check.passed = CheckPassword(check.credentials->password, check.passHash);
            check.temporary = known && tempExpires > call.now && !check.passed &&
                              CheckPassword(check.credentials->password, check.tempHash);
        }
    }
    call.prepared = std::move(check);
}

Reply RecoverId(Call& call) {
    const auto& check = std::any_cast<const LoginCheck&>(call.prepared);
    if (!check.credentials) return Reply::Error(std::string(NOTFOUND));
    const Credentials& credentials = *check.credentials;
    const std::string& email = credentials.email;
    const std::string device = KnownDevice(call.store, credentials);
    if (LoginHeldUp(call.store, call, email, device)) return Reply::Error(std::string(TRYLATER));

    Statement query = call.store.Prepare("SELECT id, pass_hash, temp_hash, temp_expires FROM accounts WHERE email = ?");
    query.Bind(credentials.email);
    const bool known = query.Step();
    // The password was checked against the hashes as they were a moment ago; one set meanwhile makes that check old.
    if ((known ? query.Text(1) : std::string()) != check.passHash ||
        (known ? query.Text(2) : std::string()) != check.tempHash) {
        return Reply::Error(std::string(TRYLATER));
    }
    const std::string id = known ? query.Text(0) : std::string();
    const bool passed = known && check.passed;
    const bool temporary = known && query.Int(3) > call.now && check.temporary;
    if (!passed && !temporary) {
        if (device.empty()) {
            CountFailure(call, PairKey("login", email, call), PAIRWAITS);
            CountFailure(call, ClientKey("login", call), CLIENTWAITS);
            CountInWindow(call, AddressKey("login", email), ADDRESSFAILURES);
        } else {
            CountFailure(call, DeviceKey(email, device), PAIRWAITS);
        }
        // Remembering the failure must outlast the refusal.
        call.store.Commit();
        call.store.Begin();
        return Reply::Error(std::string(NOTFOUND));
    }
    // A known device's log-in says nothing of the strangers': their counts stand.
    if (device.empty()) {
        ForgetTally(call.store, PairKey("login", email, call));
        ForgetTally(call.store, AddressKey("login", email));
    } else {
        ForgetTally(call.store, DeviceKey(email, device));
    }
    RememberDevice(call, id, credentials.device);
    // A temporary password works once.
    if (temporary)
        call.store.Prepare("UPDATE accounts SET temp_hash = '', temp_expires = 0 WHERE id = ?").Bind(id).Run();
    return Reply::Success(id);
}

void PreparePasswordReset(Call& call) {
    HashedPassword made;
    const std::string email = Rules::ToLower(call.body);
    bool known = false;
    if (IsAddress(email)) {
        Reading reading(call.store);
        Statement query = reading.Prepare("SELECT id FROM accounts WHERE email = ?");
        query.Bind(email);
        known = query.Step() && !ResetHeldUp(reading, call, email);
    }
    // Only an address that has an account, and may have a mail, costs a hash.
    if (known) {
        made.password = RandomText(MAXPASSWORD);
        made.hash = HashPassword(made.password);
    }
    call.prepared = std::move(made);
}

Reply PasswordReset(Call& call) {
    const std::string client = ClientKey("reset", call);
    if (WindowFull(call.store, client, CLIENTRESETS, call.now)) return Reply::Error(std::string(TRYLATER));
    CountInWindow(call, client, CLIENTRESETS);
    const std::string email = Rules::ToLower(call.body);
    if (!IsAddress(email)) return Reply::Success();
    Statement query = call.store.Prepare("SELECT id FROM accounts WHERE email = ?");
    query.Bind(email);
    if (!query.Step()) return Reply::Success();
    const std::string id = query.Text(0);
    // An account that took this address after the groundwork looked gets no mail this time.
    const auto& made = std::any_cast<const HashedPassword&>(call.prepared);
    if (made.hash.empty()) return Reply::Success();
    // The last mail sent this hour still works: the answer is the same, and nothing more is sent.
    const std::string address = AddressKey("reset", email);
    if (WindowFull(call.store, address, RESETMAILS, call.now)) return Reply::Success();
    CountInWindow(call, address, RESETMAILS);
    // The old password stays good: a reset that someone else asked for locks nobody out.
    const std::string& temporary = made.password;
    call.store.Prepare("UPDATE accounts SET temp_hash = ?, temp_expires = ? WHERE id = ?")
        .Bind(made.hash)
        .Bind(call.now + TEMPORARYLIFE)
        .Bind(id)
        .Run();
    call.store.Prepare("INSERT INTO outbox (email, text) VALUES (?, ?)")
        .Bind(email)
        .Bind(fmt::format("Your temporary password is {}. It works once, within the hour.", temporary))
        .Run();
    return Reply::Success();
}

Reply CheckEmail(Call& call) {
    if (!SameText(call.body, call.settings.proof)) return Reply::Error(std::string(INVALID));
    Statement query = call.store.Prepare("SELECT email FROM accounts WHERE id = ? AND email IS NOT NULL");
    query.Bind(call.account->id);
    return Reply::Success(query.Step() ? query.Text(0) : std::string());
}

void PrepareSecureAccount(Call& call) {
    HashedPassword made;
    made.credentials = ParseCredentials(call.body);
    // A session that must wait costs no hashing; the handler refuses it.
    if (made.credentials && call.ahead) {
        bool held = false;
        {
            Reading reading(call.store);
            held = SecureHeldUp(reading, call, call.ahead->id);
        }
        if (!held) made.hash = HashPassword(made.credentials->password);
    }
    call.prepared = std::move(made);
}

Reply SecureAccount(Call& call) {
    const auto& made = std::any_cast<const HashedPassword&>(call.prepared);
    const std::optional<Credentials>& credentials = made.credentials;
    if (!credentials) return Reply::Error(std::string(INVALID));
    const std::string& id = call.account->id;
    // A wait that ended after the groundwork looked left no hash: the next try has one.
    if (SecureHeldUp(call.store, call, id) || made.hash.empty()) return Reply::Error(std::string(TRYLATER));
    CountFailure(call, SecureKey(id), PAIRWAITS);
    CountInWindow(call, ClientKey("secure", call), CLIENTSECURES);
    Statement taken = call.store.Prepare("SELECT id FROM accounts WHERE email = ? AND id != ?");
    taken.Bind(credentials->email).Bind(id);
    if (taken.Step()) {
        // The try is counted all the same.
        call.store.Commit();
        call.store.Begin();
        return Reply::Error(std::string(DUPLICATE));
    }
    call.store.Prepare("UPDATE accounts SET email = ?, pass_hash = ?, temp_hash = '', temp_expires = 0 WHERE id = ?")
        .Bind(credentials->email)
        .Bind(made.hash)
        .Bind(call.account->id)
        .Run();
    // The device that set the password is the owner's as surely as one that logged in with it.
    RememberDevice(call, call.account->id, credentials->device);
    return Reply::Success();
}

}  // namespace Backend
