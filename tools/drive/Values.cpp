#include "drive/Values.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "drive/CanvasPoints.h"
#include "engine/Camera.h"
#include "engine/GuiDraw.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "game/battle/Attack.h"
#include "game/battle/Hall.h"
#include "game/battle/Opponents.h"
#include "game/battle/Skills.h"
#include "game/core/Balances.h"
#include "game/core/Banners.h"
#include "game/core/Buyables.h"
#include "game/core/Camera.h"
#include "game/core/Chicken.h"
#include "game/core/Clock.h"
#include "game/core/Difficulty.h"
#include "game/core/Selection.h"
#include "game/core/SmoothFollow.h"
#include "game/core/WindowState.h"
#include "game/defences/Placement.h"
#include "game/defences/PowerRating.h"
#include "game/defences/WallDefences.h"
#include "game/defences/Walls.h"
#include "game/economy/BattleRefill.h"
#include "game/economy/Deliveries.h"
#include "game/economy/Earnings.h"
#include "game/economy/FlyingStart.h"
#include "game/economy/Minter.h"
#include "game/economy/Offers.h"
#include "game/economy/Pickups.h"
#include "game/economy/Presents.h"
#include "game/economy/Quests.h"
#include "game/economy/Researcher.h"
#include "game/economy/SpeedUps.h"
#include "game/persistence/BattleCheck.h"
#include "game/persistence/LoadState.h"
#include "game/persistence/Loading.h"
#include "game/persistence/LocalStore.h"
#include "game/server/Account.h"
#include "game/server/Sync.h"
#include "game/server/Transport.h"
#include "game/tutorial/Hints.h"
#include "game/tutorial/Objectives.h"
#include "game/zombies/Zombie.h"
#include "game/zombies/ZombieSpawner.h"

