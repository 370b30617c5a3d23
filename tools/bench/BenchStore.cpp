/*
 * Builds the databases that the server benchmarks run against, starts a server on one and makes
 * the requests its players send. KeptStore returns a finished store or has Fill write one, with
 * the bench's own players first and generated fillers after them. ServeWarmStore then starts a
 * server on that folder, LoadSession obtains a session's token from it, and the form functions
 * encipher further requests with that token. The settings and the forms share the same key
 * constants, so the two ends understand each other. Filler contents depend on the account number
 * alone, apart from times taken from the clock.
 */
#include "BenchStore.h"

#include <fmt/format.h>
#include <httplib.h>
#include <unistd.h>

#include <bit>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "app/Paths.h"
#include "backend/Account.h"
#include "backend/Store.h"
#include "game/defences/ReferenceBases.h"
#include "rules/Cipher.h"
#include "rules/Encode.h"
#include "rules/SaveRecord.h"
#include "rules/Text.h"

namespace Bench {
namespace {

/// Raised whenever what a kept store holds changes, so that an older one is made again rather than measured.
constexpr int MAKERVERSION = 2;

// These go both into ServerSettingsFor and into the request forms. Changing one in a single place
// would leave the server unable to read what the bench sends.
const std::string KEY = "BenchKeyOfThirtyTwoLettersDigit0";
const std::string IV = "0f1e2d3c4b5a6978";
const std::string DYNAMIC = "BenchDynamicPart";
constexpr Rules::FillerDigits FILLER{1, 2, 3, 4, 5};

/// Random-looking, as the server's own identifiers are, and the same in every store: ten letters and digits.
std::string FillerId(int64_t account) {
    static constexpr std::string_view SYMBOLS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // The SplitMix64 mixing steps: neighbouring account numbers come out as unrelated values, yet
    // the same number gives the same identifier in any run, so links can name an account without
    // looking it up.
    uint64_t mixed = static_cast<uint64_t>(account) + 0x9E3779B97F4A7C15ULL;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9ULL;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBULL;
    mixed ^= mixed >> 31;
    std::string id;
    // Takes base-62 digits from the low end, dividing by 62 after each one.
    for (int i = 0; i < 10; ++i, mixed /= SYMBOLS.size()) id += SYMBOLS[mixed % SYMBOLS.size()];
    return id;
}
// Messages store this name as their sender, so it has to match the name that Fill gives the
// account.
std::string FillerName(int64_t account) { return fmt::format("Player{}", account); }

/// Half the players are at the first rank, a quarter at the second, and so on up to the last.
int FillerRank(int64_t account) { return 1 + std::min(19, std::countr_zero(static_cast<uint64_t>(account) + 1)); }

/// A new player's save, just past the tutorial.
std::string SmallSave() {
    Rules::SaveRecord record;
    record.objective = 999;
    // Compression comes first, since enciphered text has no repetition left to squeeze out.
    return Encode::Encrypt(Encode::Compress(Rules::FormatSaveRecord(record)));
}

// A row runs one way, from owner to other. With OR IGNORE, a row that clashes with one already
// there is dropped silently and the earlier state stays.
void Link(Backend::Store& store, const std::string& owner, const std::string& other, int state) {
    store.Prepare("INSERT OR IGNORE INTO links (owner, other, state) VALUES (?, ?, ?)")
        .Bind(owner)
        .Bind(other)
        .Bind(state)
        .Run();
}

// A friendship is two rows, one in each direction, both with state 1.
void Friends(Backend::Store& store, const std::string& one, const std::string& other) {
    Link(store, one, other, 1);
    Link(store, other, one, 1);
}

// The recipient is an account's identifier but the sender is a player's name; both are plain
// strings, so a swap would compile.
void Message(Backend::Store& store, const std::string& recipient, const std::string& sender) {
    store.Prepare("INSERT INTO messages (recipient, sender, sent, body) VALUES (?, ?, '2027-01-15 08:00:00', ?)")
        .Bind(recipient)
        .Bind(sender)
        .Bind("See you in the hall!")
        .Run();
}

// The count is fixed at 1: a clashing second gift is ignored rather than added up.
void Gift(Backend::Store& store, const std::string& recipient, const std::string& sender) {
    store.Prepare("INSERT OR IGNORE INTO gifts (recipient, sender, count) VALUES (?, ?, 1)")
        .Bind(recipient)
        .Bind(sender)
        .Run();
}

void Fill(const std::filesystem::path& folder, int64_t accounts) {
    const int64_t now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    Backend::Store store(folder);
    // One transaction spans all the inserts, so that a million accounts do not cost a commit each.
    // It is declared after the store and so is destroyed before it.
    Backend::Transaction transaction(store);
    // Built once, as all the bench's players get the same base and save.
    const Rules::SecureRecord late = LateBase();
    const std::string lateSave = LateSave();
    for (int player = 0; player < PLAYERS; ++player) {
        Backend::Account account = Backend::NewAccount(PlayerId(player), now, false);
        account.name = PlayerName(player);
        account.base = late;
        account.save = lateSave;
        Backend::InsertAccount(store, account, now);
    }
    const std::string smallSave = SmallSave();
    // Filler numbers start at PLAYERS, since the numbers below belong to the bench's own players.
    for (int64_t i = PLAYERS; i < accounts; ++i) {
        // Spreads the accounts' times over the day before now instead of giving them all the same
        // second.
        Backend::Account account = Backend::NewAccount(FillerId(i), now - i % Backend::DAY, false);
        // Rank follows the trailing zero bits of i + 1: account 512 gives 513, which is odd, so
        // rank 1; account 1023 gives 1024, with ten zeros, so rank 11.
        account.rank = FillerRank(i);
        account.base.bestTitle = account.rank;
        // One in ten has not passed the tutorial yet: no name, nothing synced.
        if (i % 10 != 9) {
            account.name = FillerName(i);
            account.save = smallSave;
        }
        Backend::InsertAccount(store, account, now);
    }
    // Friends in pairs, invitations both ways, a message and an egg here and there.
    for (int64_t i = PLAYERS; i + 3 < accounts; i += 4) {
        // Each whole group of four is wired alike. For i = 512, accounts 512 and 513 are friends,
        // 513 links to 515, 514 links to 512, and 515 gets a message from Player514. The sender i
        // + 2 is even while nameless accounts end in 9, so the sender has a name as long as
        // PLAYERS stays even.
        Friends(store, FillerId(i), FillerId(i + 1));
        Gift(store, FillerId(i), FillerId(i + 1));
        Link(store, FillerId(i + 1), FillerId(i + 3), 2);
        Link(store, FillerId(i + 2), FillerId(i), 3);
        Message(store, FillerId(i + 3), FillerName(i + 2));
    }
    // Each of the bench's players has friends, invitations to answer, one waiting and messages.
    const int64_t fillers = accounts - PLAYERS;
    // Wraps round when players need more fillers than there are. With 1000 accounts there are 488
    // fillers, so n = 3583 gives 167, account 679. It would divide by zero without fillers, which
    // the loop's condition prevents.
    const auto filler = [&](int64_t n) { return FillerId(PLAYERS + n % fillers); };
    for (int player = 0; player < PLAYERS && fillers > 0; ++player) {
        const std::string id = PlayerId(player);
        for (int n = 0; n < 3; ++n) {
            // Each player takes a run of seven consecutive fillers, offsets 0 to 6: player 0
            // starts at filler 0, player 1 at filler 7.
            Friends(store, id, filler(7 * player + n));
            Gift(store, id, filler(7 * player + n));
        }
        // Direction tells the invitations apart: here the filler owns the link, so the player has
        // two to answer; below the player owns it and is the one waiting.
        Link(store, filler(7 * player + 3), id, 2);
        Link(store, filler(7 * player + 4), id, 2);
        Link(store, id, filler(7 * player + 5), 2);
        Message(store, id, FillerName(PLAYERS + (7 * player + 6) % fillers));
    }
    transaction.Commit();
}

}  // namespace

// Five padded digits make identifiers of ten characters, as long as the fillers': player 7 is
// bench00007.
std::string PlayerId(int player) { return fmt::format("bench{:05}", player); }
std::string PlayerName(int player) { return fmt::format("Bencher{}", player); }

std::filesystem::path KeptStore(int64_t accounts) {
    if (accounts < PLAYERS) throw std::invalid_argument("a bench store holds at least the bench's players");
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    // Where the program's own path cannot be read, the stores are kept in the system's temporary
    // folder instead.
    const std::filesystem::path home = error ? std::filesystem::temp_directory_path() : program.parent_path();
    const std::filesystem::path folder = home / "bench-stores" / fmt::format("{}-accounts-v{}", accounts, MAKERVERSION);
    // The database file is the mark of a finished store; the count and the maker's version in the
    // folder's name keep different stores apart.
    if (std::filesystem::exists(folder / "roost.db")) return folder;
    // Made aside and put in place whole, so that a run cut short never leaves half a store to be measured.
    const std::filesystem::path making = folder.string() + fmt::format(".making-{}", getpid());
    // Process numbers are reused, so an earlier run that was cut short may have left a folder of
    // this name.
    std::filesystem::remove_all(making);
    const auto start = std::chrono::steady_clock::now();
    std::fprintf(stderr, "making a store of %lld accounts in %s\n", static_cast<long long>(accounts), folder.c_str());
    // Fill's store object is gone once it returns, so it no longer holds the folder when that is
    // renamed.
    Fill(making, accounts);
    // A folder without a database would otherwise block the rename if anything were in it.
    if (!std::filesystem::exists(folder / "roost.db")) std::filesystem::remove_all(folder);
    std::error_code taken;
    // The form with an error code does not throw: renaming onto a folder that has files in it
    // fails, which is how a store finished by another run is noticed.
    std::filesystem::rename(making, folder, taken);
    // Another run may have put its own in place meanwhile: that one serves.
    if (taken) std::filesystem::remove_all(making);
    std::fprintf(stderr, "made in %.1f s\n",
                 std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    return folder;
}

Rules::SecureRecord LateBase() {
    const std::optional<Passive::ReferenceBase> found = Passive::FindReferenceBase("late");
    if (!found) throw std::runtime_error("there is no late reference base");
    const Passive::ReferenceBase& late = *found;
    Rules::SecureRecord base;
    base.difficulty = late.difficulty;
    base.wallLevel = late.wallLevel;
    base.defenceIndeces = late.defences;
    base.defenceVersions = late.defenceVersions;
    for (const Passive::BasePiece& piece : late.pieces) {
        // The piece's type is the index into objects, so both must number the types alike.
        base.objects[static_cast<size_t>(piece.type)].push_back({piece.version, {piece.x, piece.z}});
    }
    for (const Passive::BaseButtress& buttress : late.buttresses)
        base.buttresses.push_back({buttress.level, buttress.wall});
    base.money = 1'000'000;
    return base;
}

/// A few SAMs with rockets in the air, its minters, the offers, a row of presents, the quests, the wall and a night's
/// zombies, as the game's own late saves are.
std::string LateSave() {
    Rules::SaveRecord record;
    record.objective = 999;
    record.metal = 412.5f;
    record.energy = 18'250;
    for (int i = 0; i < 4; ++i) record.sams.push_back({5, {0.4f, 1.25f, 2.5f}, {12.5f + i, -30.25f}});
    for (int i = 0; i < 6; ++i) record.boosts.push_back(i % 2 == 0 ? std::optional<int>(3600 + i) : std::nullopt);
    for (int i = 0; i < 6; ++i) record.springs.push_back(1800 + 60 * i);
    for (int i = 0; i < 3; ++i) record.mints.push_back({i, 2400 - 300 * i});
    // Filled up to the limit the format allows, as are the walls below.
    for (int i = 0; i < Rules::MAXSAVEDOFFERS; ++i) record.offers.push_back({i % 3, NONE});
    for (int i = 0; i < 12; ++i) record.rewards.push_back({1 + i % 6, 1 + i % 4, i % 3 == 0 ? "Henrietta" : "", i % 5});
    record.questStates = std::string(120, '2');
    for (int i = 0; i < Rules::NUMSAVEDWALLS; ++i)
        record.wallHealths.push_back(i % 3 == 0 ? std::optional(700) : std::nullopt);
    // The zombies stand on a line from (-120, 85) to (-4, -2), with types and map sides taken in
    // turn.
    for (int i = 0; i < 30; ++i)
        record.zombies.push_back({i % Rules::NUMZOMBIETYPES, 2, i % Rules::NUMMAPSIDES, 90, -120 + 4 * i, 85 - 3 * i});
    const std::string text = Rules::FormatSaveRecord(record);
    // Reads the text back before it is scrambled, so that a record the format no longer accepts
    // stops the bench here and not in the middle of a measurement.
    if (!Rules::ParseSaveRecord(text)) throw std::runtime_error("the late base's save does not read");
    return Encode::Encrypt(Encode::Compress(text));
}

Backend::ServerSettings ServerSettingsFor(const std::filesystem::path& folder) {
    std::ifstream prices(Paths::PriceFile());
    std::ostringstream text;
    text << prices.rdbuf();
    Backend::ServerSettings settings;
    settings.dataDir = folder;
    settings.basicKey = KEY;
    settings.iv = IV;
    settings.dynamicKey = DYNAMIC;
    settings.proof = "proof";
    settings.confirm = "confirm";
    settings.pricesToml = text.str();
    return settings;
}

std::unique_ptr<Backend::Server> ServeWarmStore(const std::filesystem::path& folder) {
    std::ifstream file(folder / "roost.db", std::ios::binary);
    std::vector<char> chunk(1 << 20);
    // The bytes are thrown away; reading them is what brings the file into the system's cache. The
    // last, partial chunk sets the stream's fail state and ends the loop, though its bytes have
    // been read too.
    while (file.read(chunk.data(), static_cast<std::streamsize>(chunk.size()))) {
    }
    std::string error;
    std::unique_ptr<Backend::Server> server = Backend::StartLocalServer(ServerSettingsFor(folder), error);
    if (!server) throw std::runtime_error(error);
    return server;
}

Session LoadSession(int port, const std::string& id) {
    Session session{id, {}, 0};
    httplib::Client http("127.0.0.1", port);
    const std::string data = BasicForm("/1.0/" + session.id);
    const auto reply = http.Post("/load.php", httplib::MultipartFormDataItems{{"Data", data, "", ""}});
    // The 8 is the length of "SUCCESS:". A failed connection, another answer and a text that does
    // not decipher all end as an empty optional.
    const std::optional<std::string> plain =
        reply && reply->body.starts_with("SUCCESS:") ? Rules::Decipher(reply->body.substr(8), KEY, IV) : std::nullopt;
    if (!plain) throw std::runtime_error("a bench account's load failed");
    // The part before the first '*' must have six fields split by '&'; the sixth is split again by
    // '%', and its fourth value is the token. A wrong count leaves fields empty, so the one check
    // below covers both cases.
    const std::vector<std::string> head = Rules::Split(plain->substr(0, plain->find('*')), '&');
    const std::vector<std::string> fields = head.size() == 6 ? Rules::Split(head[5], '%') : std::vector<std::string>{};
    if (fields.size() < 4) throw std::runtime_error("a bench account's load did not read");
    session.token = fields[3];
    return session;
}

Session LoadPlayer(int port, int player) { return LoadSession(port, PlayerId(player)); }

std::string BasicForm(const std::string& body) { return Rules::Encipher(body, KEY, IV, FILLER); }

std::string SessionForm(const Session& session, const std::string& body) {
    // The key depends on the token, so a session has to be loaded before its forms can be made.
    const std::string key = Rules::SessionKey(session.token, session.id, DYNAMIC);
    // The head carries the identifier under the basic key and the body follows under the session's
    // own key, so the receiver can learn whose key it needs before reading the body.
    return Rules::Encipher(session.id, KEY, IV, FILLER).substr(0, Rules::ENVELOPEHEAD) +
           Rules::Encipher(body, key, IV, FILLER);
}

std::string SyncForm(const Session& session, const std::string& save) {
    // The body opens with the counter and a slash, and the save is the last of the fields split by
    // '^'. The counter is not advanced here, so two calls in a row carry the same number.
    return SessionForm(session, std::to_string(session.request) + "/60^100^3^500^^^^^^20^5^7^1^^" + save);
}

std::string NextSyncForm(Session& session) {
    // Made on the first call and reused, so later calls do not pay for building, compressing and
    // enciphering the save.
    static const std::string save = LateSave();
    const std::string form = SyncForm(session, save);
    // Advanced after the form is built: a new session's first sync carries 0 and the next 1. It
    // counts forms made, whether or not they are posted.
    ++session.request;
    return form;
}

}  // namespace Bench
