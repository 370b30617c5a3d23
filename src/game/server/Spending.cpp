#include "game/server/Spending.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>

#include "engine/Time.h"
#include "game/battle/Skills.h"
#include "game/core/Balances.h"
#include "game/core/Banners.h"
#include "game/core/Difficulty.h"
#include "game/core/Sounds.h"
#include "game/core/WindowState.h"
#include "game/defences/Placement.h"
#include "game/economy/Deliveries.h"
#include "game/economy/Earnings.h"
#include "game/server/Config.h"
#include "game/server/RequestCipher.h"
#include "game/server/Session.h"
#include "game/server/Sync.h"
#include "rules/BattleRules.h"
#include "rules/Ids.h"
#include "rules/Numbers.h"

namespace Passive {
namespace {

enum class Family { GEMS, MONEY, MANA, ROUTINE };

// One spend, shared by its tries: the first answer that is applied ends it, and later answers to the same spend,
// which the server repeats unchanged, are ignored.
struct Spend {
    Family family = Family::GEMS;
    int type = 0;
    std::string info;
    SpendEffect effect;
    SpendRefusal refused;
    bool applied = false;
    bool refusedNow = false;
    int session = sessionNumber;
};

std::string_view Endpoint(Family family) {
    switch (family) {
        case Family::GEMS: return "spendgems.php";
        case Family::MONEY: return "spendmoney.php";
        case Family::MANA: return "spendmana.php";
        case Family::ROUTINE: return "startroutine.php";
    }
    return "";
}

std::string Body(const Spend& spend, int id) {
    if (spend.family == Family::MONEY || spend.family == Family::ROUTINE) {
        return fmt::format("{}/{}/{}", id, spend.type, spend.info);
    }
    return fmt::format("{}/{}", id, spend.type);
}

int64_t& Balance(Family family) { return family == Family::GEMS ? gems : family == Family::MONEY ? money : mana; }

// What the device has credited and the server has not heard of yet.
int64_t Unsynced(Family family) {
    switch (family) {
        case Family::GEMS: return presentTally.rewardGems + questTally.questGems + offerCredit.gems;
        case Family::MONEY:
            return presentTally.rewardMoney + questTally.questMoney + productionTally.minted +
                   productionTally.goldCollected + offerCredit.money;
        case Family::MANA: return presentTally.rewardMana + productionTally.manaBrewed + offerCredit.mana;
        case Family::ROUTINE: return 0;
    }
    return 0;
}

Currency Kind(Family family) { return family == Family::GEMS ? GEMS : family == Family::MONEY ? MONEY : MANA; }

// The server's balance holds all that it has credited, money bought with gems that is still flying in included, and
// nothing of what the device has credited since the last sync. So the device keeps its own credits on top, and takes
// off what is still in the air, which adds itself as it lands: neither is lost, nor counted twice.
int64_t BalanceAfter(Family family, int64_t answered) {
    return std::max<int64_t>(0, answered + Unsynced(family) - AmountInFlight(Kind(family)));
}

// A purchase that waits for its answer holds its piece where the request put it; it lets go once the spend has ended.
// A try that failed does not end it: the next one goes with the same place, and the piece must still be there.
void LetGo(const Spend& spend) {
    if (spend.family == Family::MONEY) waitingForServer = false;
}

/// Ends a spend that the server did not make: what the purchase had put in place goes.
void Undo(Spend& spend) {
    LetGo(spend);
    spend.refusedNow = true;
    serverCalls = 0;
    if (spend.refused) spend.refused();
}

void Refuse(Spend& spend) {
    SetError(spend.family == Family::GEMS ? ERROR_GEMS : ERROR_AFFORD);
    Balance(spend.family) = 0;
    Undo(spend);
}

// The game stays busy until the spend has ended: a try that failed leaves it going, and a second press meanwhile would
// start the same spend again, with the same counter, and the server's repeated answer would pay its effect twice.
void Answer(const std::shared_ptr<Spend>& spend, const WWWPHP::Response& response) {
    if (spend->session != sessionNumber) return;
    if (spend->applied || spend->refusedNow) return;
    if (response.status == WWWPHP::State::PHPError) {
        if (response.data == "cant afford" && spend->family != Family::ROUTINE) {
            WWWPHP::clientTimeOut = NONE;
            Refuse(*spend);
        } else if (response.data == STORAGEFAULT) {
            // Nothing of it was kept: trying again only waits for a disk that the player must free.
            WWWPHP::clientTimeOut = NONE;
            Undo(*spend);
            ReportStorageFault(true);
        }
        return;
    }
    if (response.status != WWWPHP::State::PHPSuccess) return;
    const std::string text = SaveLoad::AESDecryptor(response.data, SaveLoad::AESDYNAMIC);
    int purpose = 0;
    if (spend->family == Family::ROUTINE) {
        const std::optional<int> kind = Rules::ParseInt(text);
        if (!kind) return;
        purpose = *kind;
    } else {
        SpendAnswer answer;
        if (!ParseSpendAnswer(text, answer)) return;
        Balance(spend->family) = BalanceAfter(spend->family, answer.balance);
        if (spend->family != Family::GEMS) Sounds::PlaySound(Sounds::MONEY);
        purpose = answer.purpose;
    }
    WWWPHP::clientTimeOut = NONE;
    spend->applied = true;
    ++requestID;
    serverCalls = 0;
    LetGo(*spend);
    if (spend->effect) spend->effect(purpose);
}

// A skill that the base's difficulty has just opened, which the server will not raise until a sync tells it so.
bool ServerBehindOnDifficulty(int skill) {
    if (skill < 0 || skill >= NUMSKILLS) return false;
    const int requirement = Rules::GetSkillInfo(skill).Requirement(Arena::skillLevels[static_cast<size_t>(skill)]);
    return difficulty >= requirement && syncedDifficulty != NONE && syncedDifficulty < requirement;
}

bool MustSyncFirst(const Spend& spend, int64_t cost) {
    // Whether the server's balance will hold the device's credits is known only once a sync has been answered: until
    // then the answer to a spend could not be told apart.
    if (syncUnanswered && Unsynced(spend.family) > 0) return true;
    switch (spend.family) {
        case Family::GEMS: return gemsChanged && gems - Unsynced(Family::GEMS) < cost;
        case Family::MONEY: return moneyChanged && money - Unsynced(Family::MONEY) < cost;
        case Family::MANA: return manaChanged || ServerBehindOnDifficulty(spend.type);
        case Family::ROUTINE:
            return (spend.type == ROUTINE_POTION && potionsChanged) || (spend.type == ROUTINE_SPEEDUPS && timeChanged);
    }
    return false;
}

Routine Try(std::shared_ptr<Spend> spend, int64_t cost) {
    // The server tells a repeated sync from a new one by the request counter and the spends applied since the last
    // sync. A spend that reached it while a sync's answer was still on its way would put the two out of step, and
    // the next sync would be credited short or twice: the spend waits until the sync has been answered.
    while (saving) {
        WWWPHP::HoldBusy(1.0f);
        co_yield Seconds(0.1f);
    }
    WWWPHP::HoldBusy(7.0f);
    if (MustSyncFirst(*spend, cost)) {
        // The player asks again once the credit has reached the server. A purchase that is being placed syncs
        // without its object, and is let go.
        const bool purchase = spend->family == Family::MONEY && spend->type == MONEY_BUYTURRET;
        SyncWithServer(purchase);
        if (purchase) waitingForServer = false;
        co_return;
    }
    const int id = requestID;
    serverCalls = 0;
    while (!spend->applied && !spend->refusedNow) {
        if (spend->session != sessionNumber) {
            // The base has come from the server since, with this spend in it if it was applied.
            LetGo(*spend);
            co_return;
        }
        if (serverCalls >= MAXSERVERCALLS) {
            LetGo(*spend);
            windowState = DISCONNECTED;
            co_return;
        }
        ++serverCalls;
        Launch(WWWPHP::SendRequest(
            Config::APP_BASE_URL + std::string(Endpoint(spend->family)),
            WWWPHP::DataForm(SaveLoad::RequestEnvelope(Body(*spend, id))),
            [spend](const WWWPHP::Response& response) { Answer(spend, response); }, Config::SAVE_DATA_TIMEOUT_SEC));
        const float wait = static_cast<float>(serverCalls * 2 + 5);
        WWWPHP::HoldBusy(wait + 1.0f);
        co_yield Seconds(wait);
    }
}

std::shared_ptr<Spend> Make(Family family, int type, std::string info, SpendEffect effect, SpendRefusal refused) {
    return std::make_shared<Spend>(Spend{family, type, std::move(info), std::move(effect), std::move(refused)});
}

}  // namespace

bool ParseSpendAnswer(const std::string& text, SpendAnswer& answer) {
    const size_t caret = text.find('^');
    if (caret == std::string::npos) return false;
    const std::optional<int64_t> balance = Rules::ParseInt64(std::string_view(text).substr(0, caret));
    const std::optional<int> purpose = Rules::ParseInt(std::string_view(text).substr(caret + 1));
    if (!balance || !purpose || *balance < 0) return false;
    answer = {*balance, *purpose};
    return true;
}

Routine SpendGems(int type, int64_t cost, SpendEffect effect, SpendRefusal refused) {
    return Try(Make(Family::GEMS, type, "", std::move(effect), std::move(refused)), cost);
}

Routine SpendMoney(int type, std::string info, int64_t cost, SpendEffect effect, SpendRefusal refused) {
    return Try(Make(Family::MONEY, type, std::move(info), std::move(effect), std::move(refused)), cost);
}

Routine SpendMana(int type, SpendEffect effect, SpendRefusal refused) {
    return Try(Make(Family::MANA, type, "", std::move(effect), std::move(refused)), 0);
}

Routine StartRoutine(int type, std::string info, SpendEffect effect) {
    return Try(Make(Family::ROUTINE, type, std::move(info), std::move(effect), {}), 0);
}

}  // namespace Passive
