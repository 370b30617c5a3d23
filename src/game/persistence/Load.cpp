// Rebuilding a base from its two records.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Chance.h"
#include "engine/Time.h"
#include "game/battle/Attack.h"
#include "game/battle/Hall.h"
#include "game/battle/Opponents.h"
#include "game/battle/Skills.h"
#include "game/core/Away.h"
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
#include "game/defences/Turrets.h"
#include "game/defences/Upgrades.h"
#include "game/defences/WallDefences.h"
#include "game/defences/Walls.h"
#include "game/defences/turrets/Sam.h"
#include "game/defences/turrets/Turret.h"
#include "game/economy/BattleRefill.h"
#include "game/economy/Deliveries.h"
#include "game/economy/FlyingStart.h"
#include "game/economy/Gifts.h"
#include "game/economy/HotPot.h"
#include "game/economy/Minter.h"
#include "game/economy/Offers.h"
#include "game/economy/Presents.h"
#include "game/economy/Quests.h"
#include "game/economy/Researcher.h"
#include "game/economy/SpeedUps.h"
#include "game/economy/Spring.h"
#include "game/persistence/CatchUp.h"
#include "game/persistence/LoadState.h"
#include "game/persistence/Loading.h"
#include "game/persistence/LocalStore.h"
#include "game/server/Account.h"
#include "game/server/Sync.h"
#include "game/tutorial/Objectives.h"
#include "game/zombies/Emp.h"
#include "game/zombies/SmokeCover.h"
#include "game/zombies/Waves.h"
#include "game/zombies/Zombie.h"
#include "game/zombies/ZombieSpawner.h"
#include "rules/BasePrices.h"
#include "rules/Numbers.h"

