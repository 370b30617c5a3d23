// What the quest player collects, buys, claims and researches at each visit, spending money and mana but no gems
// beyond those that the game gives for boosting the pots.
#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "drive/Driver.h"
#include "drive/QuestPlayerParts.h"
#include "game/battle/Hall.h"
#include "game/battle/Skills.h"
#include "game/core/Balances.h"
#include "game/core/Buyables.h"
#include "game/core/Difficulty.h"
#include "game/core/Prices.h"
#include "game/core/WindowState.h"
#include "game/defences/EnergyTube.h"
#include "game/defences/Placement.h"
#include "game/defences/Purchases.h"
#include "game/defences/Upgrades.h"
#include "game/defences/WallDefences.h"
#include "game/defences/Walls.h"
#include "game/economy/BattleRefill.h"
#include "game/economy/HotPot.h"
#include "game/economy/Minter.h"
#include "game/economy/Pickups.h"
#include "game/economy/Presents.h"
#include "game/economy/Quests.h"
#include "game/economy/Researcher.h"
#include "game/economy/Spring.h"
#include "game/server/Account.h"
#include "game/server/Spending.h"
#include "game/tutorial/Objectives.h"
#include "game/ui/UpgradePanel.h"
#include "rules/BattleRules.h"

namespace QuestPlayer {
namespace {

using namespace Passive;

/// Things bought in a round beyond what the quests ask for.
constexpr int MAXEXTRAS = 4;

// A battle against the first player of the rank, as the hall offers it: the skills are put in their slots if they
// are not there yet, then sent in together from one side, and the end is closed.
constexpr const char* NAMEYOURSELF = R"(
press "?"
wait 1
tap 390 312
wait 0.3
type Plainjane
wait 1
press "Submit"
wait 3
)";
constexpr const char* SEEOPPONENTS = R"(
press "?"
wait 3
)";
constexpr const char* CHOOSEFIRST = R"(
tap 150 300
wait 5
expect windowState == 15
)";
constexpr const char* SLOTSKILLS = R"(
tap 475 555
wait 1
press "Zombies"
wait 0.5
tap 565 555
wait 1
press "Horde"
wait 0.5
tap 655 555
wait 1
press "Accelerate"
wait 0.5
)";
constexpr const char* SENDSKILLS = R"(
press "Attack"
wait 7
tap 565 555
wait 0.3
ground -10 -10
wait 0.5
tap 655 555
wait 0.3
ground 10 -10
wait 0.5
tap 475 555
wait 0.3
ground 0 -12
until windowState >= 19 300
)";

constexpr const char* OPENQUESTS = "press \"ButtonQuest\"\nwait 0.5\n";
constexpr const char* CLAIM = "press \"Claim\"\nuntil busy == 0 10\nwait 1\n";

bool Offered(int row) {
    return std::find(Researcher::visibleList.begin(), Researcher::visibleList.end(), row) !=
               Researcher::visibleList.end() &&
           !Researcher::IsLocked(row);
}

int OpenResearchFor(int type) {
    for (size_t row = 0; row < Researcher::upgrades.size(); ++row) {
        const ResearchRow& research = *Researcher::upgrades[row];
        if (!research.done && research.type == TYPE_TURRET && research.myTurret == type) return static_cast<int>(row);
    }
    return NONE;
}

int OpenResearchOfType(ResearchType type) {
    for (size_t row = 0; row < Researcher::upgrades.size(); ++row) {
        if (!Researcher::upgrades[row]->done && Researcher::upgrades[row]->type == type) return static_cast<int>(row);
    }
    return NONE;
}

}  // namespace

// Collecting.

void Player::PickUp() {
    for (const Ref<Energy>& energy : spawnedEnergies) {
        if (Energy* e = energy.Get(); e && e->state == Energy::ONFLOOR) e->Pick();
    }
    for (const Ref<Gold>& gold : spawnedGolds) {
        if (Gold* g = gold.Get()) g->Pick();
    }
    spawnedGolds.clear();
}

void Player::Collect() {
    const bool night = NextAwayHours() >= NIGHTHOURS;
    for (Minter* minter : Minter::Placed()) {
        if (minter->finishedMinting) {
            minter->Collect();
            Note("collected a mint");
        }
        if (minter->mintIndex == NONE) {
            // The big mint is for the night, when the player can wait for it.
            const int size = night && minter->version >= 1 ? Minter::BIG : Minter::MEDIUM;
            minter->ChooseMint(size);
        }
    }
    for (Spring* spring : Spring::Placed()) {
        if (spring->CanCollect()) {
            spring->Collect();
            Note("collected mana");
        }
    }
    if (Researcher::finishedResearching && Researcher::researchIndex != NONE) {
        if (Researcher* lab = myResearcher.Get()) {
            const int row = Researcher::researchIndex;
            lab->Claim();
            Note(fmt::format("claimed research {}", row));
        }
    }
    driver_.Run(3);  // the coins fly to the bar
}

