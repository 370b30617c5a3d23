#include "drive/QuestPlayer.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <optional>
#include <ostream>
#include <vector>

#include "drive/Driver.h"
#include "engine/Time.h"
#include "game/battle/Hall.h"
#include "game/battle/Opponents.h"
#include "game/battle/Skills.h"
#include "game/core/Balances.h"
#include "game/core/Buyables.h"
#include "game/core/Chicken.h"
#include "game/core/Clock.h"
#include "game/core/Difficulty.h"
#include "game/core/Prices.h"
#include "game/core/Selection.h"
#include "game/core/WindowState.h"
#include "game/defences/EnergyTube.h"
#include "game/defences/Placement.h"
#include "game/defences/PowerRating.h"
#include "game/defences/Purchases.h"
#include "game/defences/Upgrades.h"
#include "game/defences/WallDefences.h"
#include "game/defences/Walls.h"
#include "game/economy/BattleRefill.h"
#include "game/economy/Economy.h"
#include "game/economy/HotPot.h"
#include "game/economy/Minter.h"
#include "game/economy/Pickups.h"
#include "game/economy/Presents.h"
#include "game/economy/Quests.h"
#include "game/economy/Researcher.h"
#include "game/economy/Spring.h"
#include "game/persistence/LoadState.h"
#include "game/persistence/OwnBase.h"
#include "game/server/Account.h"
#include "game/server/Spending.h"
#include "game/server/Transport.h"
#include "game/tutorial/Objectives.h"
#include "game/ui/UpgradePanel.h"
#include "game/zombies/InsideWalls.h"
#include "game/zombies/Waves.h"
#include "game/zombies/Zombie.h"
#include "rules/BattleRules.h"
#include "rules/SecureRecord.h"

namespace QuestPlayer {
namespace {

using namespace Passive;

/// The hours of the three visits of a day; the player is away in between, the night the longest.
constexpr float VISITHOURS[] = {8, 13, 20};
constexpr float HOUR = 3600;
/// An absence at least this long is the night.
constexpr float NIGHTHOURS = 10;
/// Game seconds that a visit lasts, and how often the player looks round the base while it plays.
constexpr float VISITSECONDS = 240;
constexpr float LOOKSECONDS = 20;
/// Seconds of frames that a load or a purchase may take before the game counts as stuck.
constexpr float LOADPATIENCE = 180;
constexpr float SERVERPATIENCE = 30;
constexpr float REVIVEPATIENCE = 1200;
/// How near the chicken a turret stands that guards her, and how many machine guns do.
constexpr float CHICKENGUARD = 12;
constexpr int CHICKENGUNS = 2;
/// How far outside its segment a zombie stands that attacks it, and how near the ring's corner a corner segment lies.
constexpr float OUTSIDE = 3;
constexpr float CORNERREACH = 12;
/// What a corner segment that no machine gun reaches adds to a spot's worth for a machine gun.
constexpr float UNGUNNEDCORNER = 10;
/// A turret that guards the wall stands at least this far inside it and at most GUARDBAND, on a grid of GUARDSTEP.
constexpr float GUARDDEPTH = 8;
constexpr float GUARDBAND = 16;
constexpr float GUARDSTEP = 4;
/// The reach counted for a tar slick, which has no range ring.
constexpr float TARREACH = 20;
/// Things bought in a round beyond what the quests ask for.
constexpr int MAXEXTRAS = 4;
/// The share of its own size by which a placed object keeps off the wall, as the placing cursor keeps it.
constexpr float WALLMARGIN = 0.02f;
/// Windows that the player closes on sight, by the picture of their close button or the caption of their button.
constexpr const char* CLOSERS[] = {"CloseLight", "Close", "Continue!", "Collect"};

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
constexpr const char* CLOSEQUESTS = "tap 730 155\nwait 0.5\n";

// The replay's skip button answers below the middle of its picture.
constexpr const char* SKIPREPLAY = "tap 612 112\nwait 1\n";

/// One thing the player could buy, and what buying it takes.
struct Deal {
    std::string what;
    int64_t cost = 0;
    std::function<bool()> buy;  ///< false if it could not even be asked for
};

class Player {
  public:
    Player(Driver& driver, std::ostream& log) : driver_(driver), log_(log) {}

