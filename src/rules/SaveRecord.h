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

struct SavedSam {
    int ammo = MAXROCKETS;
    std::vector<float> rocketAges;  ///< seconds since each rocket in flight was fired
    GroundPoint target;             ///< of those rockets
};

struct SavedMint {
    int mintIndex = NONE;  ///< NONE while the minter is idle
    int remaining = NONE;  ///< NONE once the mint is due
};

struct SavedOffer {
    int bought = 0;  ///< how often it has ever been taken
    int state = NONE;
};

struct SavedPresent {
    int colour = 1;  ///< 1 to 6, as in "Egg1"; 0 for an egg without a picture
    int level = 1;
    std::string gifterName;  ///< empty unless a friend sent it
    int gifterTitle = NONE;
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
};

struct SavedZombie {
    int zombieType = 0;
    int state = NONE;
    int mapSide = 0;
    int health = 0;
    int x = 0;
    int z = 0;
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