namespace SaveLoad {
namespace {

using Rules::LoadMode;
using Rules::SaveRecord;
using Rules::SecureRecord;

// How far a load got, for the player to quote when it fails.
enum Marker : int {
    MARK_ENTERED = 0,
    MARK_TURRETS = 1,
    MARK_BASE = 7,
    MARK_BUILDINGS = 9,
    MARK_RECORD = 10,
    MARK_WALLS = 46,
    MARK_RESEARCH = 49,
    MARK_ZOMBIES = 66,
};

// The turrets in the order in which they are placed, which hands out their slots.
constexpr int TURRETORDER[]{MACHINEGUN, SAM, SNIPER, CANNON, TAR, LOGTHROWER};
constexpr int BUILDINGORDER[]{HOTPOT, SPRING, MINTER};

constexpr float CHICKENHEIGHT = 0.025f;

/// What a run of the world reads that neither record holds goes back to a new game's value, whatever the base
/// before, an attack, its check or a catch-up left in it: a load comes out the same, step for step, in any process.
/// A caller that wants otherwise for its battle (the attacker's wall damage, a loosened catch) sets it after the load.
void ForgetTheWorldBefore() {
    using namespace Passive;
    Zombie::wallHitDamage = Zombie::BASEWALLHITDAMAGE;
    Zombie::catchPlayerDist = Zombie::ARRIVEDPLAYER;
    // The defences' levels, strengths, spikes and charges: the secure record puts back those that the base has.
    ResetDefences();
    smokeCover = 0;
    empLoc = {};
    metalTimer = 0;
    currentFrame = 0;
    fframeCounter = 0;
}

int SegmentsFullHealth(const SecureRecord& secure, int wall) {
    int level = NONE;
    for (const Rules::PlacedButtress& buttress : secure.buttresses) {
        if (buttress.wall == wall) level = buttress.level;
    }
    // Before the first wall there is nothing to damage.
    return secure.wallLevel > 0 ? Rules::SegmentHealth(secure.wallLevel, level) : 0;
}

/// What the save record says that the base it belongs to cannot hold. Checked before anything is placed.
bool FitsTheBase(const SaveRecord& record, const SecureRecord& secure) {
    for (size_t w = 0; w < record.wallHealths.size(); ++w) {
        const std::optional<int>& health = record.wallHealths[w];
        if (health && *health > SegmentsFullHealth(secure, static_cast<int>(w))) {
            Passive::crashLog = MARK_WALLS;
            return false;
        }
    }
    if (record.zombies.size() > static_cast<size_t>(Zombie::MAXZOMBIES)) {
        Passive::crashLog = MARK_ZOMBIES;
        return false;
    }
    return true;
}

/// Research that this version's lab does not have cannot be read: the lab would look it up.
bool ResearchFits(const SecureRecord& secure) {
    const bool running = secure.researchIndex == NONE || Researcher::IsResearch(secure.researchIndex);
    const bool done = std::all_of(secure.researchDone.begin(), secure.researchDone.end(), Researcher::IsResearch);
    if (running && done) return true;
    Passive::crashLog = MARK_RESEARCH;
    return false;
}

void PlaceTurrets(const SecureRecord& secure) {
    for (int type : TURRETORDER) {
        for (const Rules::PlacedObject& entry : secure.objects[type]) {
            Object& placed = SpawnByPosn(type, entry.position.x, entry.position.z);
            for (int v = 0; v < entry.version; ++v) Passive::UpgradeTurret(placed, type);
            // Started after its levels, which a start never undoes, and before the record gives it its rockets.
            if (Turret* turret = placed.Get<Turret>()) turret->MyStart();
        }
    }
}

void PlaceButtresses(const SecureRecord& secure) {
    using namespace Passive;
    for (const Rules::PlacedButtress& buttress : secure.buttresses) PlaceButtress(buttress.wall, buttress.level);
}

void BuildWallsAndDefences(const SecureRecord& secure) {
    using namespace Passive;
    while (wallLevel < secure.wallLevel) UpgradeWall();
    explosivesTime = NONE;
    explosivesArmed = true;
    explosivesSpawned = false;
    defenceVersions = secure.defenceVersions;
    for (int slot = 0; slot < Rules::NUMDEFENCESLOTS; ++slot) {
        const int defence = secure.defenceIndeces[slot];
        if (defence == NONE) continue;
        defenceIndeces[slot] = defence;
        defenceEffects[defence] = GetDefenceEffect(defence, true);
        SpawnDefence(defence, slot);
    }
}

void PlaceBuildings(const SecureRecord& secure) {
    for (int type : BUILDINGORDER) {
        for (const Rules::PlacedObject& entry : secure.objects[type]) {
            Object& placed = SpawnByPosn(type, entry.position.x, entry.position.z);
            if (auto* building = placed.Get<ProductionBuilding>()) {
                for (int v = 0; v < entry.version; ++v) building->Upgrade();
            }
        }
    }
}

/// The lab with the research that is done, and the hall with the skills learnt.
void PlaceLabAndHall(const SecureRecord& secure, float theTime) {
    using namespace Passive;
    canOpenAll = canAutoMint = canAutoSpring = false;
    // The record keeps no limit for the hall: it is what the research done allows, counted afresh on every load.
    buyables[ARENA].maxOwned = 0;
    for (const Rules::PlacedObject& lab : secure.objects[RESEARCHER]) {
        SpawnByPosn(RESEARCHER, lab.position.x, lab.position.z);
        for (int done : secure.researchDone) Researcher::Upgrade(done, true);
    }
    for (const Rules::PlacedObject& hall : secure.objects[ARENA]) {
        Object& placed = SpawnByPosn(ARENA, hall.position.x, hall.position.z);
        Arena::skillLevels = secure.skillLevels;
        Arena::RestoreLearning(secure.upgradingSkill, secure.skillTime, theTime);
        // Started here, before whatever follows the load can offer a revenge that a later start would clear.
        if (auto* battleHall = placed.Get<BattleHall>()) battleHall->EnsureStarted();
    }
}

/// A motto "r!" and a digit is one of the stock mottos; anything else is the player's own words.
std::string MottoText(const std::string& motto) {
    if (motto.size() > 2 && motto.starts_with("r!") && motto[2] >= '0' && motto[2] <= '9') {
        const size_t d = static_cast<size_t>(motto[2] - '0');
        if (d < std::size(Arena::originalMottos)) return std::string(Arena::originalMottos[d]);
    }
    return motto;
}

void ReadStocks(const SecureRecord& secure, float theTime) {
    using namespace Passive;
    for (int type = 0; type < NUMOBJECTTYPES; ++type) {
        if (type != ARENA && type != RESEARCHER) buyables[type].maxOwned = secure.maxOwned[type];
    }
    revivalPotions = secure.revivalPotions;
    battlesLeft = secure.battlesLeft;
    battlesResetTime = static_cast<float>(secure.battlesResetTime) + theTime;
    int* const stocks[]{&num15MSpeeds, &num30MSpeeds, &num1HSpeeds, &num3HSpeeds,
                        &num6HSpeeds,  &num12HSpeeds, &num24HSpeeds};
    for (size_t i = 0; i < secure.speedUps.size(); ++i) *stocks[i] = secure.speedUps[i];
}

/// The running state of the own base, on the objects just placed. Timers of the simulated world count from theTime;
/// those of the buildings and the interface ran on through the time away.
class RecordReader {
  public:
    RecordReader(const SaveRecord& record, const SecureRecord& secure, float theTime)
        : r_(record), secure_(secure), theTime_(theTime), away_(secondsOffline), engineTime_(theTime - away_) {}