    bool Play(int days, std::string& error) {
        if (!Objectives::complete && Objectives::objective != Objectives::FINISHED) {
            error = "the quest player starts on a base that is past the lessons";
            return false;
        }
        log_ << "day visit difficulty money gems mana energy metal quests power wall% blood caught | current quest; "
                "done\n";
        for (int day = 1; day <= days; ++day) {
            for (int visit = 0; visit < static_cast<int>(std::size(VISITHOURS)); ++visit) {
                if (!Visit(day, visit, error)) return false;
                // The next visit is the next of the day, or the first of tomorrow.
                const float next =
                    visit + 1 < static_cast<int>(std::size(VISITHOURS)) ? VISITHOURS[visit + 1] : VISITHOURS[0] + 24;
                if (day == days && visit + 1 == static_cast<int>(std::size(VISITHOURS))) break;
                if (!GoAway((next - VISITHOURS[visit]) * HOUR - VISITSECONDS, error)) return false;
            }
        }
        log_ << fmt::format("questplayer: {} quests claimed, difficulty {}, {} of {} nights caught, {} gems kept\n",
                            QuestsDone(), difficulty, nightsCaught_, days - 1, gems);
        std::vector<std::string> sides;
        sides.reserve(defenceIndeces.size());
        for (const int defence : defenceIndeces) {
            sides.push_back(defence == NONE ? std::string("none")
                                            : fmt::format("{} {}", defences[defence].name, defenceVersions[defence]));
        }
        log_ << fmt::format("questplayer: wall {}, defences by side {}\n", wallLevel, fmt::join(sides, ", "));
        return true;
    }

  private:
    bool Visit(int day, int visit, std::string& error) {
        done_.clear();
        if (!Arrive(error)) return false;
        const bool caught = caughtAway_;
        fell_ = caught;
        const int heldFor = heldFor_;
        Round(false);
        // The base plays on while the player watches, picking up what falls.
        for (float watched = 0; watched < VISITSECONDS; watched += LOOKSECONDS) {
            driver_.Run(LOOKSECONDS);
            if (!CloseWindows(error) || !Unpause(error)) return false;
            PickUp();
            if (watched + 2 * LOOKSECONDS >= VISITSECONDS) Round(false);
        }
        Round(true);
        if (!battleError_.empty()) {
            error = battleError_;
            return false;
        }
        Report(day, visit, caught, heldFor);
        return true;
    }

    /// What the player does on arrival and before leaving. Leaving, a player whose base is weak puts what the quests
    /// leave of its money into the defences.
    void Round(bool leaving) {
        Settle();
        // What opened since, such as a new enemy's screen, is closed first: a window hides the HUD's buttons.
        std::string stuck;
        CloseWindows(stuck);
        PickUp();
        Collect();
        Repair();
        MoveGuns();
        BoostPots();
        ClaimQuests();
        WorkOnQuests();
        if (leaving && (fell_ || NextAwayHours() >= NIGHTHOURS || !Repair())) Fortify();
        Research();
        OpenEggs();
        Settle();
    }

    bool GoAway(float seconds, std::string& error) {
        EndPlacing();
        // The base fights on only if it is left running.
        if (!CloseWindows(error) || !Unpause(error)) return false;
        if (!Settle()) {
            error = "a purchase was still waiting for the server when the player left";
            return false;
        }
        driver_.GoAway(seconds);
        away_ = seconds;
        return true;
    }

