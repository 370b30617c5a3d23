#pragma once

#include <vector>

namespace Rules {

inline constexpr int NUMOFFERS = 13;

/// The offers that do something besides delivering their contents, by row.
enum SpecialOffer : int {
    OFFER_ENERGY = 1,   ///< fills the energy tube
    OFFER_MINTS = 2,    ///< finishes every running mint
    OFFER_SPRINGS = 5,  ///< fills every spring
    OFFER_BATTLES = 6,  ///< refills the daily battles and allows a title fight at once
    OFFER_METAL = 9,    ///< boosts every hot pot for OFFERBOOSTSECONDS
    OFFER_LIVES = 10,   ///< gives OFFERPOTIONS revival potions
    SKILLMASTER = 12,   ///< raises the extra-slot skill by a level
};

inline constexpr int OFFERPOTIONS = 9;
inline constexpr int OFFERBOOSTSECONDS = 86400;

/// Several speed-up items of one length.
struct SpeedUpStack {
    int minutes = 0;
    int count = 0;

    bool operator==(const SpeedUpStack&) const = default;
};

/// What taking an offer pays. Every offer also sends one golden egg to each friend.
struct OfferContents {
    int gems = 0;
    int gold = 0;
    int mana = 0;
    int energy = 0;
    std::vector<SpeedUpStack> time;

    bool operator==(const OfferContents&) const = default;
};

/// The flying start pays this much every day, the first day included.
inline constexpr int flyingStartMoney = 1000;
inline constexpr int flyingStartGems = 50;
inline constexpr int FLYINGSTARTDAYS = 30;

}  // namespace Rules
