// The stock opponents: a base of every strength for each rank, so that a player on an empty server still has
// someone to fight. Each is made from its rank and number alone, and stays as it is.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <vector>

#include "backend/Call.h"
#include "rules/Numbers.h"

namespace Backend {
namespace {

constexpr std::array<std::string_view, STOCKPERRANK> NAMES{"Rotgut", "Husk", "Gnasher", "Mopey"};
constexpr uint32_t SEED = 0x5EED0F;
constexpr std::string_view STOCKID = "stock:";  // never an account's: those are letters and digits

/// Room for the two widest turrets side by side, along a ring and from one ring to the next.
constexpr float SPACING = 6;
constexpr float FIRSTRING = 7;  // from the chicken

/// The turrets' places: on rings round the chicken, inside the wall, each ring turned by chance and its turrets
/// spread evenly round it.
std::vector<Rules::GroundPoint> Spots(int count, std::mt19937& random) {
    constexpr float PI = 3.14159265f;
    std::vector<Rules::GroundPoint> spots;
    for (int ring = 0; static_cast<int>(spots.size()) < count; ++ring) {
        const float radius = FIRSTRING + SPACING * static_cast<float>(ring);
        const int room = static_cast<int>(2 * PI * radius / SPACING);
        const int here = std::min(room, count - static_cast<int>(spots.size()));
        const float step = 2 * PI / static_cast<float>(here);
        const float turn = static_cast<float>(random() % 100) / 100.0f * step;
        for (int k = 0; k < here; ++k) {
            const float angle = turn + step * static_cast<float>(k);
            spots.push_back(
                {Rules::RoundTo(radius * std::sin(angle), 10), Rules::RoundTo(radius * std::cos(angle), 10)});
        }
    }
    return spots;
}

}  // namespace

Account MakeStockOpponent(int rank, int index) {
    std::mt19937 random(SEED + static_cast<uint32_t>(rank * STOCKPERRANK + index));
    Account opponent = NewAccount(fmt::format("{}{}:{}", STOCKID, rank, index), 0, false);
    opponent.name = fmt::format("{}{}", NAMES[static_cast<size_t>(index)], rank);
    opponent.rank = rank;
    Rules::SecureRecord& base = opponent.base;
    base.objects[MACHINEGUN].clear();
    base.gems = base.money = base.mana = 0;
    base.bestTitle = rank;
    // Strength rises with rank; rank 1 is close to the practice bases.
    const int strength = (rank - 1) * STOCKPERRANK + index;
    base.difficulty = 1 + strength / 3;
    base.wallLevel = std::min(Rules::MAXWALLLEVEL, strength / 2);
    const int turrets = std::min(Rules::MAXTURRETS / 2, 2 + strength / 2);
    const int version = std::min(5, strength / 12);
    static constexpr std::array TYPES{MACHINEGUN, SAM, SNIPER, CANNON, TAR, LOGTHROWER};
    const std::vector<Rules::GroundPoint> spots = Spots(turrets, random);
    for (int i = 0; i < turrets; ++i) {
        const int kinds = std::min(static_cast<int>(TYPES.size()), 1 + strength / 10);
        const int type =
            TYPES[static_cast<size_t>(i == 0 ? 0 : static_cast<int>(random() % static_cast<uint32_t>(kinds)))];
        base.objects[static_cast<size_t>(type)].push_back({version, spots[static_cast<size_t>(i)]});
    }
    for (int defence = 0; defence < NUMDEFENCES && defence * 15 < strength; ++defence) {
        base.defenceVersions[static_cast<size_t>(defence)] = 1 + strength / 20;
        base.defenceIndeces[static_cast<size_t>(defence)] = defence;
    }
    for (int wall = 0; wall < Rules::NUMWALLS && wall * 4 < strength; wall += 3) {
        base.buttresses.push_back({std::min(5, strength / 15), wall});
    }
    return opponent;
}

std::optional<Account> StockOpponent(std::string_view name) {
    for (int index = 0; index < STOCKPERRANK; ++index) {
        const std::string_view prefix = NAMES[static_cast<size_t>(index)];
        if (name.size() <= prefix.size() || NameKey(name.substr(0, prefix.size())) != NameKey(prefix)) continue;
        const std::optional<int> rank = Rules::ParseInt(name.substr(prefix.size()));
        if (rank && *rank >= 1 && *rank <= STOCKRANKS && name.substr(prefix.size()) == std::to_string(*rank)) {
            return MakeStockOpponent(*rank, index);
        }
    }
    return std::nullopt;
}

}  // namespace Backend
