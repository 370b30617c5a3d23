#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "rules/None.h"

// Eggs: one is laid every so often while the game runs unpaused, and friends send golden ones.
namespace Passive {

enum RewardType : int {
    REWARDGEMS,
    REWARDMONEY,
    REWARDENERGY,
    REWARDMANA,
    REWARDTIME,    ///< one speed-up; the value is its minutes
    REWARDPOTION,  ///< a revival potion
    REWARDGIFT,    ///< a golden egg for every friend
};

struct Present {
    std::string colour;  ///< the egg's picture, "Egg1" to "Egg6"
    int type = NONE;     ///< a RewardType; drawn, like the value, when the egg is opened, unless set beforehand
    int value = 0;
    bool opened = false;
    int level = 1;
    std::string gifterName;  ///< empty for an egg that the player's own chicken laid
    int gifterTitle = NONE;
    int serial = 0;  ///< tells eggs apart while the list moves under them
};

inline constexpr std::size_t MAXREWARDS = 100;

/// Entry k is the unpaused play, in seconds, that raises the bonus from level k to k + 1.
inline constexpr std::array bonusLevels{0, 300, 1800, 3600, 7200, 10800, 14400, 18000, 21600, 25200};
inline constexpr int NUMBONUSLEVELS = static_cast<int>(bonusLevels.size());

inline std::vector<Present> rewards;          ///< gifts join at the front, laid eggs at the end
inline std::optional<Present> currentReward;  ///< the egg that is ripening
inline float nextRewardTime = NONE;           ///< when it is laid
inline float nextRewardTimeDiff = 0;          ///< the time it still needs, frozen by a pause
inline float presentStartTime = NONE;         ///< when the ripening egg starts to wobble
inline float presentFlipTime = NONE;          ///< when it next turns over
inline int playTimeBonus = 1;                 ///< the level of new eggs
inline bool timeRewardOverride = false;       ///< the tutorial makes the next laid egg a one-hour speed-up
inline Ref<Object> presentHalo;               ///< marks the waiting eggs in the scene, where there is one

Present CreateReward(int level);

/// Draws the kind and size of an egg's reward.
void SetRewardValue(Present& reward, int level);

/// Draws the seconds until the next egg.
int SetNextRewardTime();

/// Lays the ripening egg and starts the next one.
void GiveReward();

/// After a load: makes sure that an egg is ripening, and trims the list.
void LoadPresent();

/// Drops the eggs beyond MAXREWARDS.
void TrimRewards();

void InitBonusLevels();
void PresentsUpdate();

/// Opens the egg at `index` and delivers its reward. A gift reward adds an egg to the list, which moves the others.
void OpenReward(std::size_t index);

/// Opens, in order, every egg that is unopened now.
void OpenAllRewards();

/// Removes the opened eggs.
void ClearRewards();

/// Presents, deliveries, offers, gifts, speed-up stock and the battle refill as a new game has them.
void ResetRewards();

}  // namespace Passive
