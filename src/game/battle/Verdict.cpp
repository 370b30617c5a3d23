#include "game/battle/Verdict.h"

#include <deque>
#include <optional>

#include "engine/Log.h"
#include "engine/Time.h"
#include "game/battle/Aiming.h"
#include "game/battle/Attack.h"
#include "game/battle/Deploy.h"
#include "game/battle/Hall.h"
#include "game/battle/Opponents.h"
#include "game/battle/Projection.h"
#include "game/battle/Replay.h"
#include "game/battle/Skills.h"
#include "game/core/Balances.h"
#include "game/core/Banners.h"
#include "game/core/Buyables.h"
#include "game/core/Camera.h"
#include "game/core/Clock.h"
#include "game/core/Difficulty.h"
#include "game/core/QuestTable.h"
#include "game/core/Randy.h"
#include "game/core/Selection.h"
#include "game/core/Sounds.h"
#include "game/core/WindowState.h"
#include "game/defences/Turrets.h"
#include "game/defences/Walls.h"
#include "game/economy/BattleRefill.h"
#include "game/economy/Deliveries.h"
#include "game/economy/Interactable.h"
#include "game/economy/Presents.h"
#include "game/economy/Quests.h"
#include "game/persistence/BattleCheck.h"
#include "game/persistence/LoadState.h"
#include "game/persistence/Loading.h"
#include "game/persistence/LocalStore.h"
#include "game/persistence/OwnBase.h"
#include "game/screens/battle/BattleReadouts.h"
#include "game/server/Account.h"
#include "game/server/Config.h"
#include "game/server/Friends.h"
#include "game/server/RequestCipher.h"
#include "game/server/Session.h"
#include "game/server/Sync.h"
#include "game/tutorial/Objectives.h"
#include "game/zombies/Zombie.h"
#include "rules/BattleRules.h"
#include "rules/BattleVideo.h"
#include "rules/Encode.h"
#include "rules/Numbers.h"
#include "rules/Text.h"