/// False if a segment is down and the metal does not cover the repair.
bool Player::Repair() {
    if (!canRepairWall || wallLevel <= 0) return true;
    const int cost = GetRepairCost();
    if (static_cast<float>(cost) > metal) return false;
    metal -= static_cast<float>(cost);
    HealWalls();
    Note(fmt::format("repaired the wall for {} metal", cost));
    return true;
}

/// A broken wall that the metal cannot mend yet has its pots boosted with the gems that the game gave.
void Player::BoostPots() {
    if (difficulty < HotPot::BOOSTDIFFICULTY || !canRepairWall || static_cast<float>(GetRepairCost()) <= metal) return;
    for (const Ref<Object>& placed : placedObjects[HOTPOT]) {
        HotPot* pot = placed ? placed->Get<HotPot>() : nullptr;
        if (!pot || pot->boostEnd != NONE || gems < prices.boostPrice) continue;
        pot->BuyBoost();
        if (Settle() && pot->boostEnd != NONE) Note(fmt::format("boosted a hot pot for {} gems", prices.boostPrice));
    }
}

void Player::OpenEggs() {
    int opened = 0;
    for (size_t i = 0; i < rewards.size(); ++i) {
        if (!rewards[i].opened) {
            OpenReward(i);
            ++opened;
        }
    }
    if (opened == 0) return;
    ClearRewards();
    driver_.Run(3);
    Note(fmt::format("opened {} eggs", opened));
}

// The quests.

/// Through the quests window, which shows the quests that wait to be claimed one after another.
void Player::ClaimQuests() {
    if (ClaimableQuest() == NONE) return;
    // The HUD's buttons hide behind a building's window.
    if (interacting || upgraderGUI) CloseBuilding();
    std::string missing;
    if (windowState != QUESTS && !PlayLines(OPENQUESTS, missing)) return;
    for (int quest = ClaimableQuest(); quest != NONE && windowState == QUESTS; quest = ClaimableQuest()) {
        const std::string title = GetQuestTitle(quest);
        if (!PlayLines(CLAIM, missing) || ClaimableQuest() == quest) break;
        Note(fmt::format("claimed \"{}\"", title));
    }
    Settle();
    if (windowState == QUESTS) PlayLines(CLOSEQUESTS, missing);
}

/// The current quest first, then those that the quests window lists, as far as the money goes.
void Player::WorkOnQuests() {
    std::vector<int> worth;
    if (currentQuest >= 0) worth.push_back(currentQuest);
    for (const int type : {QBUILD, QUPGRADE, QRESEARCH}) {
        for (const int quest : GetQuests(type, 5)) {
            if (std::find(worth.begin(), worth.end(), quest) == worth.end()) worth.push_back(quest);
        }
    }
    int64_t reserve = 0;  // what the current quest still needs
    for (const int quest : worth) {
        std::optional<Deal> step = StepTowards(quests[static_cast<size_t>(quest)]);
        if (!step) continue;
        if (step->cost > money) {
            if (quest == currentQuest) reserve = step->cost;
            continue;
        }
        if (Buy(*step)) ClaimQuests();
    }
    BuyCheapest(reserve);
}

/// What brings a quest nearer, if the player can do anything about it now.
std::optional<Deal> Player::StepTowards(const Quest& quest) {
    switch (quest.type) {
        case QBUILD:
            if (quest.object == RESEARCHER) return myResearcher ? std::nullopt : NewObject(RESEARCHER);
            return NewObject(quest.object);
        case QUPGRADE: return UpgradeBelow(quest.object, quest.needed, 1);
        case QUPGRADE3: return UpgradeBelow(quest.object, quest.needed, 3);
        case QWALL: return quest.object == NONE ? WallLevel() : DefenceLevel(quest.object);
        case QTUBE: return TubeLevel();
        case QLEARN: return LearnSkill(quest.object);
        case QBEAT: return Battle();
        case QRESEARCH:
            // The lab runs one research at a time: the first research quest listed has it.
            if (wantedResearch_ == NONE) wantedResearch_ = quest.object;
            return std::nullopt;
        default: return std::nullopt;  // kills, play time, battles and difficulty come by themselves or not
    }
}

bool Player::Buy(const Deal& purchase) {
    const int64_t before = money;
    if (!purchase.buy()) return false;
    if (!Settle()) return false;
    Note(purchase.cost > 0 ? fmt::format("{} for {}", purchase.what, before - money) : purchase.what);
    return true;
}

/// With what the quests leave, less what the current one is saved up for, the cheapest things that make the base
/// stronger or richer, a few a round.
void Player::BuyCheapest(int64_t reserve) { BuyCheapest(reserve, MAXEXTRAS, true); }

