#include "game/battle/Opponents.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "engine/Log.h"
#include "engine/Time.h"
#include "game/battle/Attack.h"
#include "game/battle/Hall.h"
#include "game/battle/PracticeBases.h"
#include "game/battle/Skills.h"
#include "game/core/Banners.h"
#include "game/core/Camera.h"
#include "game/core/Chicken.h"
#include "game/core/Clock.h"
#include "game/core/Difficulty.h"
#include "game/core/Notifications.h"
#include "game/core/Prices.h"
#include "game/core/Randy.h"
#include "game/core/Selection.h"
#include "game/core/WindowState.h"
#include "game/defences/Turrets.h"
#include "game/defences/Walls.h"
#include "game/economy/Deliveries.h"
#include "game/persistence/LoadState.h"
#include "game/persistence/Loading.h"
#include "game/persistence/LocalStore.h"
#include "game/screens/battle/BattleReadouts.h"
#include "game/screens/hud/HelpArrow.h"
#include "game/screens/hud/Layers.h"
#include "game/server/Account.h"
#include "game/server/Config.h"
#include "game/server/Friends.h"
#include "game/server/RequestCipher.h"
#include "game/server/Session.h"
#include "game/tutorial/Hints.h"
#include "game/ui/Animations.h"
#include "game/zombies/SmokeCover.h"
#include "game/zombies/ZombieSpawner.h"
#include "rules/BattleRules.h"
#include "rules/Numbers.h"
#include "rules/SecureRecord.h"
#include "rules/Text.h"

