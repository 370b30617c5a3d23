#pragma once

#include <array>

// What the player has earned on the device since the last sync. Each tally lists its counters in the order in which
// a sync sends them, so that writing, reading and subtracting one is a loop over `Counters()`.
namespace Rules {

struct PresentTally {
    int openedRewards = 0;
    int openedLevels = 0;
    int rewardMoney = 0;
    int numMoneyRewards = 0;
    int rewardMana = 0;
    int numManaRewards = 0;
    int rewardGems = 0;
    int numGemRewards = 0;
    int rewardEnergy = 0;
    int numEnergyRewards = 0;
    std::array<int, 4> rewardSpeeds{};  ///< by speed-up index: 15 minutes to 3 hours
    int numPotionRewards = 0;
    int numGiftRewards = 0;

    std::array<int*, 16> Counters() {
        return {&openedRewards,   &openedLevels,     &rewardMoney,      &numMoneyRewards,
                &rewardMana,      &numManaRewards,   &rewardGems,       &numGemRewards,
                &rewardEnergy,    &numEnergyRewards, &rewardSpeeds[0],  &rewardSpeeds[1],
                &rewardSpeeds[2], &rewardSpeeds[3],  &numPotionRewards, &numGiftRewards};
    }
    bool operator==(const PresentTally&) const = default;
};

struct QuestTally {
    int questsCompleted = 0;
    int questMoney = 0;
    int questGems = 0;
    int questEnergy = 0;
    std::array<int, 6> questSpeeds{};  ///< by speed-up index: 15 minutes to 12 hours

    std::array<int*, 10> Counters() {
        return {&questsCompleted, &questMoney,     &questGems,      &questEnergy,    &questSpeeds[0],
                &questSpeeds[1],  &questSpeeds[2], &questSpeeds[3], &questSpeeds[4], &questSpeeds[5]};
    }
    bool operator==(const QuestTally&) const = default;
};

struct ProductionTally {
    int minted = 0;         ///< gold collected from the minters
    int manaBrewed = 0;     ///< mana collected from the springs
    int goldCollected = 0;  ///< gold picked up from zombies
    int goldChests = 0;     ///< how many pickups that was

    std::array<int*, 4> Counters() { return {&minted, &manaBrewed, &goldCollected, &goldChests}; }
    bool operator==(const ProductionTally&) const = default;
};

}  // namespace Rules
