#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/Ids.h"
#include "rules/None.h"

namespace Rules {

inline constexpr int NUMUPGRADES = 5;  ///< so an object's version runs from 0 to 5
inline constexpr int NUMVERSIONS = NUMUPGRADES + 1;
inline constexpr int NUMTUBELEVELS = 16;
inline constexpr int NUMOFFERS = 13;
inline constexpr int NUMMINTS = 3;  ///< small, medium and big
inline constexpr int NUMFASTCASH = 5;
inline constexpr int NUMGEMPACKS = 5;
inline constexpr int NUMREWARDKINDS = 7;
inline constexpr int NUMREWARDSIZES = 8;
inline constexpr int NUMUNIQUERESEARCHES = 4;

struct ObjectPrices {
    /// By the number already placed; never empty. The lab and the hall have one
    /// fixed price.
    std::vector<int> setCosts{0};
    float costMult = 1.0f;                        ///< per object past the end of the list
    std::array<int, NUMUPGRADES> upgradeCosts{};  ///< entry v buys version v + 1
};

struct DefencePrices {
    int cost = 0;           ///< of the first level
    float costMult = 0.0f;  ///< per level already bought
};

struct TubeLevel {
    int cost = 0;   ///< of reaching this level
    int holds = 0;  ///< energy
};

struct ResearchTerms {
    int myTurret = NONE;  ///< the object type whose limit rises, or NONE for a
                          ///< unique research
    int amount = 1;       ///< by how many; for a unique research, its number, and NUMUNIQUERESEARCHES for
                          ///< one that this game does not know
    int level = 1;        ///< the difficulty that opens it
    int time = 0;         ///< seconds
    int64_t cost = 0;     ///< energy
};

struct PresentValues {
    std::array<int, NUMREWARDSIZES> moneyRewards{}, manaRewards{}, gemRewards{}, energyRewards{};
    std::array<int, NUMREWARDKINDS> rewardDistribution{};  ///< the weight of each reward kind
    int bonusScale = 2;                                    ///< a present of the top level is 1 + this times as big
    int maxBonusLevel = 20;
};

struct OfferContents {
    int gems = 0;
    int gold = 0;
    int mana = 0;
    int energy = 0;
    std::vector<int> time{0};  ///< speed-ups as pairs of minutes and count; an odd
                               ///< last entry gives nothing
};

struct ZombieTuning {
    int zombieHealth = 250;
    int bloodHealth = 500;
    int giantHealth = 3000;
    int dogHealth = 20;
    int cheetahHealth = 100;
    float dogSpeed = 0.0f;              ///< added to the walking speed
    float cheetahSpeed = 0.0f;          ///< likewise
    float cheetahSpeedDuration = 0.0f;  ///< of the cheetah's aura
    float cheetahRange = 0.0f;
    float giantSpeedMult = 0.0f;
};

struct WaveTuning {
    int baseZombieIntervals = 0;  ///< seconds between single zombies at difficulty 0
    float minInterval = 0.0f;
    float giantSpawnMult = 0.0f;  ///< this and the dogs' are multiples of the
                                  ///< single zombies' interval
    float dogSpawnMin = 0.0f;
    float dogSpawnMax = 0.0f;
    float goldSpawn = 0.0f;  ///< from here on, seconds
    float cheetahSpawn = 0.0f;
    float knightSpawnMin = 0.0f;
    float knightSpawnMax = 0.0f;
    float minBunchInterval = 0.0f;
    float maxBunchInterval = 0.0f;
    int baseBunchSize = 0;  ///< at difficulty 0
    int maxBunchSize = 0;   ///< at the top difficulty
};

/// Everything that the server tunes. What the text leaves to a step or a
/// formula is already worked out here.
struct PriceTable {
    int version = 0;

    // Paid in money.
    std::array<ObjectPrices, NUMOBJECTTYPES> objects;
    std::vector<int> wallCosts{0};  ///< entry n buys level n + 1; never empty
    int wallCostIncrease = 0;       ///< per level past the end of the list
    std::array<DefencePrices, NUMDEFENCES> defences;
    std::array<TubeLevel, NUMTUBELEVELS> tubeDefn;

    // Paid in mana and in energy.
    /// At level L an attack skill costs its entry L and a passive skill its entry
    /// L + 1.
    std::array<std::vector<int>, NUMSKILLS> skillCosts;
    std::vector<ResearchTerms> research;

    // Paid in gems.
    std::array<int, 22> refreshTitlePrices{};  ///< by rank
    float timeToGems = 1.0f;                   ///< seconds that one gem skips
    std::array<int, NUMFASTCASH> fastCash{}, fastCashCost{};
    int boostPrice = 0;  ///< of a hot pot's boost
    int boostDuration = 0;

    // Income.
    std::array<std::array<int, NUMMINTS>, NUMVERSIONS> mintValues{};  ///< by the minter's version, then the mint
    std::array<int, NUMVERSIONS> springHours{};                       ///< of mana that a spring holds, by version
    int moneyPerTitle = 0;                                            ///< a battle's reward per rank of the opponent
    int manaPerTitle = 0;
    float maxBattleMult = 0.0f;
    int smallGoldValue = 0;  ///< a gold zombie's chests
    int bigGoldValue = 0;
    PresentValues presents;
    std::array<int, NUMGEMPACKS> gemPacks{};  ///< tiny, small, medium, big, giant
    std::array<OfferContents, NUMOFFERS> offers;

    // The enemy.
    std::vector<int> difficultyIntervals{0};  ///< seconds; never empty
    int difficultyIncrease = 0;               ///< per step past the end of the list
    ZombieTuning zombies;
    WaveTuning waves;
};

/// Reads and checks the whole "/"-separated text, and gives nothing unless all of it is sound. Offers, speed-up
/// lists and the price of the tube's first level, which it leaves out, stay as in `previous`. Rows of the research
/// table that name one unique research all hold what the last of them says.
std::optional<PriceTable> ParsePriceTable(std::string_view text, const PriceTable& previous = {});

/// The text that the server sends for the contents of data/prices.toml. Its
/// version follows from the values, so any change reaches every player at the
/// next load. Throws std::runtime_error, naming the key that is wrong or
/// missing.
std::string PriceTextFromToml(std::string_view toml);

}  // namespace Rules