/// Before it leaves a base that fell or that it cannot mend, the player spends all it has on its defences and on
/// the pots that make the metal for the wall.
void Player::Fortify() { BuyCheapest(0, std::numeric_limits<int>::max(), false); }

void Player::BuyCheapest(int64_t reserve, int most, bool earners) {
    for (int bought = 0; bought < most; ++bought) {
        std::vector<Deal> useful;
        const auto offer = [&useful](std::optional<Deal> deal) {
            if (deal) useful.push_back(std::move(*deal));
        };
        for (const int type : {MACHINEGUN, SNIPER, SAM, CANNON, TAR, LOGTHROWER, MINTER, HOTPOT, SPRING, BUTTRESS}) {
            if (!earners && (type == MINTER || type == SPRING)) continue;
            offer(NewObject(type));
            offer(UpgradeBelow(type, NUMUPGRADES, std::numeric_limits<int>::max(), true));
        }
        offer(WallLevel());
        for (int defence = 0; defence < NUMDEFENCES; ++defence) offer(DefenceLevel(defence));
        // A full tube wastes what the base picks up.
        if (energy >= energyMax) offer(TubeLevel());
        const auto cheapest = std::min_element(useful.begin(), useful.end(),
                                               [](const Deal& a, const Deal& b) { return a.cost < b.cost; });
        if (cheapest == useful.end() || cheapest->cost > money - reserve || !Buy(*cheapest)) return;
        ClaimQuests();
    }
}

// What can be bought, as the shop, the upgrade panel and the wall window offer it.

std::optional<Deal> Player::NewObject(int type) {
    const int owned = type == RESEARCHER ? (myResearcher ? 1 : 0) : static_cast<int>(placedObjects[type].size());
    if (owned >= buyables[type].maxOwned) {
        // The lab raises the limit; the player researches that first.
        if (wantedResearch_ == NONE) wantedResearch_ = OpenResearchFor(type);
        return std::nullopt;
    }
    return Deal{fmt::format("built a {}", buyables[type].name), GetCost(type), [this, type] { return Place(type); }};
}

/// An upgrade of one of the objects of that type below the level, while fewer than `count` have it. For a quest
/// those nearest the level go first, so that enough of them get there; else the cheapest, the lowest.
std::optional<Deal> Player::UpgradeBelow(int type, int level, int count, bool lowestFirst) {
    auto& placed = placedObjects[type];
    // A buttress keeps its level with its segment, as the upgrade panel shows it.
    const auto levelOf = [type](const Object& object) { return static_cast<int>(GetTurretLevel(object, type).x); };
    std::vector<Ref<Object>> candidates;
    for (const Ref<Object>& object : placed) {
        if (object && levelOf(*object) < level) candidates.push_back(object);
    }
    std::stable_sort(candidates.begin(), candidates.end(), [&](const Ref<Object>& a, const Ref<Object>& b) {
        return lowestFirst ? levelOf(*a) < levelOf(*b) : levelOf(*a) > levelOf(*b);
    });
    const int atLevel = static_cast<int>(placed.size() - candidates.size());
    if (atLevel >= count) return std::nullopt;
    const auto& costs = prices.objects[type].upgradeCosts;
    for (const Ref<Object>& object : candidates) {
        // The next level of one may wait for a higher difficulty while another's is open.
        const int version = levelOf(*object);
        if (!HasNextUpgrade(type, version) || difficulty < buyables[type].upgradeReqs[version]) continue;
        if (version >= static_cast<int>(costs.size())) continue;
        return Deal{fmt::format("upgraded a {} to {}", buyables[type].name, version + 1), costs[version],
                    [object, type, version] {
                        SendUpgrade({object, type, version + 1});
                        return true;
                    }};
    }
    return std::nullopt;
}

std::optional<Deal> Player::WallLevel() {
    if (!Objectives::canBuyWall) {
        if (wantedResearch_ == NONE) wantedResearch_ = OpenResearchOfType(TYPE_WALL);
        return std::nullopt;
    }
    const int64_t cost = GetWallCost();
    return Deal{fmt::format("raised the wall to {}", wallLevel + 1), cost, [cost] {
                    SpendMoney(MONEY_WALL, "", cost);
                    return true;
                }};
}

std::optional<Deal> Player::DefenceLevel(int defence) {
    if (wallLevel < 2) return std::nullopt;
    int slot = DefenceSlot(defence);
    const bool built = slot != NONE;
    if (!built) {
        const auto empty = std::find(defenceIndeces.begin(), defenceIndeces.end(), NONE);
        if (empty == defenceIndeces.end()) return std::nullopt;
        slot = static_cast<int>(empty - defenceIndeces.begin());
    }
    const int64_t cost = GetDefenceCost(defence);
    return Deal{fmt::format("{} {}", built ? "upgraded the" : "built the", defences[defence].name), cost,
                [defence, slot, built, cost] {
                    selectedWall = slot;
                    std::string info;
                    if (!built) {
                        std::array<int, NUMDEFENCESLOTS> layout = defenceIndeces;
                        layout[slot] = defence;
                        info = Rules::FormatDefenceLayout(layout);
                    }
                    SpendMoney(defence, info, cost);
                    return true;
                }};
}