    void Read() {
        ReadBuildings();
        ReadProgress();
        ReadPresentsAndQuests();
        ReadBattlefield();
    }

  private:
    void ReadBuildings() {
        using namespace Passive;
        crashLog = MARK_RECORD;
        paused = r_.paused;
        if (paused) timePaused = theTime_;
        const auto& sams = placedObjects[SAM];
        for (size_t k = 0; k < sams.size() && k < r_.sams.size(); ++k) {
            if (Sam* sam = sams[k] ? sams[k]->Get<Sam>() : nullptr) ReadSam(*sam, r_.sams[k]);
        }
        metal = r_.metal;
        ReadHotPots();
        const auto& springs = placedObjects[SPRING];
        for (size_t k = 0; k < springs.size() && k < r_.springs.size(); ++k) {
            if (Spring* spring = springs[k] ? springs[k]->Get<Spring>() : nullptr) ReadSpring(*spring, r_.springs[k]);
        }
        // A record may carry the mints of minters that have gone since: they are dropped.
        const auto& minters = placedObjects[MINTER];
        for (size_t k = 0; k < minters.size() && k < r_.mints.size(); ++k) {
            if (Minter* minter = minters[k] ? minters[k]->Get<Minter>() : nullptr) ReadMint(*minter, r_.mints[k]);
        }
        InitTube();
        energy = 0;
        for (int i = 0; i < secure_.tubeState; ++i) UpgradeTube();
        if (r_.energy != NONE) GiveEnergy(r_.energy);
        if (r_.reviveTimer) {
            reviveTimer = static_cast<float>(*r_.reviveTimer) + engineTime_;
            if (reviveTimer < theTime_) {
                reviveTimer = NONE;
                if (dizzyObject) ResetChicken();
            }
        }
    }

    void ReadSam(Sam& sam, const Rules::SavedSam& saved) const {
        sam.ammo = saved.ammo;
        if (saved.rocketAges.empty()) return;
        for (size_t i = 0; i < saved.rocketAges.size(); ++i) {
            sam.startTimes[static_cast<size_t>(saved.ammo) + i] = theTime_ - saved.rocketAges[i];
        }
        sam.target = {saved.target.x, Zombie::BASEHEIGHT, saved.target.z};
        sam.LoadFlyingRockets();
    }

