#include "rules/PriceTable.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "rules/Numbers.h"
#include "rules/SpeedUps.h"
#include "rules/Text.h"

namespace Rules {
namespace {

// Nothing that the server sends comes near these; a count beyond one is a broken table, not a long one.
constexpr int MAXLIST = 1000;
constexpr int LASTTUBELEVEL = NUMTUBELEVELS - 1;  ///< the most levels that a tube list may give
constexpr int MAXINT = std::numeric_limits<int>::max();
/// The play-time presents keep their first ten thresholds whatever the top level is.
constexpr int MINBONUSLEVEL = 10;

/// The research prices that the table leaves out follow from the level alone. They jump at the level where the
/// second rule takes over.
constexpr int LINEARPRICELEVELS = 13;
constexpr float LINEARPRICE = 20.123178f;
constexpr float STEEPPRICEBASE = 1.9f;
constexpr float STEEPPRICEPOWER = 1.85f;
constexpr float SECONDSPERMINUTE = 60.0f;
constexpr float MINUTESPERHOUR = 60.0f;

/// The order in which the table lists the upgrade prices and, apart from the machine gun, the price lists.
constexpr std::array UPGRADEORDER{MACHINEGUN, SAM, SNIPER, CANNON, SPRING, HOTPOT, TAR, MINTER, BUTTRESS, LOGTHROWER};
constexpr std::array LISTORDER{SNIPER, SAM, MINTER, BUTTRESS, HOTPOT, SPRING, CANNON, TAR, LOGTHROWER};

/// Takes the fields of the table one by one. The first that is missing or wrong fails it for good.
class Fields {
  public:
    explicit Fields(std::string_view text) : pieces_(Split(text, '/')) {}

    bool Ok() const { return ok_; }

    std::string_view Next() {
        if (!ok_ || next_ >= pieces_.size()) {
            ok_ = false;
            return {};
        }
        return pieces_[next_++];
    }

    int Int(int min = 0, int max = MAXINT) {
        const std::optional<int> value = ParseInt(Next());
        Require(value && *value >= min && *value <= max);
        return ok_ ? *value : min;
    }

    /// An empty field is 0.
    int IntOrZero() {
        const std::string_view field = Next();
        if (field.empty()) return 0;
        const std::optional<int> value = ParseInt(field);
        Require(value && *value >= 0);
        return ok_ ? *value : 0;
    }

    float Float(float min = 0.0f) {
        const std::optional<float> value = ParseFloat(Next());
        Require(value && *value >= min);
        return ok_ ? *value : min;
    }

    template <size_t N>
    void Ints(std::array<int, N>& into, int min = 0) {
        for (int& value : into) value = Int(min);
    }

    std::vector<int> Ints(int count) {
        std::vector<int> values(static_cast<size_t>(std::max(count, 0)));
        for (int& value : values) value = Int();
        return values;
    }

    void Require(bool condition) { ok_ = ok_ && condition; }