namespace Arena {
namespace {

/// From this rank on, the list asks for one account of each of the five ranks below.
constexpr int LOWERRANKS = 5;

void Post(std::string_view endpoint, std::string_view body, WWWPHP::Handler handler) {
    Launch(WWWPHP::SendRequest(Config::APP_BASE_URL + std::string(endpoint),
                               WWWPHP::DataForm(SaveLoad::RequestEnvelope(body)), std::move(handler),
                               Config::SAVE_DATA_TIMEOUT_SEC));
}

void ClearList() {
    nameArray.clear();
    dataArray.clear();
    titleArray.clear();
    moneyArray.clear();
    moneyMultArray.clear();
    manaArray.clear();
    manaMultArray.clear();
}

/// An entry of the list, with its two rewards drawn in that order from the main stream.
void PushEntry(int title, std::string name, std::string data) {
    const float moneyMult = Randy::RandomFloat(1, Passive::prices.maxBattleMult);
    const float manaMult = Randy::RandomFloat(1, Passive::prices.maxBattleMult);
    titleArray.push_back(title);
    moneyArray.push_back(CalcMoneyReward(title, moneyMult));
    moneyMultArray.push_back(moneyMult);
    manaArray.push_back(CalcManaReward(title, manaMult));
    manaMultArray.push_back(manaMult);
    nameArray.push_back(std::move(name));
    dataArray.push_back(std::move(data));
}

/// One account of the reply: rank "%" name "%" length "/" and that many characters of base.
struct AccountRecord {
    int title = 0;
    std::string name;
    std::string data;  ///< the length, the "/" and the base
};

/// Takes one account off the front of the reply. Its length counts characters as the server does, in UTF-16 units,
/// so that a base with a motto in any language is read whole.
std::optional<AccountRecord> ReadRecord(std::string_view& reply) {
    std::string_view rest = reply;
    const std::optional<std::string_view> rank = Rules::TakeUntil(rest, '%');
    const std::optional<int> title = rank ? Rules::ParseInt(*rank) : std::nullopt;
    const std::optional<std::string_view> name = title ? Rules::TakeUntil(rest, '%') : std::nullopt;
    if (!name) return std::nullopt;
    const std::string_view entry = rest;
    const std::optional<std::string_view> digits = Rules::TakeUntil(rest, '/');
    if (!digits || digits->empty() || !std::ranges::all_of(*digits, [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    const std::optional<int> length = Rules::ParseInt(*digits);
    if (!length || !Rules::TakeUtf16(rest, *length)) return std::nullopt;
    AccountRecord record{*title, std::string(*name), std::string(entry.substr(0, entry.size() - rest.size()))};
    reply = rest;
    return record;
}

/// What the own base keeps while another is on show, and the look of the map as the visit begins.
void LeaveOwnBase() {
    using namespace Passive;
    camFlying = false;
    ShowTrees(false);
    selectingArea = false;
    selectedType = NONE;
    Passive::selectedSkill = NONE;
    Passive::draggingSkill = NONE;
    placingSkill = false;
    fadeAlpha = 0;
    fadeColour.clear();
}

/// Puts another player's base on the emptied map for an attack. False, with the own base left as it is, when the
/// base cannot be read.
bool LoadOpponentBase(const std::string& data, const std::string& name) {
    const std::optional<Rules::SecureRecord> base = Rules::ParseSecureRecord(data, Rules::ATTACKING);
    if (!base) {
        Log("The base of {} cannot be read", name);
        return false;
    }
    const int difficulty = Passive::difficulty;
    SaveLoad::mySecureData = SaveLoad::SecureData();
    SaveLoad::ClearMap();
    Passive::loadedOtherPlayer = true;
    Passive::loadedAccount = name;
    SaveLoad::Load(nullptr, *base, 0, Rules::ATTACKING);
    // The load took the opponent's; the zombies are the attacker's own.
    Passive::difficulty = difficulty;
    return true;
}

/// The attack's first window, paused over the opponent's base with every slot checked.
void OpenPicking() {
    using namespace Passive;
    numSmokers = 0;
    broadcastMessage.clear();
    paused = true;
    windowState = PICKING;
    ValidateSavedSkills();
}

void CloseOnBrokenSession(const std::string& reason) {
    if (reason == "bad data" && !Passive::updatingSession) Interact(false);
    Passive::CheckSessionBroken(reason);
}

}  // namespace

std::string BuildTitleNumString() {
    canTitleFight = false;
    BattleHall* hall = Passive::MyArena.Get();
    const auto setRejects = [hall](int n) {
        if (hall) hall->numRejects = n;
    };
    if (rejectWins < Rules::PRACTICEWINS) {
        // Practising, the title fight's count-down has nothing to count down to.
        canTitleFight = true;
        setRejects(NUMREJECTS);
        return "";
    }
    const int t = myTitle;
    if (t == Rules::MAXTITLE) {
        setRejects(1);
        std::string nums;
        for (int k = LOWERRANKS; k >= 1; --k) nums += fmt::format("{}%1%", t - k);
        return nums + fmt::format("{}%4", t);
    }
    std::string nums = t == 1 ? "1%4%" : fmt::format("{}%1%{}%3%", t - 1, t);
    setRejects(1);
    for (int k = 2; k <= LOWERRANKS; ++k) {
        if (t - k <= 0) {
            // Practice bases fill the places of the ranks that do not exist: five at rank 1 or 2, one less a rank.
            setRejects(NUMREJECTS + 2 - k);
            break;
        }
        nums.insert(0, fmt::format("{}%1%", t - k));
    }
    if (Time::Now() > titleFightTime) {
        canTitleFight = true;
        nums += fmt::format("{}%1", t + 1);
    }
    return nums;
}

void GetRandomAccounts(const std::string& titleNums) {
    if (titleNums.empty()) {
        GetRejects();
        return;
    }
    attackedOpponent = false;
    Post("randomdata.php", titleNums, onRandomData);
}

void GetRejects() {
    BattleHall* hall = Passive::MyArena.Get();
    if (hall) {
        hall->window = CHOOSE;
        hall->opponentAnim = NONE;
    }
    lowerLevels = false;
    Objectives::GUIArrow = false;
    Passive::helpState = NONE;
    if (Objectives::greenArrow) Destroy(Objectives::greenArrow);

    ClearList();
    const int rejects = hall ? hall->numRejects : NUMREJECTS;
    for (int k = 1; k <= rejects && k <= NUMREJECTS; ++k) {
        PushEntry(0, fmt::format("{}{}", Rules::REJECTNAME, k), std::string(rejectData[static_cast<size_t>(k)]));
    }
    // The player's own choice stands in for the first, with its rank and rewards.
    if (!myReject.empty() && !nameArray.empty()) {
        nameArray[0] = Rules::DUMMYREJECT;
        dataArray[0] = myReject;
    }
}

void onRandomData(const WWWPHP::Response& response) {
    if (response.status == WWWPHP::State::PHPError) CloseOnBrokenSession(response.data);
    // Any other failure keeps the old list, and the attack button comes back by itself.
    if (response.status != WWWPHP::State::PHPSuccess) return;
    const std::string text = SaveLoad::AESDecryptor(response.data, SaveLoad::AESDYNAMIC);
    GetRejects();
    loadingOpponents = NONE;
    std::string_view rest = text;
    while (!rest.empty()) {
        std::optional<AccountRecord> record = ReadRecord(rest);
        // The rest of a damaged reply is dropped; the accounts before it are sound.
        if (!record) {
            Log("Opponent list damaged at {}", text.size() - rest.size());
            break;
        }
        PushEntry(record->title, std::move(record->name), std::move(record->data));
    }
}

Routine ViewMap(int theOpponent) {
    revengeAttack = false;
    opponent = theOpponent;
    if (BattleHall* hall = Passive::MyArena.Get()) {
        hall->opponentAnim = theOpponent;
        hall->animStartTime = Time::Now();
    }
    co_yield Seconds(ANIMTIME * 0.5f);
    Launch(Passive::FadeScreen("FadeBlack", true, ANIMTIME * 0.5f));
    co_yield Seconds(ANIMTIME * 0.5f);
    const auto entry = static_cast<size_t>(theOpponent);
    // A list replaced during the fade has no such entry any more: the own base comes back into view.
    if (entry >= dataArray.size() || entry >= titleArray.size() || entry >= nameArray.size()) {
        Launch(Passive::FadeScreen("FadeBlack", false, 1.0f));
        co_return;
    }

    leftMapTime = Time::Now();
    Passive::SettleDeliveries();  // on the other base the icons would land on its balances
    myData = SaveLoad::Save();
    interacting = false;
    watchingReplay = false;
    rankUp = false;
    titleFight = false;
    rankUpShake = NONE;
    if (titleArray[entry] > myTitle) {
        titleFight = true;
        Passive::ShowNotification("Title Fight Reset!", "Now's our opportunity to Rank-Up!", Rules::TITLEFIGHTRESET);
    }
    LeaveOwnBase();
    if (!LoadOpponentBase(dataArray[entry], nameArray[entry])) {
        // Nothing was left: the own base comes back into view.
        titleFight = false;
        Launch(Passive::FadeScreen("FadeBlack", false, 1.0f));
        co_return;
    }
    if (Object* camera = Passive::mainCamTrans.Get()) {
        Vec3 at = camera->Position();
        at.x = Passive::chickenPos.x;
        at.z = Passive::chickenPos.z - 5;
        camera->SetPosition(at);
    }
    SetEMPArea();
    Passive::HealWalls();
    Passive::WallShadows();
    Passive::RefillSams();
    Passive::ShowLogs();
    Passive::reviveTimer = Time::Now();
    Passive::oldChickenPos = Passive::chickenPos;
    Passive::ClearZombies();
    OpenPicking();
}

void GetMap(const std::string& enemyName) { Post("getmap.php", enemyName, onGetMap); }

void onGetMap(const WWWPHP::Response& response) {
    // A late answer to a repeated request must not replace the base that may be on the map already.
    if (!revengeData.empty()) return;
    if (response.status == WWWPHP::State::PHPError && response.data == "no such player") {
        Passive::windowState = Passive::LOSTPLAYER;
        Launch(Passive::FadeScreen("FadeBlack", false, 1.0f));
        SaveLoad::battleValidated = false;
        Interact(false);
        return;
    }
    if (response.status == WWWPHP::State::PHPError) CloseOnBrokenSession(response.data);
    if (response.status != WWWPHP::State::PHPSuccess) return;
    revengeData = SaveLoad::AESDecryptor(response.data, SaveLoad::AESDYNAMIC);
}

void LoadRevengeMap() {
    Passive::SettleDeliveries();  // on the other base the icons would land on its balances
    myData = SaveLoad::Save();
    if (BattleHall* hall = Passive::MyArena.Get()) hall->loadingMap = false;
    revengeAttack = true;
    Passive::loading = false;
    // The time away is caught up from here on the way back, once only.
    leftMapTime = Time::Now();
    // A revenge is never a title fight, whatever the last battle was.
    titleFight = false;
    LeaveOwnBase();
    Passive::selectedTurret = {};
    if (!LoadOpponentBase(revengeData, SaveLoad::attackerName)) {
        revengeAttack = false;
        Launch(Passive::FadeScreen("FadeBlack", false, 1.0f));
        return;
    }
    SetEMPArea();
    Passive::HealWalls();
    Passive::WallShadows();
    Passive::ClearZombies();
    Passive::RefillSams();
    OpenPicking();
}

Routine FadeOut() {
    co_yield Seconds(ANIMTIME * 0.5f);
    Launch(Passive::FadeScreen("FadeBlack", true, ANIMTIME * 0.5f));
}

int64_t CalcMoneyReward(int title, float rand) {
    return Rules::MoneyReward({title, myTitle, rejectWins}, Passive::prices.moneyPerTitle, rand);
}

int CalcManaReward(int title, float rand) {
    return Rules::ManaReward({title, myTitle, rejectWins}, Passive::prices.manaPerTitle, rand);
}

int PoshReject(std::string_view name) {
    // The dummy reject stands in for the first practice base, and wears its emblem.
    if (name == Rules::DUMMYREJECT) return 16;
    const char last = name.empty() ? '\0' : name.back();
    return last >= '0' && last <= '9' ? last - '0' + 15 : 15;
}

}  // namespace Arena

void Passive::MakeDummyReject() {
    std::string name;
    std::string base;
    if (windowState == OBSERVING) {
        name = observedName;
        base = observedData;
    } else if (Arena::revengeAttack) {
        name = SaveLoad::attackerName;
        base = Arena::revengeData;
    } else {
        const auto entry = static_cast<size_t>(Arena::opponent);
        if (entry >= Arena::dataArray.size()) return;
        name = Arena::nameArray[entry];
        base = Arena::dataArray[entry];
    }
    SetBroadcast(name + " is your Dummy Reject.");
    Arena::myReject = std::move(base);
    SaveLoad::SaveReject();
}