    /// Waits for the base to be back and for what happened meanwhile to be told, then closes what the game shows.
    bool Arrive(std::string& error) {
        caughtAway_ = false;
        heldFor_ = 0;
        // The game notices that it is back in its next frames, and fetches the base again.
        bool reloaded = false;
        for (int frame = 0; frame < static_cast<int>(Time::FRAME_RATE) && !reloaded; ++frame) {
            driver_.Step();
            reloaded = SaveLoad::loadState != SaveLoad::LOADED;
        }
        if (away_ > 0 && !reloaded) {
            error = fmt::format("the game did not notice {:.1f} hours away (window {})", away_ / HOUR, windowState);
            return false;
        }
        const float giveUp = Seconds() + LOADPATIENCE;
        while (SaveLoad::loadState != SaveLoad::LOADED || SaveLoad::fastForwarding) {
            if (Seconds() > giveUp) {
                error = fmt::format("the base did not come back after {:.0f} hours away (load state {}, window {})",
                                    away_ / HOUR, SaveLoad::loadState, windowState);
                return false;
            }
            driver_.Step();
        }
        // What the base holds as it comes back is what the chicken fell to.
        if (away_ > 0 && offlineDefeat) catcher_ = Catcher();
        bloodOnArrival_ = ZombieSpawner::numBloodZombies;
        for (int wall = 0; wall < NUMWALLS && away_ > 0 && wallLevel > 0; ++wall) {
            if (wallHealths[static_cast<size_t>(wall)] <= 0) ++breaches_[static_cast<size_t>(wall)];
        }
        driver_.Run(1);
        if (windowState == REPLAY) {
            // The last seconds of the defeat, which the player watches a little of and skips.
            driver_.Run(5);
            std::string missed;
            if (!PlayLines(SKIPREPLAY, missed) || windowState == REPLAY) {
                error = fmt::format("the replay of the defeat does not end: {}", missed);
                return false;
            }
            driver_.Run(1);
        }
        // Caught in the first seconds away, the chicken is shown caught with no replay or summary.
        caughtAway_ = away_ > 0 && offlineDefeat;
        heldFor_ = caughtAway_ ? offlineBattleTime : static_cast<int>(away_);
        if (caughtAway_ && away_ >= 8 * HOUR) ++nightsCaught_;
        away_ = 0;
        return CloseWindows(error) && Unpause(error);
    }

    /// A frozen base fights nothing off: the player sets the clock going again.
    bool Unpause(std::string& error) {
        if (!paused) return true;
        // A caught chicken lies knocked out for a while first; the player waits rather than pay to revive her.
        const float giveUp = Seconds() + REVIVEPATIENCE;
        while (reviveTimer != NONE && Seconds() < giveUp) driver_.Run(1);
        if (!PlayLines("press \"Play\"\nwait 1\n", error)) return false;
        if (paused) error = "the base stays frozen";
        return !paused;
    }

    bool CloseWindows(std::string& error) {
        for (int tries = 0; tries < 8 && (windowState != NONE || interacting || upgraderGUI); ++tries) {
            if (interacting || upgraderGUI) {
                CloseBuilding();
                continue;
            }
            const int open = windowState;
            std::string missing;
            // The quests window shows a finished quest until it is claimed, and its list has a cross in its frame; the
            // others are closed by their close button's picture or by their button's caption.
            if (open == QUESTS) ClaimQuests();
            bool pressed = open == QUESTS && (windowState != QUESTS || PlayLines(CLOSEQUESTS, missing));
            for (const char* closer : CLOSERS) {
                if (pressed) break;
                DriveLine press;
                press.kind = DriveLine::Kind::Press;
                press.text = closer;
                pressed = driver_.Play(press, missing);
            }
            driver_.Run(1);
            if (!pressed && windowState == open) {
                error = fmt::format("window {} has nothing that closes it", open);
                return false;
            }
        }
        return true;
    }

    void CloseBuilding() {
        for (auto& placed : placedObjects) {
            for (const Ref<Object>& object : placed) {
                if (Object* o = object.Get()) {
                    if (auto* building = o->Get<Building>(); building && building->interacting)
                        building->Interact(false);
                }
            }
        }
        upgraderGUI = false;
        interacting = false;
        driver_.Run(0.5f);
    }

    /// Lets the requests in flight be answered. False if one still waits.
    bool Settle() {
        const float giveUp = Seconds() + SERVERPATIENCE;
        while ((WWWPHP::IsBusy() || waitingForServer) && Seconds() < giveUp) driver_.Step();
        driver_.Run(0.5f);
        return !WWWPHP::IsBusy() && !waitingForServer;
    }

    // Collecting.

    void PickUp() {
        int energies = 0, chests = 0;
        for (const Ref<Energy>& energy : spawnedEnergies) {
            if (Energy* e = energy.Get(); e && e->state == Energy::ONFLOOR) {
                e->Pick();
                ++energies;
            }
        }
        for (const Ref<Gold>& gold : spawnedGolds) {
            if (Gold* g = gold.Get()) {
                g->Pick();
                ++chests;
            }
        }
        spawnedGolds.clear();
        pickedEnergy_ += energies;
        pickedChests_ += chests;
    }

