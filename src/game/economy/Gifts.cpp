#include "game/economy/Gifts.h"

#include <string>

#include "game/battle/Opponents.h"
#include "game/core/Banners.h"
#include "game/core/Sounds.h"
#include "game/economy/Presents.h"
#include "game/persistence/LoadState.h"
#include "game/server/Account.h"
#include "game/server/Config.h"
#include "game/server/Friends.h"
#include "game/server/RequestCipher.h"
#include "game/server/Session.h"
#include "game/server/SyncReply.h"
#include "rules/BattleRules.h"

namespace Passive {
namespace {

constexpr int GIFTLEVEL = 10;

/// A golden egg from `name`, at the front of the list.
void AddGoldenEgg(std::string name, int title) {
    Present egg = CreateReward(GIFTLEVEL);
    egg.gifterName = std::move(name);
    // Another player's record is not ours to trust: a rank outside the table would index past it.
    egg.gifterTitle = title >= 0 && title <= Rules::MAXTITLE ? title : 0;
    rewards.insert(rewards.begin(), std::move(egg));
}

}  // namespace

void ShareGifts(int numGifts) {
    SetBroadcast(numGifts == 1 ? std::string("You sent a Golden Egg to ALL your friends!!")
                               : "You sent x" + std::to_string(numGifts) + " Golden Eggs to ALL your friends!!");
    for (int i = 0; i < numGifts; ++i) AddGoldenEgg(Arena::myName, Arena::myTitle);
    TrimRewards();
    Sounds::PlaySound(Sounds::WOW);
    totalGifts += numGifts * numFriends;
}

void DeleteGifts() {
    if (newGifts.empty()) return;
    // No time-out and no busy marker: the eggs can wait, and nothing else need.
    Launch(WWWPHP::SendRequest(Config::APP_BASE_URL + "deletegifts.php",
                               WWWPHP::DataForm(SaveLoad::RequestEnvelope(Config::proof)), onDeleteGifts, 0));
}

void onDeleteGifts(const WWWPHP::Response& response) {
    SaveLoad::battleValidated = false;
    if (response.status == WWWPHP::State::PHPError) {
        CheckSessionBroken(response.data);
        return;
    }
    if (response.status != WWWPHP::State::PHPSuccess) return;
    if (SaveLoad::AESDecryptor(response.data, SaveLoad::AESDYNAMIC) != Config::confirm) return;
    for (const std::string& gift : newGifts) AddGoldenEgg(GetFriendName(gift), GetFriendTitle(gift));
    // Each egg is the player's now: a second confirmation must not add them again.
    newGifts.clear();
    TrimRewards();
}

void ResetGifts() { totalGifts = 0; }

}  // namespace Passive
