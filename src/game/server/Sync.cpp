#include "game/server/Sync.h"

#include <fmt/format.h>

#include <cmath>
#include <memory>

#include "engine/Log.h"
#include "engine/Time.h"
#include "game/core/Banners.h"
#include "game/core/Buyables.h"
#include "game/core/Chicken.h"
#include "game/core/Clock.h"
#include "game/core/Difficulty.h"
#include "game/core/WindowState.h"
#include "game/defences/Placement.h"
#include "game/economy/Earnings.h"
#include "game/economy/Gifts.h"
#include "game/economy/Quests.h"
#include "game/persistence/LoadState.h"
#include "game/server/Account.h"
#include "game/server/Config.h"
#include "game/server/RequestCipher.h"
#include "game/server/SyncReply.h"
#include "game/tutorial/Objectives.h"
#include "game/ui/Animations.h"
#include "game/zombies/ZombieSpawner.h"
#include "rules/Encode.h"
#include "rules/Numbers.h"

namespace Passive {
namespace {

// What one sync carried. Its answer takes exactly this off the counters, so whatever was earned or moved while it was
// in flight goes with the next one.
struct SentSync {
    Rules::PresentTally presents;
    Rules::QuestTally quests;
    Rules::ProductionTally production;
    OfferCredit offers;
    int kills = 0;
    int difficulty = 0;
    std::string turretChanges, buttressChanges, defenceChanges;
    bool chickenMoved = false;
    Vec3 chickenPos;
    int session = sessionNumber;
};

template <class Tally>
void Subtract(Tally& from, Tally sent) {
    auto counters = from.Counters();
    auto taken = sent.Counters();
    for (size_t i = 0; i < counters.size(); ++i) *counters[i] -= *taken[i];
}

template <class Tally>
bool IsEmpty(Tally tally) {
    for (int* counter : tally.Counters()) {
        if (*counter != 0) return false;
    }
    return true;
}

template <class Tally>
std::string Block(Tally tally) {
    std::string block;
    for (int* counter : tally.Counters()) block += fmt::format("{}{}", block.empty() ? "" : "|", *counter);
    return block;
}

int SecondsToNextDifficulty() {
    if (paused) return static_cast<int>(std::trunc(nextDifficultyTime - timePaused));
    // The difficulty clock runs on the engine's time, not on the time played through while away.
    return Rules::RoundToInt(nextDifficultyTime - Time::Now());
}

void ClearIfUnchanged(std::string& log, const std::string& sent) {
    if (log == sent) log.clear();
}

void Delivered(const SentSync& sent) {
    ClearIfUnchanged(turretChanges, sent.turretChanges);
    ClearIfUnchanged(buttressChanges, sent.buttressChanges);
    ClearIfUnchanged(defenceChanges, sent.defenceChanges);
    Subtract(presentTally, sent.presents);
    Subtract(questTally, sent.quests);
    Subtract(productionTally, sent.production);
    offerCredit.taken -= sent.offers.taken;
    offerCredit.money -= sent.offers.money;
    offerCredit.gems -= sent.offers.gems;
    offerCredit.mana -= sent.offers.mana;
    lastZombiesKilled += sent.kills;
    syncedDifficulty = sent.difficulty;
    if (sent.chickenMoved && chickenPos == sent.chickenPos) chickenMoved = false;
    // A credit that came while the sync was in flight still waits for the server.
    if (IsEmpty(presentTally) && IsEmpty(questTally) && IsEmpty(productionTally) && offerCredit == OfferCredit{}) {
        moneyChanged = manaChanged = gemsChanged = timeChanged = potionsChanged = false;
    }
    syncUnanswered = false;
    serverCalls = 0;
    ++requestID;
}

void OnSync(const std::shared_ptr<const SentSync>& sent, const WWWPHP::Response& response) {
    WWWPHP::clientTimeOut = NONE;
    saving = false;
    if (response.status == WWWPHP::State::PHPError) {
        LogLine("onSave error response.data = (" + response.data + ")");
        CheckSessionBroken(response.data);
        if (response.data == STORAGEFAULT && sent->session == sessionNumber) {
            ReportStorageFault(false);
            // A store whose disk failed under it may still keep what it answered so for: like a sync whose answer
            // never came, its credits go to the server before a spend can count on them.
            syncUnanswered = true;
        }
        return;
    }
    if (response.status != WWWPHP::State::PHPSuccess) {
        if (sent->session == sessionNumber) syncUnanswered = true;
        return;
    }
    // A base loaded from the server since holds what this sync brought, and counts afresh.
    if (sent->session != sessionNumber) return;
    const std::string data = SaveLoad::AESDecryptor(response.data, SaveLoad::AESDYNAMIC);
    if (data.empty()) return;
    SaveLoad::ProcessSync("", data);
    if (!newGifts.empty()) SetBroadcast(GetFriendName(newGifts.front()) + " sent a gift!");
    DeleteGifts();
    Delivered(*sent);
    CheckQuestComplete(QKILL);
    if (storageFault) {
        storageFault = false;
        SetBroadcast("Your game is saved again.");
    }
}

bool MaySync(bool duringPurchase) {
    // Without a session the server could only answer "bad data".
    if (updatingSession || loadedOtherPlayer || windowState == REPLAY || serverCalls != 0 || saving) return false;
    // A base that is being built has nothing whole to save yet, and no guns: it is no sign of one that was lost.
    if (SaveLoad::loadState == SaveLoad::LOADING) return false;
    if (isPositioning && !duringPurchase) return false;
    const bool makingAccounts = windowState == ACCOUNTMAKER && !Arena::myName.empty();
    return Objectives::objective > Objectives::MINSAVEOBJECTIVE || makingAccounts || Config::debugBuild;
}

}  // namespace

void ReportStorageFault(bool spend) {
    const bool told = storageFault;
    storageFault = true;
    const bool systemWindow =
        windowState == DEBUGWARNING || windowState == SESSIONBROKEN || windowState == DISCONNECTED;
    if (!systemWindow && (spend || (!told && windowState == NONE))) {
        windowState = DISKFULL;
    } else if (windowState != DISKFULL) {
        SetError(ERROR_DISKFULL);
    }
}

void SyncUpdate() {
    if (Time::Now() <= syncTimer) return;
    if (SaveLoad::loadState != SaveLoad::LOADED) return;
    syncTimer = Time::Now() + SYNCFREQ;
    SyncWithServer();
}

std::string SyncHeader() {
    const std::string presents = presentTally.openedRewards < 1 ? "" : Block(presentTally);
    const std::string quests = questTally.questsCompleted < 1 ? "" : Block(questTally);
    const std::string chicken = !chickenMoved
                                    ? ""
                                    : fmt::format("{}/{}", Rules::FormatFloat(Rules::RoundTo(chickenPos.x, 10)),
                                                  Rules::FormatFloat(Rules::RoundTo(chickenPos.z, 10)));
    return fmt::format("{}/{}^{}^{}^{}^{}^{}^{}^{}^{}^{}^{}^{}^{}^{}^", requestID, difficulty,
                       SecondsToNextDifficulty(), zombiesKilled - lastZombiesKilled, playTime, turretChanges,
                       buttressChanges, defenceChanges, presents, quests, productionTally.minted,
                       productionTally.manaBrewed, productionTally.goldCollected, productionTally.goldChests, chicken);
}

void SyncWithServer(bool duringPurchase) {
    if (!MaySync(duringPurchase)) return;
    // A base with no gun past the first level was lost on the way: saving it would overwrite the good copy.
    if (placedObjects[MACHINEGUN].empty() && difficulty > 1) {
        windowState = DEBUGWARNING;
        return;
    }
    if (dollarsFlying || gemsFlying) {
        syncTimer = Time::Now() + 0.3f;
        return;
    }
    WWWPHP::HoldBusy(7.0f);
    syncTimer = Time::Now() + SYNCFREQ;
    const std::string record = SaveLoad::Save();
    if (record.empty()) return;

    auto sent = std::make_shared<SentSync>(SentSync{presentTally, questTally, productionTally, offerCredit,
                                                    zombiesKilled - lastZombiesKilled, difficulty, turretChanges,
                                                    buttressChanges, defenceChanges, chickenMoved, chickenPos});
    const std::string body = SyncHeader() + Encode::Encrypt(Encode::Compress(record));
    saving = true;
    Launch(WWWPHP::SendRequest(
        Config::APP_BASE_URL + "sync.php", WWWPHP::DataForm(SaveLoad::RequestEnvelope(body)),
        [sent](const WWWPHP::Response& response) { OnSync(sent, response); }, Config::SAVE_DATA_TIMEOUT_SEC));
}

void ClearChangeLogs() {
    turretChanges.clear();
    buttressChanges.clear();
    defenceChanges.clear();
}

}  // namespace Passive