    // The metal that the pots made while the player was away is credited once the cap is known, at the end. A boost
    // counts double only for the part of the time away that it covered.
    void ReadHotPots() {
        const auto& pots = Passive::placedObjects[HOTPOT];
        for (size_t k = 0; k < pots.size() && k < r_.boosts.size(); ++k) {
            HotPot* pot = pots[k] ? pots[k]->Get<HotPot>() : nullptr;
            if (!pot) continue;
            const std::optional<int>& boost = r_.boosts[k];
            const float perSecond = static_cast<float>(pot->production) / 3600.0f;
            if (!boost) {
                pot->boostEnd = NONE;
                offlineMetal_ += away_ * perSecond;
                continue;
            }
            // The record holds what was left of the boost when it was taken; the time away used up part of it.
            const float boosted = std::min(static_cast<float>(*boost), away_);
            offlineMetal_ += (away_ + boosted * (HotPot::BOOSTMULT - 1)) * perSecond;
            pot->boostEnd = static_cast<float>(*boost) + engineTime_;
            pot->production = static_cast<int>(static_cast<float>(pot->production) * HotPot::BOOSTMULT);
        }
    }

    // What the spring gathered while away, for the summary: taken from the first spring that gathered any.
    void ReadSpring(Spring& spring, int remaining) const {
        spring.readyTime = static_cast<int>(static_cast<float>(remaining) + engineTime_);
        if (Passive::offlineManaMade != 0) return;
        const float h = static_cast<float>(spring.HoursWorking());
        const float capacity = 3600.0f * h;
        if (capacity <= 0) return;
        const auto held = [&](float left) { return h * std::min(1.0f - std::trunc(left) / capacity, 1.0f); };
        Passive::offlineManaMade +=
            held(static_cast<float>(spring.readyTime) - theTime_) - held(static_cast<float>(remaining));
    }

    void ReadMint(Minter& minter, const Rules::SavedMint& mint) const {
        if (mint.mintIndex == NONE) return;
        const float remaining = std::trunc(static_cast<float>(mint.remaining) - away_);
        minter.mintIndex = mint.mintIndex;
        minter.readyTime = remaining + theTime_;
        if (Passive::offlineMintTime != 0) return;
        Passive::offlineMintTime = minter.readyTime >= theTime_
                                       ? static_cast<int>(away_)
                                       : static_cast<int>(away_ - (theTime_ - minter.readyTime));
    }

    void ReadProgress() {
        using namespace Passive;
        crashLog = 22;
        float offerClock = static_cast<float>(r_.offerClock) + engineTime_;
        if (offerClock < 0) {
            offerClock += OFFERRESETTIME * std::ceil(-offerClock / OFFERRESETTIME);
        }
        // After a long absence every offer is on show again, from a fresh point in the cycle.
        const bool longAway = away_ > static_cast<float>(Rules::OFFERRESTART);
        offerTimers[0] = longAway ? Chance::Float(0, OFFERRESETTIME) : offerClock;
        CalcOfferTimers();
        for (size_t i = 0; i < offers.size() && i < r_.offers.size(); ++i) {
            offers[i].bought = r_.offers[i].bought;
            offers[i].state = longAway ? NONE : r_.offers[i].state;
        }

        sessionStart = theTime_ - static_cast<float>(r_.playTime);
        playTimeBonus = 0;
        for (int i = 0; i < NUMBONUSLEVELS; ++i) {
            if (bonusLevels[i] < Rules::RoundToInt(theTime_ - sessionStart)) playTimeBonus = i + 1;
        }
        myFramerate = r_.myFramerate;
        popup = r_.popup;
        liked = r_.liked;
        Objectives::objective = r_.objective;
        rated = secure_.ratingRewarded ? PROMPTFOLLOWED : r_.rated;
        nextDifficultyTime = static_cast<float>(r_.nextDifficultyTime) + theTime_;
        Arena::rejectWins = secure_.rejectWins;
        Arena::numBattles = r_.numBattles;
        Randy::rewardSeed = r_.rewardSeed;
        Randy::rewardSpaceSeed = r_.rewardSpaceSeed;
    }

    static Passive::Present MakePresent(const Rules::SavedPresent& saved) {
        Passive::Present present = Passive::CreateReward(saved.level);
        present.colour = saved.colour > 0 ? "Egg" + std::to_string(saved.colour) : std::string();
        return present;
    }