namespace Passive {
namespace {

constexpr float FIRSTRETRY = 5;  // seconds before an upload that failed goes again,
constexpr float RETRYSTEP = 2;   // and longer each time,
constexpr float LASTRETRY = 60;  // up to this

std::string Endpoint(std::string_view name) { return Config::APP_BASE_URL + std::string(name); }

/// + the account: the uploads that the server has not taken yet, each with its length, so that a battle fought
/// just before the game was closed still counts.
constexpr const char* BATTLEUPLOADS = "VENDRIKAL_BATTLES";

/// The uploads that the server has not taken yet, oldest first. Only the front one is in flight.
std::deque<std::string> uploads;
int uploadTries = 0;

void StoreUploads() {
    std::string stored;
    for (const std::string& body : uploads) stored += Rules::Counted(body, '%');
    SaveLoad::SaveLocal(BATTLEUPLOADS + SaveLoad::ID, stored);
}

void SendUpload() {
    Launch(WWWPHP::SendRequest(Endpoint("sharebattle.php"),
                               WWWPHP::DataForm(SaveLoad::RequestEnvelope(uploads.front())), onShareBattle,
                               Config::SAVE_DATA_TIMEOUT_SEC));
}

Routine RetryUpload(float wait) {
    co_yield Seconds(wait);
    if (!uploads.empty()) SendUpload();
}

void QueueUpload(std::string body) {
    uploads.push_back(std::move(body));
    StoreUploads();
    if (uploads.size() == 1) {
        uploadTries = 0;
        SendUpload();
    }
}

void NextUpload() {
    uploads.pop_front();
    StoreUploads();
    uploadTries = 0;
    if (!uploads.empty()) SendUpload();
}

template <typename T>
T Entry(const std::vector<T>& list) {
    const auto at = static_cast<size_t>(Arena::opponent);
    return Arena::opponent >= 0 && at < list.size() ? list[at] : T{};
}

/// Who was fought, as the upload names them.
struct Fought {
    std::string name;
    int title = 0;
    std::string base;
    float moneyMult = 0;
    float manaMult = 0;
};

Fought TakeOpponent() {
    if (Arena::revengeAttack) {
        Fought fought{SaveLoad::attackerName, SaveLoad::attackerTitle, std::move(Arena::revengeData)};
        Arena::revengeData.clear();
        return fought;
    }
    return {Entry(Arena::nameArray), Entry(Arena::titleArray), Entry(Arena::dataArray), Entry(Arena::moneyMultArray),
            Entry(Arena::manaMultArray)};
}

Rules::FightKind KindOfWin(bool win) {
    if (!win) return Rules::FIGHT_PLAIN;
    if (Arena::titleFight) return Rules::FIGHT_TITLE;
    return Arena::revengeAttack ? Rules::FIGHT_REVENGE : Rules::FIGHT_PLAIN;
}

/// The own base comes back from the records taken when it was left, with the time since credited to it.
void RebuildOwnBase(float now) {
    int failedStep = NONE;
    const std::optional<Rules::SecureRecord> secure =
        Rules::ParseSecureRecord(SaveLoad::mySecureData, Rules::PERSONAL, &failedStep);
    std::optional<Rules::SaveRecord> record;
    if (secure)
        record = Arena::myData.empty() ? Rules::SaveRecord{} : Rules::ParseSaveRecord(Arena::myData, &failedStep);
    if (!secure || !record || !SaveLoad::Load(&*record, *secure, now, Rules::PERSONAL)) {
        Log("The own base could not be rebuilt after a battle (step {})", failedStep);
        windowState = DEBUGWARNING;
        crashLog = failedStep;
    }
}

void CountTheBattle(bool choosing, bool watchedReplay, float now) {
    if (Arena::titleFight && !choosing) {
        Arena::titleFightTime = now + static_cast<float>(Rules::TITLEFIGHTWAIT);
    } else if (!watchedReplay && !Arena::revengeAttack && !choosing && Entry(Arena::titleArray) > 0) {
        --battlesLeft;
    }
}

void PayTheWin(float now) {
    if (Arena::rejectWins < Rules::PRACTICEWINS) {
        ++Arena::rejectWins;
        Objectives::LoadObjective();
    } else {
        ++Arena::numWins;
    }
    CheckQuestComplete(QBEAT);
    if (!Arena::revengeAttack) {
        GiveMana(Entry(Arena::manaArray));
        money += Entry(Arena::moneyArray);
    }
    if (!Arena::titleFight && !Arena::revengeAttack) return;
    ++Arena::myTitle;
    Arena::rankUp = true;
    Arena::rankUpShake = now + 3.3f;
    Arena::rankAnimStart = now;
    if (Arena::bestTitle < Arena::myTitle) {
        Arena::bestTitle = Arena::myTitle;
        SyncWithServer();
    }
}

/// The camera waits at the hall's viewpoint, and the hall is the selected object, as after a tap on it.
void FlyHome() {
    const std::vector<Ref<Object>>& halls = placedObjects[ARENA];
    Object* hall = halls.empty() ? nullptr : halls.front().Get();
    Object* camera = mainCamTrans.Get();
    Interactable* building = hall ? hall->Get<Interactable>() : nullptr;
    if (!hall || !camera || !building) return;
    originalHeight = camera->Position().y;
    if (const Object* at = building->flyLoc.Get()) camera->SetPosition(at->Position());
    if (const Object* target = building->flyLookAt.Get()) camera->LookAt(target->Position());
    building->interacting = true;
    StartBuildingFlight(building->flyLoc, building->flyLookAt);
    interacting = true;
    selectedTurret = halls.front();
    selectedType = ARENA;
}

/// The server will not have the fight, and would say so again to every request: the player goes back to the hall and
/// is told, rather than wait under the loading text for a grant that never comes. A plain fight is refused because the
/// day's battles are used up on the server, and the hall then offers none; what else the hall offers, the next load
/// says.
void RefuseFight() {
    if (windowState != ATTACKING || Arena::canFight) return;
    const bool plain = !Arena::revengeAttack && !Arena::titleFight;
    loading = false;
    Arena::saveRequestTime = NONE;
    BackToArena(!Arena::revengeAttack, false, false);
    if (plain) battlesLeft = 0;
    SetError(plain ? ERROR_BATTLESLEFT : ERROR_NOTREADY);
}

}  // namespace

Routine RequestFight(std::string name) {
    const char kind = Arena::revengeAttack ? '2' : Arena::titleFight ? '1' : '0';
    Launch(WWWPHP::SendRequest(Endpoint("requestfight.php"), WWWPHP::DataForm(SaveLoad::RequestEnvelope(kind + name)),
                               onRequestFight, Config::SAVE_DATA_TIMEOUT_SEC));
    co_return;
}

void onRequestFight(const WWWPHP::Response& response) {
    // A time-out or a failed line is asked again by the attack window; a refusal is final.
    if (response.status == WWWPHP::State::PHPError) {
        if (!CheckSessionBroken(response.data)) RefuseFight();
        return;
    }
    if (response.status != WWWPHP::State::PHPSuccess) return;
    Arena::canFight = true;
    Arena::saveCalls = 0;
    SaveLoad::battleValidated = false;
}

bool AttackingBeatenReject() {
    if (Arena::rejectWins >= Rules::PRACTICEWINS || Arena::revengeAttack) return false;
    return !Rules::IsNextReject(Entry(Arena::nameArray), Arena::rejectWins);
}

void EndBattle(bool win) {
    ClearAttackObjects();
    if (AttackingBeatenReject()) return;

    const float now = Time::Now();
    float t = Rules::Round((now - battleStart) * 100) / 100;
    if (t > static_cast<float>(Rules::BATTLEDURATION)) t = Rules::BATTLEDURATION;
    Fought fought = TakeOpponent();

    Rules::BattleVideo video;
    video.win = win;
    video.time = t;
    video.attackerName = Arena::myName;
    video.attackerTitle = Arena::myTitle;
    video.attackerDifficulty = difficulty;
    video.attackerWallDamage = Zombie::wallHitDamage;
    video.defenderName = fought.name;
    video.defenderTitle = fought.title;
    video.skillsUsed = battleSkills;
    video.scrambledBase = Encode::Encrypt(Encode::Compress(fought.base));
    battleStart = NONE;

    Rules::BattleReport report;
    report.kind = KindOfWin(win);
    report.moneyMult = fought.moneyMult;
    report.manaMult = fought.manaMult;
    report.opponentTitle = fought.title;
    report.won = win;
    report.opponentName = fought.name;
    report.video = Rules::WriteBattleVideo(video);
    Log("battleString = {}", Rules::Counted(report.video, '%'));
    QueueUpload(Rules::WriteBattleReport(report));
}

void onShareBattle(const WWWPHP::Response& response) {
    if (uploads.empty()) return;
    switch (response.status) {
        case WWWPHP::State::PHPSuccess: NextUpload(); return;
        case WWWPHP::State::PHPError:
            // The server read it and said no: the same text would only be refused again.
            CheckSessionBroken(response.data);
            Log("The battle was refused: {}", response.data);
            NextUpload();
            return;
        default: break;
    }
    ++uploadTries;
    const float wait = std::min(FIRSTRETRY + RETRYSTEP * static_cast<float>(uploadTries), LASTRETRY);
    Launch(RetryUpload(wait));
}

int PendingUploads() { return static_cast<int>(uploads.size()); }

void ResumeUploads() {
    if (!uploads.empty()) return;
    std::string stored = SaveLoad::LoadLocal(BATTLEUPLOADS + SaveLoad::ID);
    std::string_view rest = stored;
    while (const auto body = Rules::TakeCounted(rest, '%')) uploads.emplace_back(*body);
    if (uploads.empty()) return;
    uploadTries = 0;
    SendUpload();
}

void BackToArena(bool choosing, bool deliverRewards, bool watchedReplay) {
    const float now = Time::Now();
    windowState = NONE;
    Sounds::PlaySound(Sounds::INTERACT);
    SaveLoad::ClearMap();

    SaveLoad::secondsOffline = now - Arena::leftMapTime;
    SaveLoad::secondsOfflineUnpaused = 0;
    Zombie::catchPlayerDist = Zombie::ARRIVEDPLAYER;
    RebuildOwnBase(now);

    const bool visited = !observedName.empty();
    if (!visited) CountTheBattle(choosing, watchedReplay, now);

    WallShadows();
    loadedOtherPlayer = false;
    // The hall's own start ran when the load put the hall back; once more would take the offer of revenge away.
    SaveLoad::EfficientToReal();
    ResetLogs();
    LoadPresent();
    CheckAllQuests();
    SaveLoad::fixedFrameRate = false;

    if (deliverRewards && !AttackingBeatenReject()) PayTheWin(now);
    broadcastMessage.clear();
    broadcastQueue.clear();

    Arena::canRevenge = false;
    if (watchedReplay) {
        if (Arena::titleChallenged) {
            Arena::canRevenge = true;
        } else {
            DeleteBattle();
            SaveLoad::battleValidated = false;
        }
    }

    if (!visited) {
        Arena::Interact(true);
        if (BattleHall* hall = MyArena.Get(); hall && choosing) hall->window = Arena::CHOOSE;
        FlyHome();
    } else {
        observedName.clear();
        windowState = suggestedWindow ? SUGGESTED : FRIENDS;
        openWindowTime = now;
    }
    // What the battle was is over: the next one, revenge or replay says afresh what it is.
    Arena::titleFight = false;
    Arena::revengeAttack = false;
    Arena::watchingReplay = false;

    placingSkill = false;
    selectingArea = false;
    Randy::LoadSeeds();
    Zombie::wallHitDamage = Zombie::BASEWALLHITDAMAGE;
}

void DeleteBattle() {
    // The account in full, under the built-in key; the request has no body.
    Launch(WWWPHP::SendRequest(Endpoint("deletebattle.php"),
                               WWWPHP::DataForm(SaveLoad::AESEncryptor(SaveLoad::AccountInUse(), SaveLoad::AESBASIC)),
                               onDeleteBattle, Config::SAVE_DATA_TIMEOUT_SEC));
}

void onDeleteBattle(const WWWPHP::Response& /*response*/) { SaveLoad::battleValidated = false; }

}  // namespace Passive
