// The stores that the server's benchmarks run on, and the bases their players keep. A store is made once, beside the
// bench program, and kept for every later run: a million accounts take a while to write.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "backend/Server.h"
#include "rules/SecureRecord.h"

namespace Bench {

inline constexpr int64_t SMALLSTORE = 1'000;
inline constexpr int64_t LARGESTORE = 1'000'000;

/// The bench's own players, the first accounts of every store: each has a late base and its save, a name and no
/// session until it loads. Player k's identifier is PlayerId(k) and its name PlayerName(k).
inline constexpr int PLAYERS = 512;
std::string PlayerId(int player);
std::string PlayerName(int player);

/// The folder of a store of `accounts` accounts (at least PLAYERS), made on first use and kept beside the program.
/// The other accounts are as a crowd of players leaves them: most with a new player's small base and its save, ranks
/// thinning out towards the top, some without a name or a save yet, friends, invitations both ways, messages and
/// eggs waiting. A run changes only the bench's own players.
std::filesystem::path KeptStore(int64_t accounts);

/// A late base, as its player's game last reported it.
Rules::SecureRecord LateBase();
/// The running state of a late base as its game saves it, scrambled as a sync carries it: about 2.6 KB.
std::string LateSave();

/// A server's settings for a store in `folder`, with the bench's keys and the game's prices.
Backend::ServerSettings ServerSettingsFor(const std::filesystem::path& folder);
/// A server on the store in `folder`, with the store's file read through first: a server that has run a while finds
/// its store in the system's cache, and one just made or long unread would be measured on the disk's reads instead,
/// which a busy machine's other work makes as it pleases.
std::unique_ptr<Backend::Server> ServeWarmStore(const std::filesystem::path& folder);

/// One of the bench's players in session, as its game would be after a load.
struct Session {
    std::string id;
    std::string token;
    int request = 0;  ///< the next spend's or sync's counter
};

/// Loads the account `id` from the server on `port`, which starts its session.
Session LoadSession(int port, const std::string& id);
/// Loads player `player` from the server on `port`, which starts its session.
Session LoadPlayer(int port, int player);
/// The form field "Data" of a request under the basic key, as a load's.
std::string BasicForm(const std::string& body);
/// The form field "Data" of a request of the session.
std::string SessionForm(const Session& session, const std::string& body);
/// A sync with the save under the session's present counter, as its game posts it every so often.
std::string SyncForm(const Session& session, const std::string& save);
/// A sync of the session's late base; counted.
std::string NextSyncForm(Session& session);

}  // namespace Bench
