/*
 * Holds the table of ranks, each row pairing a name with the layered pictures of its emblem.
 * Pictures that several rows use are named once above the table, and those that belong to a single
 * look are mostly written in place.
 */
#include "game/battle/Titles.h"

namespace Arena {
namespace {

// The emblems are built up in families: a gangster grows his look rank by rank, and so on.
constexpr std::string_view BASE = "Title_Base";
// Not only for the gangsters: Boxer, Samurai and Sumo wear it too.
constexpr std::string_view HAIR = "Title_GangsterHair";
constexpr std::string_view TATOO = "Title_GangsterTatoo";
constexpr std::string_view CHAIN = "Title_GangsterChain";
constexpr std::string_view GLASSES = "Title_GangsterSunGlasses";
// Also listed from HitMan to Godfather, together with the gangster's gun and ahead of the base, so
// both guns lie beneath the figure.
constexpr std::string_view ARMYGUN = "Title_ArmyGun";
constexpr std::string_view GANGSTERGUN = "Title_GangsterGun";
constexpr std::string_view ARMYTOP = "Title_ArmyTop";
constexpr std::string_view ARMYHAT = "Title_ArmyHat";
constexpr std::string_view EYEPATCH = "Title_PirateEyePatch";
constexpr std::string_view SWORD = "Title_PirateSword";
// Comes straight after the base, so that the eye patch and sword are laid over it.
constexpr std::string_view PIRATETOP = "Title_PirateTop";
constexpr std::string_view PIRATEHAT = "Title_PirateHat";
// The plate does not follow the family: HitMan, Mercenary and Godfather have plates 2, 3 and 1 in
// turn.
constexpr std::string_view PLATE1 = "Title_NumberBackground_1";
constexpr std::string_view PLATE2 = "Title_NumberBackground_2";
constexpr std::string_view PLATE3 = "Title_NumberBackground_3";

}  // namespace

// The position in the table is the rank, so Rebel is 1 and Sumo 20; inserting or moving a row
// renumbers those after it. Too many rows fail to compile, while too few leave empty titles at the
// end. The vectors are filled during start-up, so another file's static initialiser must not count
// on them.
const std::array<Title, Rules::MAXTITLE + 1> titles{{
    {"Reject", {BASE, PLATE1}},
    {"Rebel", {BASE, HAIR, PLATE1}},
    {"Ruffian", {BASE, HAIR, TATOO, PLATE1}},
    {"Gangsta", {BASE, HAIR, TATOO, CHAIN, PLATE1}},
    {"Sweet-Talker", {BASE, HAIR, TATOO, CHAIN, GLASSES, PLATE1}},
    {"HitMan", {ARMYGUN, GANGSTERGUN, BASE, HAIR, TATOO, CHAIN, GLASSES, PLATE2}},
    {"Mercenary", {ARMYGUN, GANGSTERGUN, BASE, HAIR, TATOO, CHAIN, GLASSES, "Title_GangsterKnuckleDuster", PLATE3}},
    {"Godfather",
     {ARMYGUN, GANGSTERGUN, BASE, HAIR, TATOO, CHAIN, GLASSES, "Title_GangsterKnuckleDuster", "Title_GangsterCigar",
      PLATE1}},
    {"FootSoldier", {ARMYGUN, BASE, ARMYTOP, PLATE2}},
    {"Veteran", {ARMYGUN, BASE, ARMYTOP, ARMYHAT, PLATE2}},
    {"Commander", {ARMYGUN, BASE, ARMYTOP, ARMYHAT, "Title_ArmyAmmoBelt", PLATE2}},
    {"General", {ARMYGUN, BASE, ARMYTOP, ARMYHAT, "Title_ArmyAmmoBelt", "Title_ArmyInsignia", PLATE2}},
    {"LandLubber", {BASE, EYEPATCH, SWORD, PLATE3}},
    {"Swashbuckler", {BASE, PIRATETOP, EYEPATCH, SWORD, PLATE3}},
    {"Pirate", {BASE, PIRATETOP, EYEPATCH, SWORD, PIRATEHAT, PLATE3}},
    {"Captain", {BASE, PIRATETOP, EYEPATCH, SWORD, PIRATEHAT, "Title_PirateBird", PLATE3}},
    {"Boxer", {BASE, HAIR, "Title_Boxer", PLATE3}},
    {"Cowboy", {BASE, "Title_Cowboy", PLATE3}},
    {"Viking", {BASE, "Title_Viking", PLATE3}},
    {"Samurai", {BASE, HAIR, "Title_Samurai", PLATE3}},
    {"Sumo", {BASE, HAIR, "Title_Sumo", PLATE3}},
}};

}  // namespace Arena
