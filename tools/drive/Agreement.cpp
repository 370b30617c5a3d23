#include "drive/Agreement.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <exception>
#include <optional>
#include <vector>

#include "backend/Account.h"
#include "backend/Store.h"
#include "engine/Time.h"
#include "game/economy/Deliveries.h"
#include "game/economy/Earnings.h"
#include "game/persistence/LoadState.h"
#include "game/persistence/Loading.h"
#include "game/tutorial/Objectives.h"
#include "rules/SecureRecord.h"

namespace DriveAccount {
namespace {

/// A base's pieces as the store writes them, positions to the tenth.
std::vector<std::string> Pieces(const Rules::SecureRecord& base, int type) {
    std::vector<std::string> pieces;
    for (const Rules::PlacedObject& placed : base.objects[static_cast<size_t>(type)]) {
        pieces.push_back(fmt::format("{}@{}", placed.version, Rules::FormatPosition(placed.position)));
    }
    return pieces;
}

class Comparison {
  public:
    template <class T>
    void Same(std::string_view what, const T& game, const T& server) {
        if (game != server) Note(fmt::format("{}: the game has {}, the server {}", what, game, server));
    }
    void Note(std::string_view text) {
        if (!text_.empty()) text_ += "; ";
        text_ += text;
    }
    const std::string& Text() const { return text_; }

  private:
    std::string text_;
};

/// What the server counts as researched, as the game may see it. The server counts a research that has run its time
/// only once the next one starts; the game counts it once its lab has seen the time run out, which a base just loaded
/// may not have yet. Either is the server's.
std::vector<int> ResearchDone(const Backend::Account& account, const std::vector<int>& game) {
    constexpr double LEEWAY = 2;  // seconds between the two clocks' readings
    std::vector<int> done = account.base.researchDone;
    const int running = account.base.researchIndex;
    const std::optional<int64_t> ready = account.timers.researchReady;
    if (game != done && ready && static_cast<double>(*ready) <= Time::WallClock() + LEEWAY && running != NONE &&
        std::ranges::find(done, running) == done.end()) {
        done.push_back(running);
        std::ranges::sort(done);
    }
    return done;
}

}  // namespace

bool AgreesWithServer(const Backend::ServerSettings& server, std::string& differences) {
    if (SaveLoad::ID.empty()) return true;  // a new game that has not reached the server yet
    if (SaveLoad::loadState != SaveLoad::LOADED) {
        differences =
            fmt::format("the account \"{}\" is not loaded (load state {})", SaveLoad::ID, SaveLoad::loadState);
        return false;
    }
    // Before its first lessons are done the game sends nothing, and starts them afresh when it loads again.
    if (Objectives::objective <= Objectives::MINSAVEOBJECTIVE) return true;
    if (Passive::loadedOtherPlayer) {
        differences = "another player's base is on show";
        return false;
    }
    std::optional<Backend::Account> account;
    try {
        Backend::Store store(server.dataDir);
        account = Backend::LoadAccount(store, SaveLoad::ID);
    } catch (const std::exception& failure) {
        differences = fmt::format("cannot read the store: {}", failure.what());
        return false;
    }
    if (!account) {
        differences = fmt::format("the server has no account \"{}\"", SaveLoad::ID);
        return false;
    }
    const Rules::SecureRecord game = SaveLoad::SecureState();
    const Rules::SecureRecord& held = account->base;
    Comparison compare;
    compare.Same("money", game.money, held.money);
    if (game.money != held.money) {
        // What the game has yet to book, or to tell the server of, points at which side lost track.
        const int64_t unsynced = Passive::presentTally.rewardMoney + Passive::questTally.questMoney +
                                 Passive::productionTally.minted + Passive::productionTally.goldCollected +
                                 Passive::offerCredit.money;
        compare.Same("money in the air and unsynced",
                     fmt::format("{} and {}", Passive::AmountInFlight(MONEY), unsynced), std::string("0 and 0"));
    }
    compare.Same("gems", game.gems, held.gems);
    compare.Same("mana", game.mana, held.mana);
    compare.Same("speed-ups", game.speedUps, held.speedUps);
    compare.Same("revival potions", game.revivalPotions, held.revivalPotions);
    // The waves grow harder as time passes, away too, and the server hears of it with the next sync.
    if (game.difficulty < held.difficulty) compare.Same("difficulty", game.difficulty, held.difficulty);
    compare.Same("wall level", game.wallLevel, held.wallLevel);
    compare.Same("buttresses", Rules::FormatButtresses(game.buttresses), Rules::FormatButtresses(held.buttresses));
    compare.Same("defence levels", game.defenceVersions, held.defenceVersions);
    compare.Same("defence slots", game.defenceIndeces, held.defenceIndeces);
    compare.Same("skill levels", game.skillLevels, held.skillLevels);
    // The game reads what was researched only into a lab: the reference bases have researched without one.
    if (!game.objects[RESEARCHER].empty())
        compare.Same("research done", game.researchDone, ResearchDone(*account, game.researchDone));
    for (int type = 0; type < NUMOBJECTTYPES; ++type) {
        if (type == BUTTRESS) continue;
        compare.Same(fmt::format("pieces of type {}", type), Pieces(game, type), Pieces(held, type));
    }
    differences = compare.Text();
    return differences.empty();
}

}  // namespace DriveAccount