    void ReadPresentsAndQuests() {
        using namespace Passive;
        crashLog = 40;
        // A record without them was saved without them: what the base before had does not come back with it.
        nextRewardTime = NONE;
        nextRewardTimeDiff = 0;
        if (r_.nextRewardTime) {
            nextRewardTime = static_cast<float>(*r_.nextRewardTime) + theTime_ + 0.25f;
            nextRewardTimeDiff = static_cast<float>(*r_.nextRewardTime) + 0.25f;
        }
        currentReward.reset();
        if (r_.currentReward) currentReward = MakePresent(*r_.currentReward);
        rewards = {};
        for (const Rules::SavedPresent& saved : r_.rewards) {
            Present present = MakePresent(saved);
            present.gifterName = saved.gifterName;
            present.gifterTitle = saved.gifterTitle;
            rewards.push_back(std::move(present));
        }
        crashLog = 43;
        ResetQuests();
        // Digits beyond the table are quests that this version of the game does not have.
        for (size_t i = 0; i < r_.questStates.size() && i < quests.size(); ++i) {
            quests[i].doneState = static_cast<QuestState>(r_.questStates[i] - '0');
        }
    }

    void ReadBattlefield() {
        using namespace Passive;
        crashLog = MARK_WALLS;
        const int full = GetMaxWallHealth(wallLevel);
        for (size_t w = 0; w < r_.wallHealths.size(); ++w) {
            const int health = r_.wallHealths[w].value_or(full);
            wallHealths[w] = health;
            if (health == 0 && wallLevel != 0) BreakWall(static_cast<int>(w));
        }
        crashLog = 47;
        if (r_.explosivesTime) {
            explosivesTime = static_cast<float>(*r_.explosivesTime) + theTime_;
            ArmExplosives(false);
        }
        ReadResearch();
        ReadWaves();
        ReadZombies();
        // The stock can only grow to the cap, and only now that the wall has set it.
        crashLog = 67;
        CalcMaxMetal();
        float made = std::max(std::min(offlineMetal_, static_cast<float>(maxMetal) - metal), 0.0f);
        if (offlineMetalMade == 0) offlineMetalMade = static_cast<int>(made);
        metal += made;
        RecalcMetal();
    }

    // The lab's research ran on through the time away. One whose result was claimed on this device but did not reach
    // the server before the records were taken is applied now.
    void ReadResearch() const {
        using namespace Passive;
        crashLog = MARK_RESEARCH;
        if (!secure_.researchTime) {
            Researcher::readyTime = 0;
            Researcher::researchIndex = NONE;
        } else {
            Researcher::readyTime = static_cast<float>(*secure_.researchTime) + theTime_;
            Researcher::researchIndex = secure_.researchIndex;
            if (offlineResearchTime == 0) {
                offlineResearchTime = Researcher::readyTime >= theTime_
                                          ? static_cast<int>(away_)
                                          : static_cast<int>(away_ - (theTime_ - Researcher::readyTime));
            }
            if (Researcher::researchIndex != NONE && LoadLocal(RESEARCHCLAIM + ID) == "1") {
                Researcher::Upgrade(Researcher::researchIndex, true);
                Researcher::researchIndex = NONE;
            }
        }
        flyingStart = secure_.flyingStart;
        if (flyingStart >= 1 && flyingStart < FLYINGSTARTDAYS) nextCollection = Time::Now() + secure_.nextCollection;
    }

    void ReadWaves() const {
        using namespace ZombieSpawner;
        Passive::crashLog = 56;
        const Rules::SavedWaves& w = r_.waves;
        const auto at = [this](int remaining) { return static_cast<float>(remaining) + theTime_; };
        nextCycleTime = at(w.nextCycleTime);
        difficultyCycle = w.difficultyCycle;
        nextBunchTime = at(w.nextBunchTime);
        nextSpawnTime = at(w.nextSpawnTime);
        nextGiantTime = at(w.nextGiantTime);
        nextDogTime = at(w.nextDogTime);
        nextGoldTime = at(w.nextGoldTime);
        nextKnightsTime = at(w.nextKnightsTime);
        nextCheetahTime = at(w.nextCheetahTime);
        nextBloodTime = at(w.nextBloodTime);
        numBloodZombies = w.numBloodZombies;
        // Records from before these two kinds start them at once.
        nextShamanTime = w.nextShamanTime ? at(*w.nextShamanTime) : 0.0f;
        nextLadderTime = w.nextLadderTime ? at(*w.nextLadderTime) : 0.0f;
    }