std::optional<Deal> Player::TubeLevel() {
    const std::optional<int> cost = NextTubeCost();
    if (!cost) return std::nullopt;
    return Deal{fmt::format("raised the energy tube to {}", tubeState + 1), *cost, [cost] {
                    SpendMoney(MONEY_UPGRADETUBE, "", *cost);
                    return true;
                }};
}

std::optional<Deal> Player::LearnSkill(int skill) {
    if (!MyArena || Arena::upgradingSkill != NONE || !Arena::CanBeRaised(skill) || !Arena::RequirementMet(skill)) {
        return std::nullopt;
    }
    const std::optional<int> price = Arena::NextPrice(skill);
    if (!price || *price > mana) return std::nullopt;
    // Paid in mana: in money it costs nothing.
    return Deal{fmt::format("learned skill {} for {} mana", skill, *price), 0, [skill] {
                    Launch(SpendMana(skill, [](int learned) { Arena::StartUpgrading(learned); }));
                    return true;
                }};
}

std::optional<Deal> Player::Battle() {
    using Arena::skillLevels;
    if (!MyArena || battlesLeft <= 0 || Arena::rejectWins < Rules::PRACTICEWINS) return std::nullopt;
    if (skillLevels[SKILL_ZOMBIES] < 1 || skillLevels[SKILL_HORDE] < 1 || skillLevels[SKILL_SPEED] < 1) {
        return std::nullopt;
    }
    return Deal{"attacked a player", 0, [this] { return Fight(); }};
}

/// Through the hall to a battle and back home. True if it was won.
bool Player::Fight() {
    std::string error;
    Arena::Interact(true);
    driver_.Run(2);
    const bool slotted = std::find(attackSkills.begin(), attackSkills.end(), NONE) == attackSkills.end();
    const bool named = !Arena::myName.empty() || PlayLines(NAMEYOURSELF, error);
    const bool listed = named && (MyArena->window == Arena::CHOOSE || PlayLines(SEEOPPONENTS, error));
    const bool fought = listed && PlayLines(CHOOSEFIRST, error) && (slotted || PlayLines(SLOTSKILLS, error)) &&
                        PlayLines(SENDSKILLS, error);
    const bool won = windowState == VICTORY;
    Note(fought ? (won ? "won a battle" : "lost a battle") : fmt::format("could not fight: {}", error));
    if (windowState == VICTORY || windowState == TIMEOUT || windowState == ATTACKING || windowState == PICKING) {
        // Back on the own base, which the hall loads again.
        if (!CloseWindows(error) || !Arrive(error)) battleError_ = error;
    } else {
        Arena::Interact(false);
    }
    return won;
}

// Research.

void Player::Research() {
    if (!myResearcher || Researcher::researchIndex != NONE) {
        wantedResearch_ = NONE;
        return;
    }
    Researcher::SetVisibleList();
    int row = NONE;
    // A wall that fell wants buttresses more than anything else the lab offers, then more guns.
    if (const int buttresses = OpenResearchFor(BUTTRESS); fell_ && buttresses != NONE && Offered(buttresses))
        row = buttresses;
    // Then more of the turrets that do the killing.
    for (const int type : {MACHINEGUN, SNIPER, SAM}) {
        if (const int more = OpenResearchFor(type); fell_ && row == NONE && more != NONE && Offered(more)) row = more;
    }
    if (row == NONE && wantedResearch_ != NONE && Offered(wantedResearch_)) row = wantedResearch_;
    if (row == NONE) {
        // Else the cheapest on offer: the more the base may place, the more the quests can ask.
        for (const int offered : Researcher::ordered) {
            if (Offered(offered) && Researcher::upgrades[static_cast<size_t>(offered)]->cost <= energy) {
                row = offered;
                break;
            }
        }
    }
    wantedResearch_ = NONE;
    if (row == NONE) return;
    const ResearchRow& research = *Researcher::upgrades[static_cast<size_t>(row)];
    if (research.cost > energy) {
        // A research that the tube cannot hold waits for a taller tube.
        if (research.cost > energyMax) {
            if (auto tube = TubeLevel(); tube && tube->cost <= money) Buy(*tube);
        }
        return;
    }
    Researcher::RequestResearch(row);
    Settle();
    if (Researcher::researchIndex == row) Note(fmt::format("started research {} ({})", row, research.name));
}

}  // namespace QuestPlayer
