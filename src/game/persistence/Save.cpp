// The own base as records: its running state, and what is built where.
#include <algorithm>
#include <string>

#include "engine/Time.h"
#include "game/battle/Attack.h"
#include "game/battle/Hall.h"
#include "game/battle/Opponents.h"
#include "game/battle/Skills.h"
#include "game/core/Balances.h"
#include "game/core/Buyables.h"
#include "game/core/Chicken.h"
#include "game/core/Clock.h"
#include "game/core/Difficulty.h"
#include "game/core/Notifications.h"
#include "game/core/QuestTable.h"
#include "game/core/Randy.h"
#include "game/core/Shadows.h"
#include "game/core/WindowState.h"
#include "game/defences/EnergyTube.h"
#include "game/defences/Placement.h"
#include "game/defences/WallDefences.h"
#include "game/defences/Walls.h"
#include "game/defences/turrets/Sam.h"
#include "game/economy/BattleRefill.h"
#include "game/economy/Deliveries.h"
#include "game/economy/FlyingStart.h"
#include "game/economy/Gifts.h"
#include "game/economy/HotPot.h"
#include "game/economy/Minter.h"
#include "game/economy/Offers.h"
#include "game/economy/Presents.h"
#include "game/economy/Researcher.h"
#include "game/economy/SpeedUps.h"
#include "game/economy/Spring.h"
#include "game/persistence/LoadState.h"
#include "game/persistence/Loading.h"
#include "game/tutorial/Objectives.h"
#include "game/zombies/Waves.h"
#include "game/zombies/Zombie.h"
#include "game/zombies/ZombieSpawner.h"
#include "rules/Numbers.h"

