#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/GroundPoint.h"
#include "rules/None.h"

namespace Rules {

inline constexpr int MAXROCKETS = 8;

// What a save record may hold. The game itself stays far inside these, so a value beyond them is a damaged record.
inline constexpr int MAXSAVEDTIMER = 400000000;  ///< seconds either way, over twelve years
inline constexpr int MAXSAVEDOBJECTS = 100;      ///< entries in each list of buildings or turrets
inline constexpr int MAXSAVEDOFFERS = 13;
inline constexpr int MAXSAVEDREWARDS = 100;
inline constexpr int MAXPRESENTLEVEL = 10;  ///< a golden egg's
inline constexpr int MAXGIFTERTITLE = 20;
inline constexpr int NUMSAVEDMINTS = 3;  ///< small, medium and big
inline constexpr size_t MAXQUESTSTATES = 400;
inline constexpr int MAXSAVEDZOMBIES = 1500;
inline constexpr int NUMZOMBIETYPES = 9;
inline constexpr int NUMZOMBIESTATES = 13;
inline constexpr int NUMMAPSIDES = 4;
inline constexpr int NUMCYCLEPHASES = 3;
inline constexpr float MAXZOMBIEREACH = 1000.0f;  ///< how far from the chicken a saved zombie may stand
inline constexpr float MAXFRAMERATE = 1000.0f;
inline constexpr int NUMSAVEDWALLS = 22;

struct SavedSam {
    int ammo = MAXROCKETS;
    std::vector<float> rocketAges;  ///< seconds since each rocket in flight was fired
    GroundPoint target;             ///< of those rockets

    bool operator==(const SavedSam&) const = default;
};

struct SavedMint {
    int mintIndex = NONE;  ///< NONE while the minter is idle
    int remaining = NONE;  ///< NONE once the mint is due

    bool operator==(const SavedMint&) const = default;
};

struct SavedOffer {
    int bought = 0;  ///< how often it has ever been taken
    int state = NONE;

    bool operator==(const SavedOffer&) const = default;
};

struct SavedPresent {
    int colour = 1;  ///< 1 to 6, as in "Egg1"; 0 for an egg without a picture
    int level = 1;
    std::string gifterName;  ///< empty unless a friend sent it
    int gifterTitle = NONE;

    bool operator==(const SavedPresent&) const = default;
};

struct SavedWaves {
    int nextCycleTime = 0;
    int difficultyCycle = 0;
    int nextBunchTime = 0;
    int nextSpawnTime = 0;
    int nextGiantTime = 0;
    int nextDogTime = 0;
    int nextGoldTime = 0;
    int nextKnightsTime = 0;
    int nextCheetahTime = 0;
    int nextBloodTime = 0;
    int numBloodZombies = 0;
    std::optional<int> nextShamanTime;  ///< older records end before these two
    std::optional<int> nextLadderTime;

    bool operator==(const SavedWaves&) const = default;
};

struct SavedZombie {
    int zombieType = 0;
    int state = NONE;
    int mapSide = 0;
    int health = 0;
    int x = 0;
    int z = 0;

    bool operator==(const SavedZombie&) const = default;
};

/// The running state of the own base, which means something only beside its
/// SecureRecord. Every time is in seconds from now. The lists of objects follow
/// the order of that record, and may stop short of a recent purchase.
struct SaveRecord {
    bool paused = false;
    std::vector<SavedSam> sams;
    float metal = 0.0f;
    std::vector<std::optional<int>> boosts;  ///< by hot pot
    std::vector<int> springs;                ///< until each is full
    std::vector<SavedMint> mints;
    int64_t energy = 0;
    std::optional<int> reviveTimer;
    int offerClock = 0;  ///< until the first offer's refresh
    std::vector<SavedOffer> offers;
    int playTime = 0;
    float myFramerate = 30.0f;
    int popup = 0;
    int liked = 0;
    int objective = 0;  ///< the tutorial's step
    int rated = 0;
    int nextDifficultyTime = 0;
    int numBattles = 0;
    int rewardSeed = 0;
    int rewardSpaceSeed = 0;
    std::optional<int> nextRewardTime;
    std::optional<SavedPresent> currentReward;  ///< only its colour and level are stored
    std::vector<SavedPresent> rewards;
    std::string questStates;                      ///< a digit for each quest
    std::vector<std::optional<int>> wallHealths;  ///< nothing for the full health of a segment without a
                                                  ///< buttress
    std::optional<int> explosivesTime;            ///< nothing when the base has none
    SavedWaves waves;
    std::vector<SavedZombie> zombies;

    bool operator==(const SaveRecord&) const = default;
};

std::string FormatSaveRecord(const SaveRecord& record);

/// Reads the whole text and checks every value that indexes a table. On failure
/// `failedStep` receives the number that the player is shown for support.
std::optional<SaveRecord> ParseSaveRecord(std::string_view text, int* failedStep = nullptr);

/// Replaces each run of three or more `c` by `swapChar`, its length and ",". A
/// run that begins within the last three characters is left alone, and so are
/// the counts of an earlier pass.
std::string RunLengthEncode(std::string_view text, char c, char swapChar);

}  // namespace Rules
