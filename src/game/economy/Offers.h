#pragma once

#include <array>
#include <string>
#include <string_view>

#include "rules/None.h"
#include "rules/Offers.h"

namespace Passive {

using Rules::NUMOFFERS;
using Rules::OFFERRESETTIME;
using Rules::OFFERSSHOWN;
using Rules::SKILLMASTER;

/// The state of an offer that was taken and is hidden until its next refresh. NONE is available.
inline constexpr int OFFERPENDING = 0;

/// Whether a card's picture is dark or light, which decides the colours of its texts.
enum class OfferPalette { Dark, Light };

/// An offer's card and state. Its contents are in the price table.
struct Offer {
    std::string_view name;
    std::string_view style;  ///< the card's picture
    std::string text;
    std::string_view titleStyle;
    int offset = 0;      ///< shifts the card's texts sideways, clear of the picture's subject
    bool bonus = false;  ///< the contents are headed "BONUS:"
    OfferPalette palette = OfferPalette::Dark;

    int bought = 0;  ///< times taken; the server credits an offer by the rise of this
    int state = NONE;
};

extern std::array<Offer, NUMOFFERS> offers;
inline std::array<float, NUMOFFERS> offerTimers{};  ///< each offer's next refresh
inline std::string timeBonusDebug;  ///< the speed-ups of the last offer delivered, "minutes,count," in turn
inline bool canBuySlotOffer = false;
inline float offerSeconds = 0;     ///< to the refresh of the offer that OfferVisible tested last
inline float shortestTime = 1e8f;  ///< the least of those among available offers; the window resets it each pass

void InitOffers();

/// Spreads the refreshes evenly over the cycle, counting from `offerTimers[0]`.
void CalcOfferTimers();
void OffersUpdate();

/// Whether the player is far enough into the game to see offers at all.
bool OffersUnlocked();
bool OfferVisible(int offer);

/// Seconds until an offer's refresh, which is when it leaves the show.
float OfferSeconds(int offer);

/// Fits the extra-slot offer to the skill's level.
void SetSkillMasterOffer();

/// Gives an offer's effect and contents, and syncs: the server learns of offers only from the save.
void DeliverOffer(int offer);

/// Delivers a gem pack, and reports it to the server as an egg that held so many gems.
void DeliverGemPack(int amount);

}  // namespace Passive
