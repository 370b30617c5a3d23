#include "drive/QuestPlayer.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <vector>

#include "drive/Driver.h"
#include "drive/QuestPlayerParts.h"
#include "engine/Time.h"
#include "game/core/Balances.h"
#include "game/core/Buyables.h"
#include "game/core/Chicken.h"
#include "game/core/Clock.h"
#include "game/core/Difficulty.h"
#include "game/core/WindowState.h"
#include "game/defences/Placement.h"
#include "game/defences/PowerRating.h"
#include "game/defences/WallDefences.h"
#include "game/defences/Walls.h"
#include "game/economy/Building.h"
#include "game/economy/Quests.h"
#include "game/persistence/LoadState.h"
#include "game/persistence/OwnBase.h"
#include "game/server/Transport.h"
#include "game/tutorial/Objectives.h"
#include "game/zombies/Waves.h"
#include "game/zombies/Zombie.h"

namespace QuestPlayer {
namespace {

using namespace Passive;

/// The hours of the three visits of a day; the player is away in between, the night the longest.
constexpr float VISITHOURS[] = {8, 13, 20};
constexpr int VISITS = static_cast<int>(std::size(VISITHOURS));
constexpr float HOUR = 3600;
/// Game seconds that a visit lasts, and how often the player looks round the base while it plays.
constexpr float VISITSECONDS = 240;
constexpr float LOOKSECONDS = 20;
/// Seconds of frames that a load or a purchase may take before the game counts as stuck.
constexpr float LOADPATIENCE = 180;
constexpr float SERVERPATIENCE = 30;
constexpr float REVIVEPATIENCE = 1200;
/// Windows that the player closes on sight, by the picture of their close button or the caption of their button.
constexpr const char* CLOSERS[] = {"CloseLight", "Close", "Continue!", "Collect"};

// The replay's skip button answers below the middle of its picture.
constexpr const char* SKIPREPLAY = "tap 612 112\nwait 1\n";

float Seconds() { return static_cast<float>(Time::Frame()) / Time::FRAME_RATE; }

/// The hours between a visit of the day and the next, which is the first of tomorrow after the last.
float HoursAwayAfter(int visit) {
    return visit + 1 < VISITS ? VISITHOURS[visit + 1] - VISITHOURS[visit] : VISITHOURS[0] + 24 - VISITHOURS[visit];
}

/// The zombie nearest the chicken, how many blood zombies are about, and which segments are down.
std::string Catcher() {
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

int QuestsDone() {
    return static_cast<int>(
        std::count_if(quests.begin(), quests.end(), [](const Quest& quest) { return quest.doneState == QDONE; }));
}

int WallPercent() {
    if (wallLevel <= 0) return 0;
    double health = 0, full = 0;
    for (int wall = 0; wall < NUMWALLS; ++wall) {
        health += wallHealths[static_cast<size_t>(wall)];
        full += FullWallHealth(wall);
    }
    return full > 0 ? static_cast<int>(std::lround(100 * health / full)) : 0;
}

}  // namespace

bool Player::Play(int days, std::string& error) {
    if (!Objectives::complete && Objectives::objective != Objectives::FINISHED) {
        error = "the quest player starts on a base that is past the lessons";
        return false;
    }
    log_ << "day visit difficulty money gems mana energy metal quests power wall% blood caught | current quest; "
            "done\n";
    for (int day = 1; day <= days; ++day) {
        for (int visit = 0; visit < VISITS; ++visit) {
            if (!Visit(day, visit, error)) return false;
            if (day == days && visit + 1 == VISITS) break;
            if (!GoAway(HoursAwayAfter(visit) * HOUR - VISITSECONDS, error)) return false;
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

bool Player::Visit(int day, int visit, std::string& error) {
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
void Player::Round(bool leaving) {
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

bool Player::GoAway(float seconds, std::string& error) {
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
bool Player::Arrive(std::string& error) {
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
bool Player::Unpause(std::string& error) {
    if (!paused) return true;
    // A caught chicken lies knocked out for a while first; the player waits rather than pay to revive her.
    const float giveUp = Seconds() + REVIVEPATIENCE;
    while (reviveTimer != NONE && Seconds() < giveUp) driver_.Run(1);
    if (!PlayLines("press \"Play\"\nwait 1\n", error)) return false;
    if (paused) error = "the base stays frozen";
    return !paused;
}

bool Player::CloseWindows(std::string& error) {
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

void Player::CloseBuilding() {
    for (auto& placed : placedObjects) {
        for (const Ref<Object>& object : placed) {
            if (Object* o = object.Get()) {
                if (auto* building = o->Get<Building>(); building && building->interacting) building->Interact(false);
            }
        }
    }
    upgraderGUI = false;
    interacting = false;
    driver_.Run(0.5f);
}

/// Lets the requests in flight be answered. False if one still waits.
bool Player::Settle() {
    const float giveUp = Seconds() + SERVERPATIENCE;
    while ((WWWPHP::IsBusy() || waitingForServer) && Seconds() < giveUp) driver_.Step();
    driver_.Run(0.5f);
    return !WWWPHP::IsBusy() && !waitingForServer;
}

bool Player::PlayLines(const char* script, std::string& error) {
    std::vector<DriveLine> lines;
    const DriveLine* failed = nullptr;
    if (!ParseScript(script, lines, error)) return false;
    if (driver_.PlayAll(lines, failed, error)) return true;
    error = fmt::format("{}: {}", failed->source, error);
    return false;
}

// The log.

void Player::Note(std::string what) { done_.push_back(std::move(what)); }

float Player::NextAwayHours() const { return HoursAwayAfter(visitOfDay_); }

void Player::Report(int day, int visit, bool caught, int heldFor) {
    std::string current = currentQuest >= 0 ? GetQuestTitle(currentQuest) : "level up for more";
    std::string away = caught ? fmt::format("caught after {:.1f} h {}", heldFor / HOUR, catcher_) : "held";
    if (day == 1 && visit == 0) away = "-";
    log_ << fmt::format("{} {} {} {} {} {} {} {:.0f} {} {:.0f} {} blood {} {} | {}; {}\n", day, visit + 1, difficulty,
                        money, gems, mana, energy, metal, QuestsDone(), turretPower, WallPercent(), bloodOnArrival_,
                        away, current,
                        done_.empty() ? std::string("nothing") : fmt::format("{}", fmt::join(done_, ", ")));
    ++visitOfDay_;
    visitOfDay_ %= VISITS;
}

bool Play(Driver& driver, int days, std::ostream& log, std::string& error) {
    Player player(driver, log);
    return player.Play(days, error);
}

}  // namespace QuestPlayer
