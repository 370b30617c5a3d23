#include "game/economy/Gifts.h"

#include <string>

#include "game/battle/Opponents.h"
#include "game/core/Banners.h"
#include "game/core/Sounds.h"
#include "game/core/WindowState.h"
#include "game/economy/Presents.h"
#include "game/persistence/LoadState.h"
#include "game/server/Sync.h"
#include "rules/BattleRules.h"
#include "rules/Numbers.h"
#include "rules/Text.h"

namespace Passive {
namespace {

constexpr int GIFTLEVEL = 10;
/// A rank as the server stores it: 255 for none, and 100 above the rank for a player who has been flagged.
constexpr int NOTITLE = 255;
constexpr int FLAGGEDTITLE = 100;

/// A golden egg from `name`, at the front of the list.
void AddGoldenEgg(std::string name, int title) {
    Present egg = CreateReward(GIFTLEVEL);
    egg.gifterName = std::move(name);
    egg.gifterTitle = title;
    rewards.insert(rewards.begin(), std::move(egg));
}

}  // namespace

std::string GetFriendName(std::string_view record) {
    const std::vector<std::string> parts = Rules::Split(record, '!');
    return parts.size() > 1 ? parts[1] : std::string();
}

int GetFriendTitle(std::string_view record) {
    const std::vector<std::string> parts = Rules::Split(record, '!');
    int title = Rules::ParseInt(parts[0]).value_or(0);
    if (title == NOTITLE) return 0;
    if (title > FLAGGEDTITLE) title -= FLAGGEDTITLE;
    // Another player's record is not ours to trust: a rank outside the table would index past it.
    return title >= 0 && title <= Rules::MAXTITLE ? title : 0;
}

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
    PostDeleteGifts();
}

void onDeleteGifts(GiftsReply reply) {
    SaveLoad::battleValidated = false;
    switch (reply) {
        case GiftsReply::Confirmed:
            for (const std::string& gift : newGifts) AddGoldenEgg(GetFriendName(gift), GetFriendTitle(gift));
            // Each egg is the player's now: a second confirmation must not add them again.
            newGifts.clear();
            TrimRewards();
            break;
        case GiftsReply::BadData:
            if (!updatingSession) windowState = SESSIONBROKEN;
            break;
        case GiftsReply::Other: break;
    }
}

void ResetGifts() {
    totalGifts = 0;
    numFriends = 0;
    newGifts.clear();
}

}  // namespace Passive
