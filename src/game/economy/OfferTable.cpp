// The offers' cards. What each offer gives is the server's, in the price table.
#include "game/economy/Offers.h"

namespace Passive {

namespace {
constexpr OfferPalette DARK = OfferPalette::Dark;
constexpr OfferPalette LIGHT = OfferPalette::Light;
}  // namespace

// clang-format off
std::array<Offer, NUMOFFERS> offers{{
    {"GEMALICIOUS!", "OFFER_GemsSmall", "A tasty treat of shiny Gems.", "FontENERGETIC", 0, false, DARK},
    {"ENERGETIC!!", "OFFER_Energy", "Fills the Energy Tube right to the Top.", "FontENERGETIC", 0, true, LIGHT},
    {"MAD MONEY!", "OFFER_Money", "Instantly completes all current Mints.", "FontMADMONEY", 0, true, DARK},
    {"Time Flies..", "OFFER_TimeTrain", "Don't get stuck behind!", "FontTIME", -85, false, DARK},
    {"GEMTASTIC!", "OFFER_GemsMedium", "A great big shiny sack of Gems.", "FontENERGETIC", -108, false, DARK},
    {"SEAS O' MANA!", "OFFER_Mana", "Instantly fills your Springs.", "FontMANAMANIA", -20, true, LIGHT},
    {"BATTLE ON!", "OFFER_Battles", "Resets Daily Battles and Title Fight.", "FontBATTLEON", 0, true, DARK},
    {"cheater speed", "OFFER_Cheater", "The race to number 1 begins..", "FontTIME", -80, false, DARK},
    {"GEMSTROSITY!!", "OFFER_GemsBig", "An absolute truck load of Gems.", "FontENERGETIC", 0, false, DARK},
    {"METAL MAYHEM!", "OFFER_Metal", "Boosts All Hotpots for 24 hours.", "FontMETALMAYHEM", 0, true, DARK},
    {"9 LIVES!", "OFFER_Revive", "Get x9 Revival Potions.", "Font9LIVES", 67, true, LIGHT},
    {"rocket chick", "OFFER_RocketMan", "Jet-propel your way to the stars!", "FontTIME", -50, false, DARK},
    // Its text follows the skill's level, once the offer is set up.
    {"SKILL MASTER!", "OFFER_ExtraSlot", "", "FontSLOT", 120, true, DARK},
}};
// clang-format on

}  // namespace Passive
