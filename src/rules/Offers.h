#pragma once

#include <vector>

#include "rules/PriceTable.h"

namespace Rules {

/// The offers that do something besides delivering their contents, by row. Every offer also sends a golden egg to each
/// friend.
enum SpecialOffer : int {
    OFFER_ENERGY = 1,   ///< fills the energy tube
    OFFER_MINTS = 2,    ///< finishes every running mint
    OFFER_SPRINGS = 5,  ///< fills every spring
    OFFER_BATTLES = 6,  ///< refills the daily battles and allows a title fight at once
    OFFER_METAL = 9,    ///< boosts every hot pot for OFFERBOOSTSECONDS
    OFFER_LIVES = 10,   ///< gives OFFERPOTIONS revival potions
    SKILLMASTER = 12,   ///< raises the extra-slot skill by a level
};

/// Seconds of one turn of the offers' cycle, and how many offers are on show at a time.
inline constexpr int OFFERRESETTIME = 21600;
inline constexpr int OFFERSSHOWN = 5;

/// The least seconds between two takes of one offer while the cycle runs on: taken just before its refresh, an offer
/// is on show again only once its next refresh is less than OFFERSSHOWN places away.
inline constexpr int OFFERAGAIN = OFFERRESETTIME * (NUMOFFERS - OFFERSSHOWN) / NUMOFFERS;

/// Seconds away after which a load starts the cycle at a fresh point, with every offer available again.
inline constexpr int OFFERRESTART = OFFERRESETTIME / 3;

inline constexpr int OFFERPOTIONS = 9;
inline constexpr int OFFERBOOSTSECONDS = 86400;

/// Several speed-up items of one length.
struct SpeedUpStack {
    int minutes = 0;
    int count = 0;
};

/// The speed-ups among an offer's contents.
inline std::vector<SpeedUpStack> SpeedUpStacks(const OfferContents& contents) {
    std::vector<SpeedUpStack> stacks;
    for (size_t i = 0; i + 1 < contents.time.size(); i += 2) stacks.push_back({contents.time[i], contents.time[i + 1]});
    return stacks;
}

/// The flying start pays this much every day, the first day included.
inline constexpr int flyingStartMoney = 1000;
inline constexpr int flyingStartGems = 50;
inline constexpr int FLYINGSTARTDAYS = 30;

}  // namespace Rules