  private:
    std::vector<std::string> pieces_;
    size_t next_ = 0;
    bool ok_ = true;
};

/// Gives every level past the listed ones the level before it plus `step`.
void FillTube(std::array<TubeLevel, NUMTUBELEVELS>& tube, int TubeLevel::* cell, int listed, int step) {
    for (int level = listed + 1; level < NUMTUBELEVELS; ++level) {
        const int64_t value = int64_t{tube[level - 1].*cell} + step;
        tube[level].*cell = static_cast<int>(std::clamp<int64_t>(value, 0, MAXINT));
    }
}

void ReadTube(Fields& fields, PriceTable& table) {
    const int prices = fields.Int(0, LASTTUBELEVEL);
    for (int level = 1; level <= prices && fields.Ok(); ++level) table.tubeDefn[level].cost = fields.Int();
    FillTube(table.tubeDefn, &TubeLevel::cost, prices, fields.Int());

    const int holds = fields.Int(0, LASTTUBELEVEL);
    for (int level = 0; level <= holds && fields.Ok(); ++level) table.tubeDefn[level].holds = fields.Int();
    FillTube(table.tubeDefn, &TubeLevel::holds, holds, fields.Int());
}

void ReadSkills(Fields& fields, PriceTable& table) {
    constexpr int ATTACKLEVELS = 6;
    constexpr int BICEPSLEVELS = 16;
    constexpr int SLOTLEVELS = 5;
    for (int skill = 0; skill < SKILL_WALLDAMAGE; ++skill) table.skillCosts[skill] = fields.Ints(ATTACKLEVELS);
    // A passive skill starts at level 1, and its price to leave level L is entry L + 1.
    for (const auto& [skill, levels] : {std::pair{SKILL_WALLDAMAGE, BICEPSLEVELS}, {SKILL_EXTRASLOT, SLOTLEVELS}}) {
        std::vector<int>& costs = table.skillCosts[skill];
        costs = fields.Ints(levels);
        costs.insert(costs.begin(), 0);
    }
}

/// The unique researches that a table row may name; any number past them is one that this game does not know.
int UniqueKey(const ResearchTerms& row) { return std::min(row.amount, NUMUNIQUERESEARCHES); }

int64_t FormulaCost(int level) {
    const auto x = static_cast<float>(level);
    const float price = level <= LINEARPRICELEVELS ? x * LINEARPRICE : std::pow(x * STEEPPRICEBASE, STEEPPRICEPOWER);
    return TidyNumber(std::max<int64_t>(ToInt64(price), 0));
}

int FormulaTime(int level, float exponent) {
    // Minutes first, then seconds, each rounded to a float, as the server works them out.
    const float seconds = std::pow(static_cast<float>(level), exponent) * MINUTESPERHOUR * SECONDSPERMINUTE;
    return TidyTime(std::max<int64_t>(ToInt64(std::ceil(seconds)), 0));
}

/// Rows that name the same unique research are one row in the game, and what the table says of the last of them
/// holds for all.
void ShareUniqueRows(std::vector<ResearchTerms>& rows) {
    std::array<int, NUMUNIQUERESEARCHES + 1> last{};
    last.fill(NONE);
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        if (rows[i].myTurret == NONE) last[UniqueKey(rows[i])] = i;
    }
    for (ResearchTerms& row : rows) {
        if (row.myTurret == NONE) row = rows[last[UniqueKey(row)]];
    }
}

void ReadResearch(Fields& fields, PriceTable& table) {
    const int count = fields.Int(1, MAXLIST);
    std::vector<ResearchTerms> rows(static_cast<size_t>(fields.Ok() ? count : 0));
    for (ResearchTerms& row : rows) {
        row.myTurret = fields.Int(NONE, NUMOBJECTTYPES - 1);
        row.amount = fields.Int();
        row.level = fields.Int();
        if (row.myTurret == NONE) row.amount = UniqueKey(row);
    }
    // A shared row's level is the last one given, and its derived time and price come from that level.
    std::vector<int> levels(rows.size());
    {
        std::vector<ResearchTerms> shared = rows;
        ShareUniqueRows(shared);
        for (size_t i = 0; i < rows.size(); ++i) levels[i] = shared[i].level;
    }

    const int lastTime = fields.Int(NONE, count - 1);
    std::vector<int> times = fields.Ints(lastTime + 1);
    const float exponent = fields.Float(-std::numeric_limits<float>::max());
    const int lastCost = fields.Int(0, count - 1);
    std::vector<int> costs = fields.Ints(lastCost + 1);
    fields.Int(std::numeric_limits<int>::min());  // read, and not used
    if (!fields.Ok()) return;

    for (size_t i = 0; i < rows.size(); ++i) {
        const auto row = static_cast<int>(i);
        rows[i].level = levels[i];
        rows[i].time = row <= lastTime ? times[i] : FormulaTime(levels[i], exponent);
        rows[i].cost = row <= lastCost ? costs[i] : FormulaCost(levels[i]);
    }
    ShareUniqueRows(rows);
    table.research = std::move(rows);
}

void ReadDifficulty(Fields& fields, PriceTable& table) {
    table.difficultyIntervals = fields.Ints(fields.Int(1, MAXLIST));
    table.difficultyIncrease = fields.Int();
}

void ReadPresents(Fields& fields, PresentValues& presents) {
    for (int size = 0; size < NUMREWARDSIZES; ++size) {
        presents.moneyRewards[size] = fields.Int();
        presents.manaRewards[size] = fields.Int();
        presents.gemRewards[size] = fields.Int();
        presents.energyRewards[size] = fields.Int();
    }
    fields.Ints(presents.rewardDistribution);
    const float scale = fields.Float();
    fields.Require(scale < static_cast<float>(MAXLIST));
    presents.bonusScale = ToInt(scale);
    presents.maxBonusLevel = fields.Int(MINBONUSLEVEL, MAXLIST);
}

/// Minutes and counts by turns, all of known speed-ups.
std::optional<std::vector<int>> ParseSpeedUps(std::string_view text) {
    std::vector<int> list;
    for (const std::string& piece : Split(text, ',')) {
        const std::optional<int> value = ParseInt(piece);
        if (!value || *value < 0) return std::nullopt;
        if (list.size() % 2 == 0 && SpeedUpIndex(*value) == NONE) return std::nullopt;
        list.push_back(*value);
    }
    return list;
}

void ReadOffers(Fields& fields, PriceTable& table) {
    const int count = fields.Int(std::numeric_limits<int>::min(), MAXLIST);
    for (int i = 0; i < count && fields.Ok(); ++i) {
        OfferContents contents;
        contents.gems = fields.IntOrZero();
        contents.gold = fields.IntOrZero();
        contents.mana = fields.IntOrZero();
        contents.energy = fields.IntOrZero();
        const std::string_view time = fields.Next();
        std::optional<std::vector<int>> speedUps;
        if (!time.empty()) {
            speedUps = ParseSpeedUps(time);
            fields.Require(speedUps.has_value());
        }
        // Offers that this game does not have are read past.
        if (i >= NUMOFFERS || !fields.Ok()) continue;
        contents.time = speedUps ? std::move(*speedUps) : table.offers[i].time;
        table.offers[i] = std::move(contents);
    }
}

void ReadEnemy(Fields& fields, PriceTable& table) {
    ZombieTuning& zombies = table.zombies;
    zombies.zombieHealth = fields.Int();
    zombies.bloodHealth = fields.Int();
    zombies.giantHealth = fields.Int();
    zombies.dogHealth = fields.Int();
    zombies.cheetahHealth = fields.Int();
    zombies.dogSpeed = fields.Float();
    zombies.cheetahSpeed = fields.Float();
    zombies.cheetahSpeedDuration = fields.Float();
    zombies.cheetahRange = fields.Float();
    zombies.giantSpeedMult = fields.Float();

    WaveTuning& waves = table.waves;
    waves.baseZombieIntervals = fields.Int();
    for (float* value : {&waves.minInterval, &waves.giantSpawnMult, &waves.dogSpawnMin, &waves.dogSpawnMax,
                         &waves.goldSpawn, &waves.cheetahSpawn, &waves.knightSpawnMin, &waves.knightSpawnMax,
                         &waves.minBunchInterval, &waves.maxBunchInterval}) {
        *value = fields.Float();
    }
    waves.baseBunchSize = fields.Int();
    waves.maxBunchSize = fields.Int();
}

}  // namespace