    void Collect() {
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
    bool Repair() {
        if (!canRepairWall || wallLevel <= 0) return true;
        const int cost = GetRepairCost();
        if (static_cast<float>(cost) > metal) return false;
        metal -= static_cast<float>(cost);
        HealWalls();
        Note(fmt::format("repaired the wall for {} metal", cost));
        return true;
    }

    /// A broken wall that the metal cannot mend yet has its pots boosted with the gems that the game gave.
    void BoostPots() {
        if (difficulty < HotPot::BOOSTDIFFICULTY || !canRepairWall || static_cast<float>(GetRepairCost()) <= metal)
            return;
        for (const Ref<Object>& placed : placedObjects[HOTPOT]) {
            HotPot* pot = placed ? placed->Get<HotPot>() : nullptr;
            if (!pot || pot->boostEnd != NONE || gems < prices.boostPrice) continue;
            pot->BuyBoost();
            if (Settle() && pot->boostEnd != NONE)
                Note(fmt::format("boosted a hot pot for {} gems", prices.boostPrice));
        }
    }

    void OpenEggs() {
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
    void ClaimQuests() {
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
    void WorkOnQuests() {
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
    std::optional<Deal> StepTowards(const Quest& quest) {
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

    bool Buy(const Deal& purchase) {
        const int64_t before = money;
        if (!purchase.buy()) return false;
        if (!Settle()) return false;
        Note(purchase.cost > 0 ? fmt::format("{} for {}", purchase.what, before - money) : purchase.what);
        return true;
    }

    /// With what the quests leave, less what the current one is saved up for, the cheapest things that make the base
    /// stronger or richer, a few a round.
    void BuyCheapest(int64_t reserve) { BuyCheapest(reserve, MAXEXTRAS, true); }

    /// Before it leaves a base that fell or that it cannot mend, the player spends all it has on its defences and on
    /// the pots that make the metal for the wall.
    void Fortify() { BuyCheapest(0, std::numeric_limits<int>::max(), false); }

    void BuyCheapest(int64_t reserve, int most, bool earners) {
        for (int bought = 0; bought < most; ++bought) {
            std::vector<Deal> useful;
            for (const int type : {MACHINEGUN, SNIPER, SAM, CANNON, TAR, LOGTHROWER, MINTER, HOTPOT, SPRING}) {
                if (!earners && (type == MINTER || type == SPRING)) continue;
                if (auto deal = NewObject(type)) useful.push_back(std::move(*deal));
                if (auto deal = UpgradeBelow(type, NUMUPGRADES, std::numeric_limits<int>::max(), true))
                    useful.push_back(std::move(*deal));
            }
            if (auto deal = NewObject(BUTTRESS)) useful.push_back(std::move(*deal));
            if (auto deal = UpgradeBelow(BUTTRESS, NUMUPGRADES, std::numeric_limits<int>::max(), true))
                useful.push_back(std::move(*deal));
            if (auto deal = WallLevel()) useful.push_back(std::move(*deal));
            for (int defence = 0; defence < NUMDEFENCES; ++defence) {
                if (auto deal = DefenceLevel(defence)) useful.push_back(std::move(*deal));
            }
            // A full tube wastes what the base picks up.
            if (energy >= energyMax) {
                if (auto deal = TubeLevel()) useful.push_back(std::move(*deal));
            }
            const auto cheapest = std::min_element(useful.begin(), useful.end(),
                                                   [](const Deal& a, const Deal& b) { return a.cost < b.cost; });
            if (cheapest == useful.end() || cheapest->cost > money - reserve || !Buy(*cheapest)) return;
            ClaimQuests();
        }
    }

    // What can be bought, as the shop, the upgrade panel and the wall window offer it.

    std::optional<Deal> NewObject(int type) {
        const int owned = type == RESEARCHER ? (myResearcher ? 1 : 0) : static_cast<int>(placedObjects[type].size());
        if (owned >= buyables[type].maxOwned) {
            // The lab raises the limit; the player researches that first.
            if (wantedResearch_ == NONE) wantedResearch_ = OpenResearchFor(type);
            return std::nullopt;
        }
        return Deal{fmt::format("built a {}", buyables[type].name), GetCost(type),
                    [this, type] { return Place(type); }};
    }

    /// An upgrade of one of the objects of that type below the level, while fewer than `count` have it. For a quest
    /// those nearest the level go first, so that enough of them get there; else the cheapest, the lowest.
    std::optional<Deal> UpgradeBelow(int type, int level, int count, bool lowestFirst = false) {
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

    std::optional<Deal> WallLevel() {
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

    std::optional<Deal> DefenceLevel(int defence) {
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

    std::optional<Deal> TubeLevel() {
        const std::optional<int> cost = NextTubeCost();
        if (!cost) return std::nullopt;
        return Deal{fmt::format("raised the energy tube to {}", tubeState + 1), *cost, [cost] {
                        SpendMoney(MONEY_UPGRADETUBE, "", *cost);
                        return true;
                    }};
    }

    std::optional<Deal> LearnSkill(int skill) {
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

    std::optional<Deal> Battle() {
        using Arena::skillLevels;
        if (!MyArena || battlesLeft <= 0 || Arena::rejectWins < Rules::PRACTICEWINS) return std::nullopt;
        if (skillLevels[SKILL_ZOMBIES] < 1 || skillLevels[SKILL_HORDE] < 1 || skillLevels[SKILL_SPEED] < 1) {
            return std::nullopt;
        }
        return Deal{
            "attacked a player", 0, [this] {
                std::string error;
                Arena::Interact(true);
                driver_.Run(2);
                const bool slotted = std::find(attackSkills.begin(), attackSkills.end(), NONE) == attackSkills.end();
                const bool named = !Arena::myName.empty() || PlayLines(NAMEYOURSELF, error);
                const bool listed = named && (MyArena->window == Arena::CHOOSE || PlayLines(SEEOPPONENTS, error));
                const bool fought = listed && PlayLines(CHOOSEFIRST, error) &&
                                    (slotted || PlayLines(SLOTSKILLS, error)) && PlayLines(SENDSKILLS, error);
                const bool won = windowState == VICTORY;
                Note(fought ? (won ? "won a battle" : "lost a battle") : fmt::format("could not fight: {}", error));
                if (windowState == VICTORY || windowState == TIMEOUT || windowState == ATTACKING ||
                    windowState == PICKING) {
                    // Back on the own base, which the hall loads again.
                    if (!CloseWindows(error) || !Arrive(error)) battleError_ = error;
                } else {
                    Arena::Interact(false);
                }
                return won;
            }};
    }

    bool PlayLines(const char* script, std::string& error) {
        std::vector<DriveLine> lines;
        const DriveLine* failed = nullptr;
        if (!ParseScript(script, lines, error)) return false;
        if (driver_.PlayAll(lines, failed, error)) return true;
        error = fmt::format("{}: {}", failed->source, error);
        return false;
    }

    /// Puts a new object down on the first free spot, and has the server agree as the OK button does.
    bool Place(int type) {
        Passive::Buy(type);
        Object* object = positioning.Get();
        if (!isPositioning || object == nullptr) return false;
        const float radius = buyables[type].radius;
        for (const Vec3& spot : Spots(type)) {
            // A buttress snaps to the segment it is put against; anything else stays inside the ring.
            const Vec3 inside = type == BUTTRESS ? spot : InsideWalls(spot, 1 - WALLMARGIN * radius);
            object->SetPosition({inside.x, 0.0f, inside.z});
            CanPlace();
            if (!canPlace) continue;
            confirmWindow = true;
            if (type != BUTTRESS) waitingForServer = true;
            SpendMoney(MONEY_BUYTURRET, PurchaseInfo(), turretCost);
            return true;
        }
        EndPlacing();
        return false;
    }

    /// A machine gun that reaches no corner, and does not guard the chicken, is carried to a corner that no machine
    /// gun reaches, as a player drags it there.
    void MoveGuns() {
        for (Object* idle = IdleGun(); idle != nullptr; idle = IdleGun()) {
            const Vec3 was = idle->Position();
            selectedType = MACHINEGUN;
            Reposition(*idle);
            Object* carried = positioning.Get();
            if (!isPositioning || carried == nullptr) return;
            bool moved = false;
            for (const Vec3& spot : Spots(MACHINEGUN)) {
                if (Length(spot - chickenPos) < CHICKENGUARD) continue;
                const Vec3 inside = InsideWalls(spot, 1 - WALLMARGIN * buyables[MACHINEGUN].radius);
                carried->SetPosition({inside.x, 0.0f, inside.z});
                CanPlace();
                moved = canPlace;
                if (moved) break;
            }
            if (!moved) carried->SetPosition(was);
            Position();
            confirmWindow = false;
            if (!moved) return;
            Note("moved a Machine Gun to a corner");
        }
    }

    /// The first machine gun away from the chicken that reaches no corner, while some corner has none. A base with
    /// too few guns to give each corner one keeps them where they cover the middles.
    static Object* IdleGun() {
        if (static_cast<int>(placedObjects[MACHINEGUN].size()) < CHICKENGUNS + NUMSIDES) return nullptr;
        std::array<bool, NUMWALLS> gunned{};
        for (const Ref<Object>& gun : placedObjects[MACHINEGUN]) {
            for (int wall = 0; wall < NUMWALLS && gun; ++wall) {
                if (Reaches(MACHINEGUN, gun->Position(), wall)) gunned[static_cast<size_t>(wall)] = true;
            }
        }
        bool bare = false;
        for (int wall = 0; wall < NUMWALLS; ++wall)
            bare = bare || (IsCorner(wall) && !gunned[static_cast<size_t>(wall)]);
        if (!bare) return nullptr;
        for (const Ref<Object>& gun : placedObjects[MACHINEGUN]) {
            if (!gun || Length(gun->Position() - chickenPos) < CHICKENGUARD) continue;
            bool corner = false;
            for (int wall = 0; wall < NUMWALLS; ++wall)
                corner = corner || (IsCorner(wall) && Reaches(MACHINEGUN, gun->Position(), wall));
            if (!corner) return gun.Get();
        }
        return nullptr;
    }

    void EndPlacing() {
        if (!isPositioning || waitingForServer) return;
        EndPositioning();
        isPositioning = confirmWindow = false;
        Destroy(positioning);
        positioning = nullptr;
    }

    /// The segments without a buttress: the corners first, which take the brunt of every wave, those where the wall
    /// fell most before the others.
    std::vector<Vec3> ButtressSpots() const {
        std::vector<int> walls;
        for (int wall = 0; wall < NUMWALLS; ++wall) {
            if (buttressLevels[static_cast<size_t>(wall)] == NONE) walls.push_back(wall);
        }
        const auto fell = [this](int wall) { return breaches_[static_cast<size_t>(wall)]; };
        const auto out = [](int wall) { return SqrLength(wallPosns[static_cast<size_t>(wall)]); };
        std::stable_sort(walls.begin(), walls.end(), [&](int a, int b) {
            if (IsCorner(a) != IsCorner(b)) return IsCorner(a);
            return fell(a) != fell(b) ? fell(a) > fell(b) : out(a) > out(b);
        });
        std::vector<Vec3> spots;
        spots.reserve(walls.size());
        for (const int wall : walls) spots.push_back(wallPosns[static_cast<size_t>(wall)]);
        return spots;
    }

    /// Where a player puts things: a turret behind the stretch of wall that the fewest guard, buildings round the
    /// chicken in the middle.
    std::vector<Vec3> Spots(int type) const {
        std::vector<Vec3> spots;
        if (type == BUTTRESS) return ButtressSpots();
        if (!buyables[type].offensive) {
            for (const float radius : {9.0f, 13.0f, 17.0f, 21.0f, 25.0f}) {
                const int steps = static_cast<int>(radius);
                for (int step = 0; step < steps; ++step) {
                    const float angle =
                        2 * std::numbers::pi_v<float> * static_cast<float>(step) / static_cast<float>(steps);
                    spots.emplace_back(radius * std::cos(angle), 0, radius * std::sin(angle));
                }
            }
            return spots;
        }
        // Each segment counts the firepower that reaches the zombies in front of it.
        std::array<float, NUMWALLS> guards{};
        std::array<int, NUMWALLS> guns{};
        for (int kind = 0; kind < NUMOBJECTTYPES; ++kind) {
            if (!buyables[kind].offensive) continue;
            for (const Ref<Object>& placed : placedObjects[kind]) {
                if (!placed) continue;
                for (int wall = 0; wall < NUMWALLS; ++wall) {
                    if (!Reaches(kind, placed->Position(), wall)) continue;
                    guards[static_cast<size_t>(wall)] += Firepower(kind);
                    if (kind == MACHINEGUN) ++guns[static_cast<size_t>(wall)];
                }
            }
        }
        // Hounds jump the wall: a couple of machine guns stay by the chicken.
        int guarding = 0;
        for (const Ref<Object>& placed : placedObjects[MACHINEGUN]) {
            if (placed && Length(placed->Position() - chickenPos) < CHICKENGUARD) ++guarding;
        }
        if (type == MACHINEGUN && guarding < CHICKENGUNS) {
            for (const float radius : {5.0f, 7.0f, 9.0f, 11.0f}) {
                for (int step = 0; step < 12; ++step) {
                    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(step) / 12;
                    spots.push_back(chickenPos + Vec3{radius * std::cos(angle), 0, radius * std::sin(angle)});
                }
            }
        }
        // Then behind the wall where the turret reaches most of the segments that the least firepower guards. The
        // corners, where two sides' zombies meet, need the most.
        struct Candidate {
            Vec3 spot;
            float cover = 0;
        };
        std::vector<Candidate> candidates;
        for (float x = GUARDDEPTH - WALLX; x <= WALLX - GUARDDEPTH; x += GUARDSTEP) {
            for (float z = GUARDDEPTH - WALLZ; z <= WALLZ - GUARDDEPTH; z += GUARDSTEP) {
                if (std::min(WALLX - std::abs(x), WALLZ - std::abs(z)) > GUARDBAND) continue;
                Candidate candidate{{x, 0, z}};
                for (int wall = 0; wall < NUMWALLS; ++wall) {
                    if (!Reaches(type, candidate.spot, wall)) continue;
                    const auto w = static_cast<size_t>(wall);
                    const float need = (IsCorner(wall) ? 2.0f : 1.0f) + static_cast<float>(breaches_[w]);
                    candidate.cover += need / ((1 + guards[w]) * (1 + guards[w]));
                    // Every corner wants a machine gun of its own: nothing else kills a crowd as fast.
                    if (type == MACHINEGUN && IsCorner(wall) && guns[w] == 0) candidate.cover += UNGUNNEDCORNER;
                }
                candidates.push_back(candidate);
            }
        }
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const Candidate& a, const Candidate& b) { return a.cover > b.cover; });
        for (const Candidate& candidate : candidates) spots.push_back(candidate.spot);
        return spots;
    }

    /// Whether a turret of that kind standing there reaches the zombies that attack a segment, who stand outside it.
    static bool Reaches(int kind, Vec3 spot, int wall) {
        const float reach = buyables[kind].range > 0 ? buyables[kind].range : TARREACH;
        return Length(spot - wallPosns[static_cast<size_t>(wall)]) + OUTSIDE < reach;
    }

    /// How much a turret of that kind counts for the segments it reaches, against a machine gun's 1.
    static float Firepower(int kind) {
        switch (kind) {
            case MACHINEGUN: return 1;
            case SNIPER:
            case SAM: return 0.5f;
            case CANNON: return 0.3f;
            default: return 0;  // a tar slick slows, a log thrower aims at its own spot
        }
    }

    static bool IsCorner(int wall) {
        const Vec3& p = wallPosns[static_cast<size_t>(wall)];
        return std::abs(p.x) > WALLX - CORNERREACH && std::abs(p.z) > WALLZ - CORNERREACH;
    }

    // Research.

    void Research() {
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
            if (const int more = OpenResearchFor(type); fell_ && row == NONE && more != NONE && Offered(more))
                row = more;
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

    static bool Offered(int row) {
        return std::find(Researcher::visibleList.begin(), Researcher::visibleList.end(), row) !=
                   Researcher::visibleList.end() &&
               !Researcher::IsLocked(row);
    }

    static int OpenResearchFor(int type) {
        for (size_t row = 0; row < Researcher::upgrades.size(); ++row) {
            const ResearchRow& research = *Researcher::upgrades[row];
            if (!research.done && research.type == TYPE_TURRET && research.myTurret == type)
                return static_cast<int>(row);
        }
        return NONE;
    }

    static int OpenResearchOfType(ResearchType type) {
        for (size_t row = 0; row < Researcher::upgrades.size(); ++row) {
            if (!Researcher::upgrades[row]->done && Researcher::upgrades[row]->type == type)
                return static_cast<int>(row);
        }
        return NONE;
    }

    // The log.

    /// The zombie nearest the chicken, how many blood zombies are about, and which segments are down.
    static std::string Catcher() {
        static constexpr const char* KINDS[] = {"zombie", "giant", "hound",  "gold",  "cheetah",
                                                "knight", "blood", "shaman", "ladder"};
        const Zombie* nearest = nullptr;
        int blood = 0;
        for (const Zombie* zombie : Zombie::Live()) {
            if (zombie->dead) continue;
            if (zombie->zombieType == Zombie::BLOOD) ++blood;
            if (!nearest || Length(zombie->myPosition - chickenPos) < Length(nearest->myPosition - chickenPos))
                nearest = zombie;
        }
        std::vector<int> down;
        for (int wall = 0; wall < NUMWALLS; ++wall) {
            if (wallHealths[static_cast<size_t>(wall)] <= 0) down.push_back(wall);
        }
        const int kind = nearest ? nearest->zombieType : NONE;
        return fmt::format("by a {}, {} blood about, segments {} down",
                           kind >= 0 && kind < static_cast<int>(std::size(KINDS)) ? KINDS[kind] : "nobody", blood,
                           down.empty() ? std::string("none") : fmt::format("{}", fmt::join(down, " ")));
    }

    void Note(std::string what) { done_.push_back(std::move(what)); }

    static int QuestsDone() {
        return static_cast<int>(
            std::count_if(quests.begin(), quests.end(), [](const Quest& quest) { return quest.doneState == QDONE; }));
    }

    static int WallPercent() {
        if (wallLevel <= 0) return 0;
        double health = 0, full = 0;
        for (int wall = 0; wall < NUMWALLS; ++wall) {
            health += wallHealths[static_cast<size_t>(wall)];
            full += FullWallHealth(wall);
        }
        return full > 0 ? static_cast<int>(std::lround(100 * health / full)) : 0;
    }

    float NextAwayHours() const {
        return visitOfDay_ + 1 < static_cast<int>(std::size(VISITHOURS))
                   ? VISITHOURS[visitOfDay_ + 1] - VISITHOURS[visitOfDay_]
                   : VISITHOURS[0] + 24 - VISITHOURS[visitOfDay_];
    }

    void Report(int day, int visit, bool caught, int heldFor) {
        std::string current = currentQuest >= 0 ? GetQuestTitle(currentQuest) : "level up for more";
        std::string away = caught ? fmt::format("caught after {:.1f} h {}", heldFor / HOUR, catcher_) : "held";
        if (day == 1 && visit == 0) away = "-";
        log_ << fmt::format("{} {} {} {} {} {} {} {:.0f} {} {:.0f} {} blood {} {} | {}; {}\n", day, visit + 1,
                            difficulty, money, gems, mana, energy, metal, QuestsDone(), turretPower, WallPercent(),
                            bloodOnArrival_, away, current,
                            done_.empty() ? std::string("nothing") : fmt::format("{}", fmt::join(done_, ", ")));
        ++visitOfDay_;
        visitOfDay_ %= static_cast<int>(std::size(VISITHOURS));
    }

    static float Seconds() { return static_cast<float>(Time::Frame()) / Time::FRAME_RATE; }

    Driver& driver_;
    std::ostream& log_;
    std::vector<std::string> done_;
    int wantedResearch_ = NONE;
    std::string battleError_;  ///< the base did not come back after a battle
    float away_ = 0;
    bool caughtAway_ = false;
    std::string catcher_;
    int bloodOnArrival_ = 0;                ///< the size of the next blood wave as the base comes back
    std::array<int, NUMWALLS> breaches_{};  ///< how often each segment was found down on coming back
    bool fell_ = false;                     ///< the chicken was caught while the player was last away
    int heldFor_ = 0;
    int nightsCaught_ = 0;
    int visitOfDay_ = 0;
    int pickedEnergy_ = 0;
    int pickedChests_ = 0;
};

}  // namespace

bool Play(Driver& driver, int days, std::ostream& log, std::string& error) {
    Player player(driver, log);
    return player.Play(days, error);
}

}  // namespace QuestPlayer