namespace SaveLoad {
namespace {

using Rules::RoundToInt;

/// An egg's picture as the record holds it: 1 for "Egg1", 0 for anything else.
int ColourNumber(const std::string& colour) {
    // The length is tested first, so that colour[3] is there to read. "Egg3" gives 3, while "Egg7"
    // and "Egg12" both give 0.
    if (colour.size() == 4 && colour.starts_with("Egg") && colour[3] >= '1' && colour[3] <= '6') return colour[3] - '0';
    return 0;
}

/// A moved object goes back where it was picked up, so that the lists are whole; a purchase is left out, and its
/// placement runs on.
void PutBackMovedObject() {
    using namespace Passive;
    // All three must hold: an object is in hand, it stood on the base before, and the pointer to
    // it is set.
    if (!isPositioning || !repositioning || !positioning) return;
    positioning->SetPosition(oldLoc);
    // Called after the move back, so that it looks at the old spot and not at the one the object
    // was dragged to. Its result is not used.
    CanPlace();
    Position();
    repositioning = false;
}

// Rockets are fired from the top slot down: the slots from `ammo` up to MAXROCKETS have been used,
// and those with a start time are still in flight. With two rockets gone, only the last two slots
// are looked at. Ammo of NONE is written as a full load.
Rules::SavedSam SaveSam(const Sam& sam, float s) {
    Rules::SavedSam saved;
    saved.ammo = sam.ammo == NONE ? Sam::MAXROCKETS : sam.ammo;
    for (int j = saved.ammo; j < Sam::MAXROCKETS; ++j) {
        // An age is kept instead of the start time, which means something only on the running
        // simulation clock: started at 95 with the clock at 100, a rocket is written as 5.
        if (sam.startTimes[j] != NONE) saved.rocketAges.push_back(s - sam.startTimes[j]);
    }
    // The target matters only to rockets in flight, so without one it keeps its default.
    if (!saved.rocketAges.empty()) saved.target = {sam.target.x, sam.target.z};
    return saved;
}

// Each list gets one entry per slot of placedObjects, even for an empty slot, so that an entry's
// place in the record still tells which building it belongs to. `e` is the real clock and `s` the
// simulation's; the rockets run on `s`, the other three kinds on `e`.
void SaveBuildings(Rules::SaveRecord& r, float e, float s) {
    using Passive::placedObjects;
    for (const Ref<Object>& placed : placedObjects[SAM]) {
        const Sam* sam = placed ? placed->Get<Sam>() : nullptr;
        r.sams.push_back(sam ? SaveSam(*sam, s) : Rules::SavedSam{});
    }
    for (const Ref<Object>& placed : placedObjects[HOTPOT]) {
        const HotPot* pot = placed ? placed->Get<HotPot>() : nullptr;
        if (pot && pot->boostEnd != NONE) {
            // A boost whose end has passed is written as 0, which differs from the empty value of
            // a pot without a boost.
            r.boosts.emplace_back(std::max(0, RoundToInt(pot->boostEnd - e)));
        } else {
            r.boosts.emplace_back(std::nullopt);
        }
    }
    for (const Ref<Object>& placed : placedObjects[SPRING]) {
        const Spring* spring = placed ? placed->Get<Spring>() : nullptr;
        r.springs.push_back(spring ? std::max(0, RoundToInt(static_cast<float>(spring->readyTime) - e)) : 0);
    }
    for (const Ref<Object>& placed : placedObjects[MINTER]) {
        const Minter* minter = placed ? placed->Get<Minter>() : nullptr;
        Rules::SavedMint mint;
        if (minter && minter->mintIndex != NONE) {
            mint.mintIndex = minter->mintIndex;
            // The index stays when the time is up, so a finished mint is an index with NONE
            // remaining: 12.3 seconds left gives 12, 0.3 rounds to 0 and becomes NONE.
            const int remaining = RoundToInt(minter->readyTime - e);
            mint.remaining = remaining >= 1 ? remaining : NONE;
        }
        r.mints.push_back(mint);
    }
}

Rules::SavedPresent SavePresent(const Passive::Present& present) {
    return {ColourNumber(present.colour), present.level, present.gifterName, present.gifterTitle};
}

// Moments are written as seconds still to go from `e`, as the clock's own values would mean
// nothing in a later session. Timers set to NONE leave their field at its default.
void SaveProgress(Rules::SaveRecord& r, float e) {
    using namespace Passive;
    r.energy = energy;
    if (reviveTimer != NONE) r.reviveTimer = RoundToInt(reviveTimer - e);
    r.offerClock = RoundToInt(offerTimers[0] - e);
    for (const Offer& offer : offers) r.offers.push_back({offer.bought, offer.state});
    r.playTime = playTime;
    r.myFramerate = myFramerate;
    r.popup = popup;
    r.liked = liked;
    r.objective = Objectives::objective;
    r.rated = rated;
    // While paused, the time left is measured from the start of the pause: due at 500 and paused
    // at 440, it stays 60 however long the pause lasts.
    r.nextDifficultyTime = RoundToInt(nextDifficultyTime - (paused ? timePaused : e));
    r.numBattles = Arena::numBattles;
    r.rewardSeed = Randy::rewardSeed;
    r.rewardSpaceSeed = Randy::rewardSpaceSeed;
    if (nextRewardTime != NONE) r.nextRewardTime = RoundToInt(nextRewardTime - e);
    if (currentReward) r.currentReward = SavePresent(*currentReward);
    // An opened egg has paid already: kept, it would come back closed and pay again.
    for (const Present& present : rewards) {
        if (!present.opened) r.rewards.push_back(SavePresent(present));
    }
    // One character per quest, in the order of the table: states 0, 2 and 1 give "021". This holds
    // only while a state fits one digit.
    for (const Quest& quest : quests) r.questStates += static_cast<char>('0' + quest.doneState);
}

void SaveBattlefield(Rules::SaveRecord& r, float e, float s) {
    using namespace Passive;
    const int full = GetMaxWallHealth(wallLevel);
    for (int health : wallHealths) {
        // A wall at full health for its level is written as empty and only a damaged one as a
        // number.
        r.wallHealths.push_back(health == full ? std::nullopt : std::optional<int>(health));
    }
    if (explosivesSpawned) r.explosivesTime = RoundToInt(explosivesTime - s);

    // Time spent paused does not count against the waves.
    const float p = paused ? e - timePaused : 0.0f;
    // With 60 seconds paused, a wave due at 130 and `s` at 100, 60 + 130 - 100 = 90 is written.
    auto wave = [&](float t) { return RoundToInt(p + t - s); };
    using namespace ZombieSpawner;
    // The values go by position, so the order must stay as it is. difficultyCycle and
    // numBloodZombies are no moments and go in unchanged.
    r.waves = {wave(nextCycleTime),   difficultyCycle,     wave(nextBunchTime), wave(nextSpawnTime),
               wave(nextGiantTime),   wave(nextDogTime),   wave(nextGoldTime),  wave(nextKnightsTime),
               wave(nextCheetahTime), wave(nextBloodTime), numBloodZombies,     wave(nextShamanTime),
               wave(nextLadderTime)};

    // The caught chicken's zombies are not kept, nor those of a base still being caught up unless its defeat is to be
    // shown again.
    if (windowState == GOTYOU || (loadState == LOADING && !minReplay)) return;
    // The zombies come last because the return above leaves the whole function; whatever must be
    // kept in every case belongs before it.
    for (const Zombie* zombie : Zombie::Live()) {
        if (zombie->shopPreview) continue;  // the shop's show, not the base's
        // The record has no height or flight data, only x and z, so a flying zombie is written as
        // one walking to the wall.
        const int state = zombie->state == ZombieLife::FLYING ? ZombieLife::MOVETOWALL : zombie->state;
        r.zombies.push_back({zombie->zombieType, state, zombie->mapSide, zombie->myHealth,
                             RoundToInt(zombie->myPosition.x), RoundToInt(zombie->myPosition.z)});
    }
}

}  // namespace

// Not a mere read: a moved object is put back first, before the buildings are gone through. Both
// clocks are read once, so that all times left count from the same instant.
Rules::SaveRecord SaveState() {
    PutBackMovedObject();
    const float e = Time::Now();
    const float s = Passive::SimTime();
    Rules::SaveRecord r;
    r.paused = Passive::paused;
    SaveBuildings(r, e, s);
    r.metal = Passive::metal;
    SaveProgress(r, e);
    SaveBattlefield(r, e, s);
    return r;
}

std::string Save() { return Rules::FormatSaveRecord(SaveState()); }

// This one moves nothing: an object in hand is back in its place only if SaveState ran before.
Rules::SecureRecord SecureState() {
    using namespace Passive;
    Rules::SecureRecord r;
    for (int type = 0; type < NUMOBJECTTYPES; ++type) {
        // Buttresses belong to a wall and not to a spot, so they get their own list below; the
        // skip also leaves their maxOwned at its default.
        if (type == BUTTRESS) continue;
        for (const Ref<Object>& placed : placedObjects[type]) {
            if (!placed) continue;
            const Vec3 at = placed->Position();
            r.objects[type].push_back({PlacedVersion(*placed), {at.x, at.z}});
        }
        r.maxOwned[type] = buyables[type].maxOwned;
    }
    for (int wall = 0; wall < NUMWALLS; ++wall) {
        // Only walls with a buttress are listed, each as level and wall: level 2 on wall 1 gives
        // {2, 1}.
        if (buttressLevels[wall] != NONE) r.buttresses.push_back({buttressLevels[wall], wall});
    }
    r.wallLevel = wallLevel;
    r.defenceVersions = defenceVersions;
    r.defenceIndeces = defenceIndeces;
    r.chickenPos = {chickenPos.x, chickenPos.z};
    r.difficulty = difficulty;
    r.zombiesKilled = zombiesKilled;
    r.totalGifts = totalGifts;
    r.numWins = Arena::numWins;
    r.bestTitle = Arena::bestTitle;
    r.motto = Arena::myMotto;
    r.revivalPotions = revivalPotions;
    r.skillLevels = Arena::skillLevels;
    r.gems = gems;
    r.money = money;
    r.mana = mana;
    // By position, from the shortest speed-up to the longest.
    r.speedUps = {num15MSpeeds, num30MSpeeds, num1HSpeeds, num3HSpeeds, num6HSpeeds, num12HSpeeds, num24HSpeeds};
    r.tubeState = tubeState;
    const float now = Time::Now();
    r.battlesLeft = battlesLeft;
    // Not held at 0: a moment already past gives a negative number, here and for the title fight.
    r.battlesResetTime = RoundToInt(battlesResetTime - now);
    r.titleFightTime = RoundToInt(Arena::titleFightTime - now);
    // The lab's clock is written whether or not it runs; the index says whether it does.
    r.researchTime = RoundToInt(Researcher::readyTime - now);
    r.researchIndex = Researcher::researchIndex;
    if (Arena::upgradingSkill != NONE) {
        r.upgradingSkill = Arena::upgradingSkill;
        // Held at 0, so an upgrade whose time has run out is still written with its skill and
        // nothing left to wait.
        r.skillTime = std::max(0, Rules::ToInt(Arena::readyTime - now));
    }
    for (size_t i = 0; i < Researcher::upgrades.size(); ++i) {
        // The index in the table is what is stored, so entries 0 and 3 done give {0, 3};
        // reordering the upgrades would change what a record means.
        if (Researcher::upgrades[i] && Researcher::upgrades[i]->done) r.researchDone.push_back(static_cast<int>(i));
    }
    r.flyingStart = flyingStart;
    // Kept with its fraction, unlike the rounded times above, and only while the flying start
    // runs.
    if (FlyingStartRunning()) r.nextCollection = nextCollection - now;
    // Only a player who followed the rating link is rewarded; the count of prompts stays in the save record.
    r.ratingRewarded = rated == PROMPTFOLLOWED;
    r.rejectWins = Arena::rejectWins;
    return r;
}

}  // namespace SaveLoad
