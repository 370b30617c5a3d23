/*
 * Holds the shop's table of object types and answers questions about upgrades from it. An object
 * type is used directly as the index, so the rows must stay in the order of those types. The
 * version that PlacedVersion reads from an object is the number HasNextUpgrade expects, and it
 * also picks the entry for the next upgrade: a Machine Gun at version 0 needs difficulty 5, at
 * version 1 it needs 9. Of the table's fields, ResetBuyables changes just the ownership limits.
 */
#include "game/core/Buyables.h"

#include "game/defences/turrets/Turret.h"
#include "game/economy/Building.h"

namespace Passive {

// clang-format off
std::array<Buyable, NUMOBJECTTYPES> buyables{{
    {"Machine Gun", "Machine Gun", INITGUNS, true, 1.9f, 30, true,
     "The Machine Gun rips apart anything that gets close..",
     {5, 9, 14, 21, 28},
     {"Increased Damage 50%", "Increased Damage 100%", "Increased Damage 150%", "Increased Damage 200%",
      "Increased Damage 250%"}},
    {"SAM", "SAM", 0, true, 1.4f, 50, true,
     "Huge area damage but a very slow reload time.",
     {30, 40, 50, 60, 70},
     {"Reload Time -4s", "Reload Time = -4s", "Reload Time = -4s", "Reload Time = -4s", "Reload Time = -4s"}},
    {"Sniper", "Sniper", 0, true, 2.0f, 40, true,
     "Snipers shoot single zombies at range with deadly accuracy.",
     {7, 11, 16, 22, 29},
     {"35% faster", "35% faster", "35% faster", "35% faster", "35% faster"}},
    {"Air Cannon", "Cannon", 0, true, 1.4f, 15, true,
     "The Air Cannon supports your Wall by knocking Zombies back.",
     {12, 15, 20, 25, 30},
     {"+20% power", "+20% power", "+20% power", "+20% power", "+20% power"}},
    {"Spring", "Spring", 0, true, 1.4f, 0, false,
     "The Spring produces a steady supply of Mana",
     {8, 13, 18, 23, 26},
     {"Works for 3 hours", "Works for 4 hours", "Works for 6 hours", "Works for 8 hours", "Works for 24 hours"}},
    {"Hot Pot", "Hot Pot", 0, true, 1.8f, 0, false,
     "The Hot Pot creates a supply of Metal to repair your Wall.",
     {17, 24, 27, 31, 33},
     {"+20% Production", "+20% Production", "+20% Production", "+20% Production", "+20% Production"}},
    {"Tar Slick", "Tar Slick", 0, true, 2.0f, 2.6f, true,
     "Sticky Tar slows Zombies down to a crawl.",
     {30, 35, 40, 45, 50},
     {"Even Stickier = 10%", "Even Stickier = 19%", "Even Stickier = 27%", "Even Stickier = 34%",
      "Even Stickier = 40%"}},
    {"Minter", "Minter", INITMINTERS, true, 2.2f, 0, false,
     "Prints a constant supply of Gold even when you're offline!",
     {4, 10, 12, 14, 15},
     {"100% Production", "150% Production", "200% Production", "250% Production", "300% Production"}},
    {"Battle Arena", "Battle Arena", 0, false, 3.7f, 0, false,
     "Develop your Battle Skills and earn crazy Money from beating other players!"},
    {"Researcher", "Researcher", 0, false, 3.8f, 0, false,
     "Allows you to research powerful new technologies."},
    {"Buttress", "Buttress", 0, true, 1.8f, 0, true,
     "The Buttress strengthens a section of Wall by 100%",
     {20, 25, 30, 40, 60},
     {"Wall strength 200%", "Wall strength 400%", "Wall strength 600%", "Wall strength 800%",
      "Wall strength 1000%"}},
    {"Log Thrower", "Log Thrower", 0, true, 2.8f, 0, true,
     "The Log Thrower hurls trunks over the nearest wall.",
     {8, 12, 17, 22, 27},
     {"Launches 2 Logs", "Launches 3 Logs", "Launches 4 Logs", "Launches 5 Logs", "Launches 6 Logs"}},
}};
// clang-format on

bool HasNextUpgrade(int type, int version) {
    // The range test on the type has to come before the lookup, so that a negative or too large
    // type gives false instead of reading outside the table. A version equal to NUMUPGRADES is
    // fully upgraded and gives false too, so a true result also means that the version is a valid
    // index into the upgrade arrays.
    return type >= 0 && type < NUMOBJECTTYPES && buyables[type].upgradable && version >= 0 && version < NUMUPGRADES;
}

void ResetBuyables() {
    // Clearing each limit first drops what research had raised; the two types with a starting
    // allowance then get it back. A type given a non-zero limit in the table needs a line here as
    // well, or a reset would leave it at 0.
    for (Buyable& buyable : buyables) buyable.maxOwned = 0;
    buyables[MACHINEGUN].maxOwned = INITGUNS;
    buyables[MINTER].maxOwned = INITMINTERS;
}

int PlacedVersion(const Object& placed) {
    if (const auto* building = placed.Get<ProductionBuilding>()) return building->version;
    if (const auto* turret = placed.Get<Turret>()) return turret->version;
    // An object with neither component counts as never upgraded, so 0 alone does not show that an
    // upgrade is possible.
    return 0;
}

}  // namespace Passive