    void ReadZombies() const {
        Passive::crashLog = MARK_ZOMBIES;
        const bool wasFastForwarding = fastForwarding;
        for (const Rules::SavedZombie& saved : r_.zombies) {
            // Outside a pause the zombie comes back in the catch-up's plain form.
            fastForwarding = !Passive::paused;
            Zombie* zombie = ZombieSpawner::SpawnZombie(
                saved.zombieType,
                {static_cast<float>(saved.x), static_cast<float>(saved.mapSide), static_cast<float>(saved.z)});
            fastForwarding = wasFastForwarding;
            if (!zombie) continue;
            if (!zombie->efficientZombie) {
                if (Object* body = zombie->myTransform.Get()) {
                    body->LookAt({Passive::chickenPos.x, body->Position().y, Passive::chickenPos.z});
                }
                // Armour is not kept: a zombie that comes back without it must not show it.
                if (!zombie->armoured) Destroy(zombie->myArmour);
            }
            zombie->myPosition.y = Zombie::BASEHEIGHT;
            zombie->Reload(saved.state, saved.mapSide);
            zombie->myHealth = saved.health;
        }
    }

    const SaveRecord& r_;
    const SecureRecord& secure_;
    float theTime_;
    float away_;
    float engineTime_;  ///< theTime moved back by the time away, for the timers that ran on meanwhile
    float offlineMetal_ = 0;
};

}  // namespace

bool Load(const SaveRecord* record, const SecureRecord& secure, float theTime, LoadMode mode) {
    using namespace Passive;
    const bool personal = mode == Rules::PERSONAL;
    const int window = windowState;
    windowState = DEBUGWARNING;
    crashLog = MARK_ENTERED;
    // Records that cannot belong together leave the warning up with the step that found it.
    if (personal && (!ResearchFits(secure) || (record && !FitsTheBase(*record, secure)))) return false;

    isLoading = true;
    ForgetTheWorldBefore();
    ResetSeeds();
    // Every load deals the inner points out afresh, so that an attack, its check and its replay agree.
    Zombie::findShuffle = 0;
    numTurrets = 0;
    crashLog = MARK_TURRETS;
    PlaceTurrets(secure);

    crashLog = MARK_BASE;
    PlaceButtresses(secure);
    PlaceChicken({secure.chickenPos.x, CHICKENHEIGHT, secure.chickenPos.z});
    gems = personal ? secure.gems : 0;
    money = personal ? secure.money : 0;
    mana = personal ? secure.mana : 0;
    Arena::titleFightTime = personal ? static_cast<float>(secure.titleFightTime) + theTime : 0.0f;
    BuildWallsAndDefences(secure);
    difficulty = mode == Rules::ATTACKING ? 0 : secure.difficulty;
    Arena::upgradingSkill = NONE;
    if (mode != Rules::ATTACKING) {
        zombiesKilled = lastZombiesKilled = secure.zombiesKilled;
        Arena::myMotto = MottoText(secure.motto);
        Arena::bestTitle = secure.bestTitle;
        totalGifts = secure.totalGifts == NONE ? 0 : secure.totalGifts;
        Arena::numWins = secure.numWins;
    }

    if (personal) {
        PlaceLabAndHall(secure, theTime);
        crashLog = MARK_BUILDINGS;
        PlaceBuildings(secure);
        ReadStocks(secure, theTime);
        if (record) RecordReader(*record, secure, theTime).Read();
    }

    RefreshPlacedScripts();
    crashLog = NONE;
    windowState = window;
    isLoading = false;
    return true;
}

}  // namespace SaveLoad
