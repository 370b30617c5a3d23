#include "game/economy/Offers.h"

#include <string>

#include "engine/Time.h"
#include "game/battle/Hall.h"
#include "game/battle/Opponents.h"
#include "game/battle/Skills.h"
#include "game/core/Balances.h"
#include "game/core/Buyables.h"
#include "game/core/Difficulty.h"
#include "game/core/Notifications.h"
#include "game/core/Prices.h"
#include "game/defences/EnergyTube.h"
#include "game/economy/BattleRefill.h"
#include "game/economy/Deliveries.h"
#include "game/economy/Earnings.h"
#include "game/economy/FlyingStart.h"
#include "game/economy/Gifts.h"
#include "game/economy/HotPot.h"
#include "game/economy/Minter.h"
#include "game/economy/SpeedUps.h"
#include "game/economy/Spring.h"
#include "game/server/Sync.h"
#include "rules/BattleRules.h"
#include "rules/Ids.h"
#include "rules/Text.h"

namespace Passive {
namespace {

/// The spacing of neighbouring offers' refreshes.
constexpr float OFFERSPACING = static_cast<float>(OFFERRESETTIME) / static_cast<float>(NUMOFFERS);
/// Practice wins after which the extra-slot offer may show.
constexpr int SLOTOFFERWINS = 3;

template <typename Kind>
void ForEachPlaced(int type, void (*act)(Kind&)) {
    for (const Ref<Object>& placed : placedObjects[type]) {
        if (Object* object = placed.Get()) {
            if (Kind* building = object->Get<Kind>()) act(*building);
        }
    }
}

/// The part of an offer that is its own, besides its contents.
void GiveEffect(int offer) {
    const float now = Time::Now();
    switch (offer) {
        case Rules::OFFER_ENERGY:
            GiveEnergy(energyMax - energy);
            syncTimer = now;
            break;
        case Rules::OFFER_MINTS:
            ForEachPlaced<Minter>(MINTER, [](Minter& minter) { minter.readyTime = Time::Now(); });
            syncTimer = now;
            ClearNotifications();
            break;
        case Rules::OFFER_SPRINGS:
            ForEachPlaced<Spring>(SPRING, [](Spring& spring) { spring.readyTime = static_cast<int>(Time::Now()); });
            syncTimer = now;
            break;
        case Rules::OFFER_BATTLES:
            battlesLeft = DAILYBATTLES;
            Arena::titleFightTime = now;
            ClearNotifications();
            break;
        case Rules::OFFER_METAL:
            // Prolongs a boost that runs: the production is doubled once, and halved once when the boost ends.
            ForEachPlaced<HotPot>(HOTPOT, [](HotPot& pot) {
                pot.BoostUntil(Time::Now() + static_cast<float>(Rules::OFFERBOOSTSECONDS));
            });
            syncTimer = now;
            break;
        case Rules::OFFER_LIVES: GivePotions(Rules::OFFERPOTIONS); break;
        case SKILLMASTER:
            ++Arena::skillLevels[SKILL_EXTRASLOT];
            SetSkillMasterOffer();
            break;
        default: break;
    }
}

void GiveContents(const Rules::OfferContents& contents) {
    if (contents.gems > 0) DeliverGems(contents.gems);
    if (contents.gold > 0) BigPay(contents.gold);
    if (contents.mana > 0) GiveMana(contents.mana);
    if (contents.energy > 0) Launch(DeliverEnergy(contents.energy));
    for (const Rules::SpeedUpStack& stack : Rules::SpeedUpStacks(contents)) GiveSpeedUp(stack.minutes, stack.count);
}

}  // namespace

void InitOffers() {
    offerTimers[0] = Time::Now();
    CalcOfferTimers(Time::Now());
    for (Offer& offer : offers) {
        offer.bought = 0;
        offer.state = NONE;
    }
}

void CalcOfferTimers(float since) {
    const float cycle = static_cast<float>(OFFERRESETTIME);
    for (int i = 1; i < NUMOFFERS; ++i) {
        float refresh = offerTimers[0] + static_cast<float>(i) * OFFERSPACING;
        // Within the cycle that follows `since`, not within the first of the engine's clock: a base rebuilt in a game
        // that has run for hours would otherwise find the refreshes it already waited for in the past, and give back
        // offers taken in this turn of the cycle. One whose refresh came while the player was away is moved on by the
        // first frame, and is available again.
        while (refresh > since + cycle) refresh -= cycle;
        while (refresh <= since) refresh += cycle;
        offerTimers[i] = refresh;
    }
}

void OffersUpdate() {
    const float now = Time::Now();
    for (int i = 0; i < NUMOFFERS; ++i) {
        if (now <= offerTimers[i]) continue;
        offerTimers[i] += static_cast<float>(OFFERRESETTIME);
        if (offers[i].state == OFFERPENDING) offers[i].state = NONE;
    }
}

bool OffersUnlocked() { return difficulty > FLYINGSTARTDIFFICULTY || Arena::numWins > 0; }

float OfferSeconds(int offer) { return offerTimers[offer] - Time::Now(); }

bool OfferVisible(int offer) {
    if (!OffersUnlocked()) return false;
    offerSeconds = OfferSeconds(offer);
    if (offers[offer].state != NONE) return false;
    if (offerSeconds < shortestTime) shortestTime = offerSeconds;
    // While the flying start pays, it takes one of the places on show.
    const int shown = OFFERSSHOWN - (flyingStart > 0 ? 1 : 0);
    if (offerSeconds >= static_cast<float>(shown) * OFFERSPACING) return false;
    return offer != SKILLMASTER || canBuySlotOffer;
}

void SetSkillMasterOffer() {
    if (Arena::rejectWins <= SLOTOFFERWINS) {
        canBuySlotOffer = false;
        return;
    }
    const int level = Arena::skillLevels[SKILL_EXTRASLOT];
    const auto& slots = Rules::GetSkillInfo(SKILL_EXTRASLOT).effects;
    canBuySlotOffer = level >= 0 && level < static_cast<int>(slots.size()) - 1;
    if (!canBuySlotOffer) return;
    const std::string_view next = slots[level + 1];
    offers[SKILLMASTER].text = Rules::ReplaceAll("Take the @th Slot to battle!", "@", next);
    // The card speaks of the 5th to 7th slot only; the 4th would read wrong.
    canBuySlotOffer = next == "5" || next == "6" || next == "7";
}

void DeliverOffer(int offer) {
    if (offer < 0 || offer >= NUMOFFERS) return;
    ShareGifts(1);
    offers[offer].state = OFFERPENDING;
    ++offers[offer].bought;
    GiveEffect(offer);
    const Rules::OfferContents& contents = prices.offers[offer];
    GiveContents(contents);
    // The server hears of a taken offer only through the save, so it gets one at once.
    ++offerCredit.taken;
    offerCredit.money += contents.gold;
    offerCredit.gems += contents.gems;
    offerCredit.mana += contents.mana;
    SyncWithServer();
}

void DeliverGemPack(int amount) {
    DeliverGems(amount);
    ++presentTally.openedRewards;
    presentTally.rewardGems += amount;
    gemsChanged = true;
}

}  // namespace Passive