namespace {

double Turrets() {
    size_t count = 0;
    for (int type = 0; type < NUMOBJECTTYPES; ++type) {
        if (Rules::IsTurret(type)) count += Passive::placedObjects[type].size();
    }
    return static_cast<double>(count);
}

double BrokenWalls() {
    if (Passive::wallLevel <= 0) return 0;
    return static_cast<double>(std::count(Passive::wallHealths.begin(), Passive::wallHealths.end(), 0));
}

double WallHealth() {
    if (Passive::wallLevel <= 0) return 0;
    double sum = 0;
    for (const int health : Passive::wallHealths) sum += health;
    return sum;
}

/// The offers that the offers window would show now, by row.
std::string OffersOnShow() {
    std::string rows;
    for (int offer = 0; offer < Passive::NUMOFFERS; ++offer) {
        if (!Passive::OfferVisible(offer)) continue;
        if (!rows.empty()) rows += ' ';
        rows += std::to_string(offer);
    }
    return rows;
}

/// The level of the first placed object of a type, or NONE when there is none.
DriveValues::Reader FirstLevel(int type) {
    return [type]() -> DriveValues::Value {
        const auto& placed = Passive::placedObjects[type];
        return placed.empty() || !placed.front() ? NONE : static_cast<double>(Passive::PlacedVersion(*placed.front()));
    };
}

double ResearchesDone() {
    return static_cast<double>(std::count_if(Researcher::upgrades.begin(), Researcher::upgrades.end(),
                                             [](const auto& row) { return row && row->done; }));
}

double SpeedUpsOwned() {
    int owned = 0;
    for (int kind = 0; kind < Rules::NUMSPEEDUPS; ++kind) owned += Passive::SpeedUpStock(kind);
    return owned;
}

long QuestsIn(Passive::QuestState state) {
    return std::count_if(Passive::quests.begin(), Passive::quests.end(),
                         [state](const Passive::Quest& quest) { return quest.doneState == state; });
}

/// How many quests are claimed, and how many wait to be, as "claimed/waiting".
std::string QuestCounts() { return fmt::format("{}/{}", QuestsIn(Passive::QDONE), QuestsIn(Passive::QCLAIMING)); }

double DefencesBuilt() {
    return static_cast<double>(
        std::count_if(Passive::defenceIndeces.begin(), Passive::defenceIndeces.end(), [](int d) { return d != NONE; }));
}

// Each live zombie as kind:state@x,z, for seeing where a wave gets through.
std::string ZombieList() {
    std::string list;
    for (const Zombie* zombie : Zombie::Live()) {
        if (!list.empty()) list += ' ';
        list += fmt::format("{}:{}@{:.0f},{:.0f}", zombie->zombieType, zombie->state, zombie->myPosition.x,
                            zombie->myPosition.z);
    }
    return list;
}

// Where each machine gun stands, as x,z in order, for seeing that one moved stays moved.
std::string GunPlaces() {
    std::vector<std::string> places;
    for (const Ref<Object>& gun : Passive::placedObjects[MACHINEGUN]) {
        if (const Object* placed = gun.Get()) {
            places.push_back(fmt::format("{:.1f},{:.1f}", placed->Position().x, placed->Position().z));
        }
    }
    std::sort(places.begin(), places.end());
    return fmt::format("{}", fmt::join(places, " "));
}

// Each energy pickup that lies on the ground, as x,z, for tapping it up.
std::string EnergyOnFloor() {
    std::string list;
    for (const Ref<Energy>& energy : Passive::spawnedEnergies) {
        if (!energy || energy->state != Energy::ONFLOOR) continue;
        if (!list.empty()) list += ' ';
        const Vec3 at = energy->Owner().Position();
        list += fmt::format("{:.0f},{:.0f}", at.x, at.z);
    }
    return list;
}

std::string WallHealths() {
    std::string list;
    if (Passive::wallLevel <= 0) return list;
    for (const int health : Passive::wallHealths) {
        if (!list.empty()) list += ' ';
        list += fmt::format("{}", health);
    }
    return list;
}

/// A coordinate of a point of the canvas, to the hundredth, as a script writes it.
double Written(Vec2 canvas, bool x) { return std::round(static_cast<double>(x ? canvas.x : canvas.y) * 100) / 100; }

/// A point of the screen in pixels from the top left, as a point of the canvas that taps are given in.
double OnCanvas(Vec2 screen, bool x) { return Written(CanvasPoints::ToCanvas(screen), x); }

/// The size in pixels at which the last frame drew the attack's count-down; 0 while none shows.
double CountDownSize() {
    for (const GuiDrawCommand& text : Gui::DrawList()) {
        if (text.kind == GuiDrawCommand::Kind::Text && text.style == "CountDownFont") return text.size;
    }
    return 0;
}

/// The point of the canvas of the control that the tutorial's arrow points at, however it is laid out on the screen;
/// -1 while the arrow is off.
double ArrowTip(bool x) {
    if (!Objectives::GUIArrow) return -1;
    return Written(CanvasPoints::PointedAtOnCanvas(Objectives::ScaleTarget(Objectives::GUIArrowTarget)), x);
}

/// The ground point that the hint hand presses; -1000 while there is no hand.
double HandAt(bool x) {
    if (Objectives::handState != Objectives::PRESSING) return -1000;
    return static_cast<double>(x ? Objectives::handLoc1.x : Objectives::handLoc1.z);
}

/// The point of the canvas where the hand's fingertip presses, as a tap would be given it; -1 while there is no hand.
double HandOnScreen(bool x) {
    const std::vector<const Camera*> cameras = Scene::ActiveCameras();
    if (Objectives::handState != Objectives::PRESSING || cameras.empty()) return -1;
    // The camera counts from the bottom of the screen.
    const Vec3 screen = cameras.front()->WorldToScreen(Objectives::handLoc1);
    return OnCanvas({screen.x, static_cast<float>(Screen::Height()) - screen.y}, x);
}

template <class Number>
DriveValues::Reader Read(const Number& field) {
    return [&field] { return static_cast<double>(field); };
}

// A table, one row for each value, by topic.
const std::map<std::string, DriveValues::Reader, std::less<>>& Table() {  // NOLINT(readability-function-size)
    static const std::map<std::string, DriveValues::Reader, std::less<>> table = {
        // The clocks
        {"time", [] { return static_cast<double>(Time::Now()); }},
        {"frame", [] { return static_cast<double>(Time::Frame()); }},
        {"wallClock", [] { return Time::WallClock(); }},
        {"timeScale", Read(Time::scale)},
        // Content that the game asked for and that is not there
        {"missing", [] { return static_cast<double>(MissingContent().size()); }},
        // The news ticker's text, and the one waiting behind it
        {"news", [] { return DriveValues::Value{Passive::broadcastMessage}; }},
        {"newsNext", [] { return DriveValues::Value{Passive::broadcastQueue}; }},
        // The game
        {"windowState", Read(Passive::windowState)},
        {"money", Read(Passive::money)},
        {"gems", Read(Passive::gems)},
        {"mana", Read(Passive::mana)},
        {"energy", Read(Passive::energy)},
        {"metal", Read(Passive::metal)},
        {"difficulty", Read(Passive::difficulty)},
        // The meter's count-down to a new difficulty: "5" to "1", then "x" and the level it announces
        {"difficultyText", [] { return DriveValues::Value{Passive::difficultyText}; }},
        {"objective", Read(Objectives::objective)},
        {"tutorialComplete", Read(Objectives::complete)},
        {"tutorialText", [] { return DriveValues::Value{Objectives::objectiveText}; }},
        {"arrowX", [] { return ArrowTip(true); }},
        {"arrowY", [] { return ArrowTip(false); }},
        {"handX", [] { return HandAt(true); }},
        {"handZ", [] { return HandAt(false); }},
        {"handScreenX", [] { return HandOnScreen(true); }},
        {"handScreenY", [] { return HandOnScreen(false); }},
        {"chickenX", Read(Passive::chickenPos.x)},
        {"chickenZ", Read(Passive::chickenPos.z)},
        {"zoom", Read(SmoothFollow::currentZoom)},
        {"cameraX",
         [] { return Passive::mainCamTrans ? static_cast<double>(Passive::mainCamTrans->Position().x) : 0.0; }},
        {"cameraZ",
         [] { return Passive::mainCamTrans ? static_cast<double>(Passive::mainCamTrans->Position().z) : 0.0; }},
        // The base's defences
        {"wallLevel", Read(Passive::wallLevel)},
        {"brokenWalls", BrokenWalls},
        {"maxMetal", Read(Passive::maxMetal)},
        {"defences", DefencesBuilt},
        {"turrets", Turrets},
        {"gunPlaces", [] { return DriveValues::Value{GunPlaces()}; }},
        {"turretPower", Read(Passive::turretPower)},
        {"wallHealth", WallHealth},
        {"wallHealths", [] { return DriveValues::Value{WallHealths()}; }},
        // The zombies
        {"zombies", Read(Zombie::numZombies)},
        {"zombiesKilled", Read(Passive::zombiesKilled)},
        {"zombieList", [] { return DriveValues::Value{ZombieList()}; }},
        // Placing and moving
        {"selectedType", Read(Passive::selectedType)},
        {"isPositioning", Read(Passive::isPositioning)},
        {"canPlace", Read(Passive::canPlace)},
        {"turretChanges", [] { return DriveValues::Value{Passive::turretChanges}; }},
        {"buttressChanges", [] { return DriveValues::Value{Passive::buttressChanges}; }},
        {"defenceChanges", [] { return DriveValues::Value{Passive::defenceChanges}; }},
        {"waitingForServer", Read(Passive::waitingForServer)},
        {"busy", [] { return WWWPHP::IsBusy() ? 1.0 : 0.0; }},
        // A sync is on its way to the server, with the base as it stands
        {"syncing", Read(Passive::saving)},
        // The economy
        {"buildingOpen", Read(Passive::interacting)},
        {"minters", [] { return static_cast<double>(Minter::Placed().size()); }},
        {"presents", [] { return static_cast<double>(Passive::rewards.size()); }},
        {"offersOnShow", [] { return DriveValues::Value{OffersOnShow()}; }},
        {"presentsOpened", Read(Passive::presentTally.openedRewards)},
        {"speedUps", SpeedUpsOwned},
        {"flyingStart", Read(Passive::flyingStart)},
        {"secondsToCollection", [] { return static_cast<double>(Passive::SecondsToCollection()); }},
        {"currentQuest", Read(Passive::currentQuest)},
        {"questsDone", [] { return static_cast<double>(QuestsIn(Passive::QDONE)); }},
        {"questComplete", Read(Passive::questComplete)},
        {"quests", [] { return DriveValues::Value{QuestCounts()}; }},
        {"energies", [] { return static_cast<double>(Passive::spawnedEnergies.size()); }},
        // The boot and the account
        {"loadState", Read(SaveLoad::loadState)},
        {"catchingUp", Read(SaveLoad::fastForwarding)},
        {"crashLog", Read(Passive::crashLog)},
        {"hasAccount", [] { return SaveLoad::ID.empty() ? 0.0 : 1.0; }},
        // The battle hall
        {"hallOpen", Read(Arena::interacting)},
        {"hallWindow", [] { return Passive::MyArena ? static_cast<double>(Passive::MyArena.Get()->window) : NONE; }},
        {"hallTab", [] { return Passive::MyArena ? static_cast<double>(Passive::MyArena.Get()->currentTab) : NONE; }},
        {"learningSkill", Read(Arena::upgradingSkill)},
        {"skillLevels", [] { return DriveValues::Value{fmt::format("{}", fmt::join(Arena::skillLevels, ","))}; }},
        {"opponents", [] { return DriveValues::Value{fmt::format("{}", fmt::join(Arena::nameArray, ","))}; }},
        {"rejectWins", Read(Arena::rejectWins)},
        {"battlesLeft", Read(Passive::battlesLeft)},
        {"rank", Read(Arena::myTitle)},
        // The attack's count-down: its text, and the size in pixels that it was drawn at in the last frame
        {"countDown", [] { return DriveValues::Value{Passive::countDown}; }},
        {"countDownSize", CountDownSize},
        {"bestRank", Read(Arena::bestTitle)},
        // The attack on the own base that came with the account: passed its re-fight, and what it claims
        {"videoAccepted", Read(SaveLoad::battleValidated)},
        {"videoWon", Read(SaveLoad::win)},
        {"battleName", [] { return DriveValues::Value{Arena::myName}; }},
        {"energyOnFloor", [] { return DriveValues::Value{EnergyOnFloor()}; }},
        // The account, which only says whether the device keeps the one that is loaded: its identifier is a secret
        {"accountStored",
         [] { return !SaveLoad::ID.empty() && SaveLoad::LoadLocal(SaveLoad::LOCALID) == SaveLoad::ID ? 1.0 : 0.0; }},
        // The buildings
        {"minterLevel", FirstLevel(MINTER)},
        {"springLevel", FirstLevel(SPRING)},
        {"hotPotLevel", FirstLevel(HOTPOT)},
        {"labs", [] { return static_cast<double>(Passive::placedObjects[RESEARCHER].size()); }},
        {"researchIndex", Read(Researcher::researchIndex)},
        {"researchesDone", ResearchesDone},
        // The game's clock and the caught chicken
        {"paused", Read(Passive::paused)},
        {"fastForwarding", Read(SaveLoad::fastForwarding)},
        {"reviveTimer", Read(Passive::reviveTimer)},
        {"revivalPotions", Read(Passive::revivalPotions)},
    };
    return table;
}

}  // namespace

const DriveValues::Reader* DriveValues::Find(std::string_view name) {
    const auto entry = Table().find(name);
    return entry == Table().end() ? nullptr : &entry->second;
}

std::vector<std::string> DriveValues::Names() {
    std::vector<std::string> names;
    for (const auto& [name, reader] : Table()) names.push_back(name);
    return names;
}

std::string DriveValues::ToText(const Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    return fmt::format("{}", std::get<double>(value));
}
