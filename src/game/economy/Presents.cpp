#include "game/economy/Presents.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

#include "engine/Time.h"
#include "game/core/Clock.h"
#include "game/core/Numbers.h"
#include "game/core/Prices.h"
#include "game/core/Randy.h"
#include "game/core/WindowState.h"
#include "game/economy/BattleRefill.h"
#include "game/economy/Deliveries.h"
#include "game/economy/Earnings.h"
#include "game/economy/Gifts.h"
#include "game/economy/Offers.h"
#include "game/economy/SpeedUps.h"
#include "game/server/Sync.h"
#include "game/tutorial/Objectives.h"
#include "game/ui/Animations.h"

namespace Passive {
namespace {

constexpr int NUMEGGPICTURES = 6;
constexpr float ANIMATELEAD = 2;          ///< seconds before an egg is laid that the HUD's egg starts to swell
constexpr float PAUSEDREWARDTIME = 1800;  ///< what a pause with no time on record leaves to go
constexpr int OVERRIDEMINUTES = 60;       ///< the tutorial's egg
constexpr int OPENSYNCDELAY = 5;

int nextSerial = 0;

/// Minutes of the speed-up in an egg of that level.
int SpeedUpMinutes(int level) {
    if (level <= 5) return 15;
    if (level <= 10) return 30;
    if (level <= 15) return 60;
    return 180;
}

/// One of the eight base sizes of a reward kind, on the reward stream.
int DrawBaseSize(const std::array<int, Rules::NUMREWARDSIZES>& sizes) {
    return sizes[Randy::RewardRandomInt(0, static_cast<int>(sizes.size()))];
}

int DrawKind() {
    const auto& weights = prices.presents.rewardDistribution;
    const int total = std::accumulate(weights.begin(), weights.end(), 0);
    const int a = Randy::RewardSpaceRandomInt(0, total);
    int sum = 0;
    for (int kind = 0; kind < static_cast<int>(weights.size()); ++kind) {
        sum += weights[kind];
        if (sum > a) return kind;
    }
    return REWARDMONEY;  // only with no weights at all, before any table was applied
}

/// Books what an opened egg held, and counts it for the next sync.
void Deliver(int kind, int value) {
    Rules::PresentTally& tally = presentTally;
    switch (kind) {
        case REWARDGEMS:
            DeliverGems(value);
            tally.rewardGems += value;
            ++tally.numGemRewards;
            gemsChanged = true;
            break;
        case REWARDMONEY:
            BigPay(value);
            tally.rewardMoney += value;
            ++tally.numMoneyRewards;
            moneyChanged = true;
            break;
        case REWARDENERGY:
            Launch(DeliverEnergy(value));
            tally.rewardEnergy += value;
            ++tally.numEnergyRewards;
            break;
        case REWARDPOTION:
            GivePotions(1);
            ++tally.numPotionRewards;
            potionsChanged = true;
            break;
        case REWARDGIFT:
            ShareGifts(value);
            // The sender's own new egg goes second, behind whatever led the list.
            if (rewards.size() > 1) std::swap(rewards[0], rewards[1]);
            TrimRewards();
            ++tally.numGiftRewards;
            break;
        case REWARDMANA:
            GiveMana(value);
            tally.rewardMana += value;
            ++tally.numManaRewards;
            manaChanged = true;
            break;
        case REWARDTIME: {
            GiveSpeedUp(value, 1);
            const int speed = Rules::SpeedUpIndex(value);
            if (speed != NONE && speed < static_cast<int>(tally.rewardSpeeds.size())) ++tally.rewardSpeeds[speed];
            timeChanged = true;
            break;
        }
        default: break;
    }
}

std::vector<Present>::iterator FindSerial(int serial) {
    return std::find_if(rewards.begin(), rewards.end(), [serial](const Present& p) { return p.serial == serial; });
}

}  // namespace

Present CreateReward(int level) {
    Present present;
    present.colour = "Egg" + std::to_string(Randy::RandomInt(1, NUMEGGPICTURES + 1));
    present.level = level;
    present.serial = ++nextSerial;
    return present;
}

void SetRewardValue(Present& reward, int level) {
    const Rules::PresentValues& table = prices.presents;
    reward.type = DrawKind();
    const float scale =
        1 + static_cast<float>((level - 1) * table.bonusScale) / static_cast<float>(table.maxBonusLevel - 1);
    switch (reward.type) {
        case REWARDGEMS:
        case REWARDMONEY:
        case REWARDENERGY: {
            const auto& sizes = reward.type == REWARDGEMS    ? table.gemRewards
                                : reward.type == REWARDMONEY ? table.moneyRewards
                                                             : table.energyRewards;
            const float sized = scale * static_cast<float>(DrawBaseSize(sizes));
            reward.value = static_cast<int>(TidyNumber(static_cast<int64_t>(sized)));
            break;
        }
        case REWARDMANA:
            reward.value = static_cast<int>(std::ceil(scale * static_cast<float>(DrawBaseSize(table.manaRewards))));
            break;
        case REWARDTIME: reward.value = SpeedUpMinutes(level); break;
        default: reward.value = 1; break;  // a potion, or a golden egg for every friend
    }
}

int SetNextRewardTime() {
    // One minute twice as often as each of the others.
    constexpr std::array SECONDS{60, 60, 120, 900, 1800};
    return SECONDS[Randy::RewardRandomInt(0, static_cast<int>(SECONDS.size()))];
}

void GiveReward() {
    if (!currentReward) currentReward = CreateReward(playTimeBonus);
    rewards.push_back(std::move(*currentReward));
    currentReward = CreateReward(playTimeBonus);
}

void LoadPresent() {
    if (!currentReward) currentReward = CreateReward(playTimeBonus);
    TrimRewards();
}

void TrimRewards() {
    if (rewards.size() > MAXREWARDS) rewards.resize(MAXREWARDS);
}

void InitBonusLevels() { playTimeBonus = 1; }

void PresentsUpdate() {
    if (!Objectives::canSeeBonus) return;
    const float now = Time::Now();
    if (!currentReward) {
        if (paused || windowState != NONE) return;
        currentReward = CreateReward(playTimeBonus);
        nextRewardTime = now + static_cast<float>(SetNextRewardTime());
        return;
    }
    if (paused) {
        // The egg waits out the pause with the time it had left.
        if (nextRewardTimeDiff <= 0) nextRewardTimeDiff = PAUSEDREWARDTIME;
        nextRewardTime = now + nextRewardTimeDiff;
        return;
    }
    if (now >= nextRewardTime - ANIMATELEAD && !animatingPresent && !SaveLoad::fastForwarding) Launch(AnimatePresent());
    if (now > nextRewardTime) {
        nextRewardTime = now + static_cast<float>(SetNextRewardTime());
        GiveReward();
    }
}

void OpenReward(std::size_t index) {
    if (index >= rewards.size() || rewards[index].opened) return;
    Present& present = rewards[index];
    const int level = present.level;
    const Present made = present;
    const bool preset = made.type != NONE;
    if (!preset && timeRewardOverride && present.gifterName.empty()) {
        timeRewardOverride = false;
        present.type = REWARDTIME;
        present.value = OVERRIDEMINUTES;
    } else {
        SetRewardValue(present, level);
    }
    // An egg whose reward was set when it was made pays that: the lessons' first pays what the chicken said it would.
    // Its draw is made all the same, so that the eggs after it come as they would have.
    if (preset) {
        present.type = made.type;
        present.value = made.value;
    }
    const int kind = present.type;
    const int value = present.value;
    // Marked before delivery: a golden egg adds eggs to the list, which moves this one.
    present.opened = true;
    ++presentTally.openedRewards;
    presentTally.openedLevels += level;
    syncTimer = Time::Now() + OPENSYNCDELAY;
    Deliver(kind, value);
}

void OpenAllRewards() {
    std::vector<int> unopened;
    for (const Present& present : rewards) {
        if (!present.opened) unopened.push_back(present.serial);
    }
    for (const int serial : unopened) {
        const auto egg = FindSerial(serial);
        if (egg != rewards.end()) OpenReward(static_cast<std::size_t>(egg - rewards.begin()));
    }
}

void ClearRewards() {
    std::erase_if(rewards, [](const Present& present) { return present.opened; });
}

void ResetRewards() {
    rewards.clear();
    currentReward.reset();
    nextRewardTime = NONE;
    nextRewardTimeDiff = 0;
    presentStartTime = NONE;
    presentFlipTime = NONE;
    InitBonusLevels();
    timeRewardOverride = false;
    ResetDeliveries();
    ResetSpeedUps();
    ResetGifts();
    InitOffers();
    canBuySlotOffer = false;
    ResetBattleRefill();
}

}  // namespace Passive
