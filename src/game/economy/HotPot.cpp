/*
 * Keeps each pot's metal rate and its timed boost. The rate is stored with upgrades and a running
 * boost already multiplied in, and RecalcMetal follows each change made here. A boost is bought
 * through SendPurchase, takes effect in BoostHotPot and is ended by Update.
 */
#include "game/economy/HotPot.h"

#include <algorithm>

#include "engine/Time.h"
#include "game/core/Balances.h"
#include "game/core/Banners.h"
#include "game/core/Buyables.h"
#include "game/core/Clock.h"
#include "game/core/Prices.h"
#include "game/defences/Walls.h"
#include "game/economy/Economy.h"
#include "rules/Numbers.h"

int HotPot::TotalProduction() {
    int total = 0;
    for (const Ref<Object>& placed : Passive::placedObjects[HOTPOT]) {
        if (const Object* object = placed.Get()) {
            if (const auto* pot = object->Get<HotPot>()) total += pot->production;
        }
    }
    return total;
}

void HotPot::Start() {
    // A second run would put the production back to 40 and lose upgrades and a boost.
    if (initialized_) return;
    production = BASEMETALPERHOUR;
    GoGreen(false);
    Passive::RecalcMetal();
    initialized_ = true;
}

void HotPot::ApplyUpgrade() {
    production = Rules::CeilToInt(static_cast<float>(production) * UPGRADEMULT);
    Passive::RecalcMetal();
}

void HotPot::Update() {
    if (SaveLoad::fastForwarding) return;
    OpenIfTapped();
    if (boostEnd != NONE && Time::Now() > boostEnd) {
        boostEnd = NONE;
        // Halving also fits a pot upgraded while boosted: 96 became 116 and falls to 58, just as
        // 48 upgrades to 58 without a boost.
        production = static_cast<int>(static_cast<float>(production) / BOOSTMULT);
        Passive::RecalcMetal();
    }
}

void HotPot::BuyBoost() {
    const int price = Passive::prices.boostPrice;
    if (Passive::gems < price) {
        Passive::SetError(Passive::ERROR_GEMS);
        return;
    }
    Passive::boostHotPot = this;
    Passive::SendPurchase({.kind = Passive::BUYBOOST, .gems = price, .pot = this});
}

void HotPot::BoostHotPot() { BoostUntil(Time::Now() + static_cast<float>(Passive::prices.boostDuration)); }

void HotPot::BoostUntil(float end) {
    if (boostEnd == NONE) {
        production = static_cast<int>(static_cast<float>(production) * BOOSTMULT);
        boostEnd = end;
    } else {
        // The later end wins: with 100 seconds left, a new end 60 seconds away changes nothing.
        boostEnd = std::max(boostEnd, end);
    }
    Passive::RecalcMetal();
}