std::optional<PriceTable> ParsePriceTable(std::string_view text, const PriceTable& previous) {
    PriceTable table = previous;
    Fields fields(text);

    table.version = fields.Int(std::numeric_limits<int>::min());
    fields.Ints(table.refreshTitlePrices);
    table.timeToGems = fields.Float();
    fields.Require(table.timeToGems > 0.0f);  // it divides
    fields.Ints(table.fastCash);
    fields.Ints(table.fastCashCost);
    table.wallCosts = fields.Ints(fields.Int(1, MAXLIST));
    table.wallCostIncrease = fields.Int();

    for (DefencePrices& defence : table.defences) {
        defence.costMult = fields.Float();
        defence.cost = fields.Int();
    }
    for (const ObjectType type : UPGRADEORDER) fields.Ints(table.objects[type].upgradeCosts);
    for (const ObjectType type : {RESEARCHER, ARENA}) table.objects[type] = {.setCosts = {fields.Int()}};

    // The first machine gun comes with the base, so its list starts at the second.
    ObjectPrices& guns = table.objects[MACHINEGUN];
    guns.setCosts = fields.Ints(fields.Int(0, MAXLIST));
    guns.setCosts.insert(guns.setCosts.begin(), 0);
    guns.costMult = fields.Float();
    for (const ObjectType type : LISTORDER) {
        table.objects[type].setCosts = fields.Ints(fields.Int(0, MAXLIST) + 1);
        table.objects[type].costMult = fields.Float();
    }

    ReadTube(fields, table);
    ReadSkills(fields, table);
    ReadResearch(fields, table);
    ReadDifficulty(fields, table);
    ReadPresents(fields, table.presents);

    for (auto& mints : table.mintValues) fields.Ints(mints);
    fields.Ints(table.springHours, 1);  // a spring fills at one mana an hour of its capacity
    table.moneyPerTitle = fields.Int();
    table.manaPerTitle = fields.Int();
    table.maxBattleMult = fields.Float();
    table.boostPrice = fields.Int();
    table.boostDuration = fields.Int();
    fields.Ints(table.gemPacks);
    ReadOffers(fields, table);
    table.smallGoldValue = fields.Int();
    table.bigGoldValue = fields.Int();
    ReadEnemy(fields, table);

    if (!fields.Ok()) return std::nullopt;
    return table;
}

}  // namespace Rules
