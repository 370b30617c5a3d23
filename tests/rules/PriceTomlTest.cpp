/*
 * Checks the price file's way into the game: TOML text goes through PriceTextFromToml, which
 * writes one line of fields split by slashes, and ParsePriceTable reads those fields back by
 * position. The fixture feeds the three tests below. One follows its values through both steps to
 * their places in the table. The others stop at the converter: one changes a number at a time and
 * looks at the version in the first field, the other breaks the text and expects an exception.
 */
#include <gtest/gtest.h>

#include <regex>
#include <stdexcept>
#include <string>

#include "rules/PriceTable.h"
#include "rules/Text.h"

namespace Rules {
namespace {

// Every value differs from the others, so that one that lands in the wrong place shows.
constexpr std::string_view FIXTURE = R"(
[gems]
seconds_per_gem = 61.5
refresh_title_fight = [101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122]
fast_cash = [201, 202, 203, 204, 205]
fast_cash_price = [211, 212, 213, 214, 215]
packs = [221, 222, 223, 224, 225]
hot_pot_boost = 231
hot_pot_boost_seconds = 232

[wall]
prices = [301, 302]
price_step = 303

[defences]
spikes = { price = 311, growth = 1.25 }
electricity = { price = 312, growth = 1.5 }
explosives = { price = 313, growth = 1.75 }
grind_wheel = { price = 314, growth = 2.25 }

[objects]
machine_gun = { prices = [401, 402], growth = 1.125, upgrades = [403, 404, 405, 406, 407] }
sam = { prices = [411], growth = 1.375, upgrades = [413, 414, 415, 416, 417] }
sniper = { prices = [421, 422], growth = 1.5, upgrades = [423, 424, 425, 426, 427] }
cannon = { prices = [431], growth = 1.625, upgrades = [433, 434, 435, 436, 437] }
spring = { prices = [441], growth = 1.75, upgrades = [443, 444, 445, 446, 447] }
hot_pot = { prices = [451], growth = 1.875, upgrades = [453, 454, 455, 456, 457] }
tar_slick = { prices = [461], growth = 2.125, upgrades = [463, 464, 465, 466, 467] }
minter = { prices = [471], growth = 2.25, upgrades = [473, 474, 475, 476, 477] }
buttress = { prices = [481], growth = 2.375, upgrades = [483, 484, 485, 486, 487] }
log_thrower = { prices = [491, 492, 493], growth = 2.5, upgrades = [494, 495, 496, 497, 498] }
lab = { price = 499 }
battle_hall = { price = 500 }

[tube]
prices = [501, 502]
price_step = 503
holds = [504]
holds_step = 505

[skills]
zombies = [601, 602, 603, 604, 605, 606]
horde = [611, 612, 613, 614, 615, 616]
accelerate = [621, 622, 623, 624, 625, 626]
giant = [631, 632, 633, 634, 635, 636]
wall_jump = [641, 642, 643, 644, 645, 646]
armour = [651, 652, 653, 654, 655, 656]
clone = [661, 662, 663, 664, 665, 666]
dogs = [671, 672, 673, 674, 675, 676]
petrify = [681, 682, 683, 684, 685, 686]
smokescreen = [691, 692, 693, 694, 695, 696]
emp = [701, 702, 703, 704, 705, 706]
big_biceps = [711, 712, 713, 714, 715, 716, 717, 718, 719, 720, 721, 722, 723, 724, 725, 726]
extra_slot = [731, 732, 733, 734, 735]

[research]
time_exponent = 0.5
rows = [
    { object = "cannon", amount = 2, level = 3, seconds = 801, energy = 802 },
    { object = "auto_mint", level = 4, energy = 803 },
    { object = "tar_slick", amount = 5, level = 6 },
]

[difficulty]
seconds = [901, 902, 903]
step_growth = 904

[presents]
money = [1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008]
mana = [1011, 1012, 1013, 1014, 1015, 1016, 1017, 1018]
gems = [1021, 1022, 1023, 1024, 1025, 1026, 1027, 1028]
energy = [1031, 1032, 1033, 1034, 1035, 1036, 1037, 1038]
weights = { gems = 1041, money = 1042, energy = 1043, mana = 1044, speed_up = 1045, potion = 1046, gift = 1047 }
bonus_scale = 3.0
max_bonus_level = 48

[minter]
yields = [[1101, 1102, 1103], [1104, 1105, 1106], [1107, 1108, 1109], [1110, 1111, 1112], [1113, 1114, 1115], [1116, 1117, 1118]]

[spring]
hours = [1201, 1202, 1203, 1204, 1205, 1206]

[battle]
money_per_rank = 1301
mana_per_rank = 1302
max_reward_mult = 1.3125

[offers]
rows = [
    { gems = 1401, gold = 1402, mana = 1403, energy = 1404, speed_ups = [[15, 1405], [30, 1406]] },
    { gold = 1411 }, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
    { speed_ups = [[1440, 1412]] },
]

[gold_zombie]
small_chest = 1501
big_chest = 1502

[zombies]
health = { zombie = 1601, blood = 1602, giant = 1603, dog = 1604, cheetah = 1605 }
dog_speed = 16.0625
cheetah_speed = 16.125
cheetah_aura_seconds = 16.1875
cheetah_aura_range = 16.25
giant_speed_mult = 16.3125

[waves]
single_zombie_seconds = 1701
min_interval = 17.0625
giant_mult = 17.125
dog_mult_min = 17.1875
dog_mult_max = 17.25
gold_seconds = 17.3125
cheetah_seconds = 17.375
knights_seconds_min = 17.4375
knights_seconds_max = 17.5
bunch_seconds_min = 17.5625
bunch_seconds_max = 17.625
bunch_size_min = 1702
bunch_size_max = 1703
)";

// Runs both steps with no earlier table, so nothing in the result is carried over from one. A
// refused text is recorded as a failure, and the default table returned in its place keeps the
// caller from reading an empty optional. An exception from the converter is not caught here and
// ends the calling test.
PriceTable FromToml(std::string_view toml) {
    const std::optional<PriceTable> table = ParsePriceTable(PriceTextFromToml(toml));
    EXPECT_TRUE(table.has_value());
    return table.value_or(PriceTable{});
}

TEST(PriceToml, EveryValueReachesItsPlaceInTheGame) {
    const PriceTable t = FromToml(FIXTURE);
    EXPECT_EQ(t.timeToGems, 61.5f);
    EXPECT_EQ(t.refreshTitlePrices.front(), 101);
    EXPECT_EQ(t.refreshTitlePrices.back(), 122);
    // The extra parentheses keep the macro from taking the commas in the braces as breaks between
    // its arguments.
    EXPECT_EQ(t.fastCash, (std::array{201, 202, 203, 204, 205}));
    EXPECT_EQ(t.fastCashCost, (std::array{211, 212, 213, 214, 215}));
    EXPECT_EQ(t.gemPacks, (std::array{221, 222, 223, 224, 225}));
    EXPECT_EQ(t.boostPrice, 231);
    EXPECT_EQ(t.boostDuration, 232);
    EXPECT_EQ(t.wallCosts, (std::vector{301, 302}));
    EXPECT_EQ(t.wallCostIncrease, 303);
    // Works because the fixture's four defence prices run from 311 to 314 in the order of the
    // enum: d = 3, the grind wheel, must cost 314. A defence put in the middle of the enum needs
    // its price at the same place in that run.
    for (int d = 0; d < NUMDEFENCES; ++d) EXPECT_EQ(t.defences[d].cost, 311 + d);
    EXPECT_EQ(t.defences[DEFENCE_SPIKES].costMult, 1.25f);
    EXPECT_EQ(t.defences[DEFENCE_GRINDWHEEL].costMult, 2.25f);

    // The file lists only the guns that are bought. The leading 0 is the free first gun, put in on
    // the way, so 401 is the price of the second. The other objects get no such entry, as the SAM
    // shows below.
    EXPECT_EQ(t.objects[MACHINEGUN].setCosts, (std::vector{0, 401, 402}));
    EXPECT_EQ(t.objects[MACHINEGUN].costMult, 1.125f);
    // With braces this is a list holding the one price 411, not a list of 411 elements.
    EXPECT_EQ(t.objects[SAM].setCosts, std::vector{411});
    EXPECT_EQ(t.objects[SNIPER].setCosts, (std::vector{421, 422}));
    EXPECT_EQ(t.objects[LOGTHROWER].setCosts, (std::vector{491, 492, 493}));
    EXPECT_EQ(t.objects[LOGTHROWER].costMult, 2.5f);
    EXPECT_EQ(t.objects[RESEARCHER].setCosts, std::vector{499});
    EXPECT_EQ(t.objects[ARENA].setCosts, std::vector{500});
    // Each object's five upgrade prices are consecutive, so the first and the last are enough to
    // show a row that is shifted or swapped. The log thrower starts at 494 and not 493 because its
    // third price takes 493.
    const std::pair<ObjectType, int> upgradeStarts[] = {
        {MACHINEGUN, 403}, {SAM, 413}, {SNIPER, 423}, {CANNON, 433},   {SPRING, 443},
        {HOTPOT, 453},     {TAR, 463}, {MINTER, 473}, {BUTTRESS, 483}, {LOGTHROWER, 494}};
    for (const auto& [type, first] : upgradeStarts) {
        EXPECT_EQ(t.objects[type].upgradeCosts[0], first) << type;
        EXPECT_EQ(t.objects[type].upgradeCosts[4], first + 4) << type;
    }

    // Prices begin at level 1, so the two listed ones cover levels 1 and 2, and level 3 is the
    // first to add the step: 502 + 503 = 1005. What the tube holds begins at level 0, so with one
    // listed value level 2 is already two steps on: 504 + 1010 = 1514.
    EXPECT_EQ(t.tubeDefn[1].cost, 501);
    EXPECT_EQ(t.tubeDefn[3].cost, 502 + 503);
    EXPECT_EQ(t.tubeDefn[0].holds, 504);
    EXPECT_EQ(t.tubeDefn[2].holds, 504 + 2 * 505);

    // The skills ahead of SKILL_WALLDAMAGE have six prices each, and their rows start ten apart in
    // the order of the enum: skill 0 runs from 601 to 606, skill 10 from 701 to 706. A new skill
    // among them shifts every row after it, in the enum and in the fixture alike.
    for (int skill = 0; skill < SKILL_WALLDAMAGE; ++skill) {
        EXPECT_EQ(t.skillCosts[skill].front(), 601 + 10 * skill) << skill;
        EXPECT_EQ(t.skillCosts[skill].back(), 606 + 10 * skill) << skill;
    }
    // The lists of the passive skills start at index 1, since index 0 stands for the level they
    // start with and has no price in the file. Sixteen prices therefore end at index 16, and the
    // five of the extra slot at index 5.
    EXPECT_EQ(t.skillCosts[SKILL_WALLDAMAGE][1], 711);
    EXPECT_EQ(t.skillCosts[SKILL_WALLDAMAGE][16], 726);
    EXPECT_EQ(t.skillCosts[SKILL_EXTRASLOT][5], 735);

    // Fatal, because the lines below index the rows and would read past the end of a shorter
    // table.
    ASSERT_EQ(t.research.size(), 3u);
    EXPECT_EQ(t.research[0].myTurret, CANNON);
    EXPECT_EQ(t.research[0].amount, 2);
    EXPECT_EQ(t.research[0].level, 3);
    EXPECT_EQ(t.research[0].time, 801);
    EXPECT_EQ(t.research[0].cost, 802);
    EXPECT_EQ(t.research[1].myTurret, NONE);
    // The file gives no amount for auto_mint; the converter supplies this one, and it refuses a
    // row of that kind that states its own.
    EXPECT_EQ(t.research[1].amount, 2);
    // This row has no seconds, so its time comes from its level and the exponent: the square root
    // of 4 is 2 hours, or 7200 seconds.
    EXPECT_EQ(t.research[1].time, 7200);  // 4 ^ 0.5 hours
    EXPECT_EQ(t.research[1].cost, 803);
    EXPECT_EQ(t.research[2].amount, 5);
    // Energy is left out of this row, so the price is worked out from the level: 120.72, tidied to
    // 120.
    EXPECT_EQ(t.research[2].cost, 120);  // 6 x 20.12

    EXPECT_EQ(t.difficultyIntervals, (std::vector{901, 902, 903}));
    EXPECT_EQ(t.difficultyIncrease, 904);
    EXPECT_EQ(t.presents.moneyRewards[7], 1008);
    EXPECT_EQ(t.presents.manaRewards[0], 1011);
    EXPECT_EQ(t.presents.gemRewards[3], 1024);
    EXPECT_EQ(t.presents.energyRewards[6], 1037);
    // The weights stand in the order gems, money, energy, mana and then the rest, which is not the
    // order of the reward lists above (money, mana, gems, energy).
    EXPECT_EQ(t.presents.rewardDistribution, (std::array{1041, 1042, 1043, 1044, 1045, 1046, 1047}));
    EXPECT_EQ(t.presents.bonusScale, 3);
    EXPECT_EQ(t.presents.maxBonusLevel, 48);
    EXPECT_EQ(t.mintValues[0], (std::array{1101, 1102, 1103}));
    EXPECT_EQ(t.mintValues[5], (std::array{1116, 1117, 1118}));
    EXPECT_EQ(t.springHours, (std::array{1201, 1202, 1203, 1204, 1205, 1206}));
    EXPECT_EQ(t.moneyPerTitle, 1301);
    EXPECT_EQ(t.manaPerTitle, 1302);
    EXPECT_EQ(t.maxBattleMult, 1.3125f);

    EXPECT_EQ(t.offers[0].gems, 1401);
    EXPECT_EQ(t.offers[0].gold, 1402);
    EXPECT_EQ(t.offers[0].mana, 1403);
    EXPECT_EQ(t.offers[0].energy, 1404);
    // The pairs of minutes and count are laid end to end in one flat list, so a speed-up's count
    // is at the odd index after its minutes.
    EXPECT_EQ(t.offers[0].time, (std::vector{15, 1405, 30, 1406}));
    EXPECT_EQ(t.offers[1].gold, 1411);
    EXPECT_EQ(t.offers[1].gems, 0);
    EXPECT_EQ(t.offers[1].time, std::vector{0});  // no speed-ups, as before
    // The empty rows in the fixture hold the places of the offers between, so the last row lands
    // at index 12.
    EXPECT_EQ(t.offers[12].time, (std::vector{1440, 1412}));

    EXPECT_EQ(t.smallGoldValue, 1501);
    EXPECT_EQ(t.bigGoldValue, 1502);
    EXPECT_EQ(t.zombies.zombieHealth, 1601);
    EXPECT_EQ(t.zombies.bloodHealth, 1602);
    EXPECT_EQ(t.zombies.giantHealth, 1603);
    EXPECT_EQ(t.zombies.dogHealth, 1604);
    EXPECT_EQ(t.zombies.cheetahHealth, 1605);
    // The fractions in the fixture are sums of powers of two (0.0625 is 1/16), which a float holds
    // exactly, so plain equality works. A value such as 16.1 would make these checks depend on
    // rounding.
    EXPECT_EQ(t.zombies.dogSpeed, 16.0625f);
    EXPECT_EQ(t.zombies.cheetahSpeed, 16.125f);
    EXPECT_EQ(t.zombies.cheetahSpeedDuration, 16.1875f);
    EXPECT_EQ(t.zombies.cheetahRange, 16.25f);
    EXPECT_EQ(t.zombies.giantSpeedMult, 16.3125f);
    EXPECT_EQ(t.waves.baseZombieIntervals, 1701);
    EXPECT_EQ(t.waves.minInterval, 17.0625f);
    EXPECT_EQ(t.waves.giantSpawnMult, 17.125f);
    EXPECT_EQ(t.waves.dogSpawnMin, 17.1875f);
    EXPECT_EQ(t.waves.dogSpawnMax, 17.25f);
    EXPECT_EQ(t.waves.goldSpawn, 17.3125f);
    EXPECT_EQ(t.waves.cheetahSpawn, 17.375f);
    EXPECT_EQ(t.waves.knightSpawnMin, 17.4375f);
    EXPECT_EQ(t.waves.knightSpawnMax, 17.5f);
    EXPECT_EQ(t.waves.minBunchInterval, 17.5625f);
    EXPECT_EQ(t.waves.maxBunchInterval, 17.625f);
    EXPECT_EQ(t.waves.baseBunchSize, 1702);
    EXPECT_EQ(t.waves.maxBunchSize, 1703);
}

TEST(PriceToml, TheVersionChangesWithEveryValue) {
    const std::string fixture(FIXTURE);
    const std::string text = PriceTextFromToml(fixture);
    // The same file must give the same text, version included; otherwise the comparisons below
    // would pass whatever the nudge did.
    EXPECT_EQ(PriceTextFromToml(fixture), text);
    const std::string version = Split(text, '/')[0];
    EXPECT_GT(std::stoll(version), 0);

    // Nudge each number of the file in turn.
    const std::regex number(R"(\d+)");
    int nudged = 0;
    // The iterator points into the fixture, so each nudge is made on a fresh copy. A decimal is
    // two matches, one on each side of the point: 61.5 becomes 62.5, then 61.6. Leading zeros are
    // lost, so 16.0625 becomes 16.626, which is still a different value. No key contains a digit,
    // so only values are touched.
    for (auto match = std::sregex_iterator(fixture.begin(), fixture.end(), number); match != std::sregex_iterator();
         ++match) {
        std::string changed = fixture;
        const auto at = static_cast<size_t>(match->position());
        changed.replace(at, static_cast<size_t>(match->length()), std::to_string(std::stoll(match->str()) + 1));
        // Only the converter has to accept the nudged file; the text is not parsed into a table,
        // whose own limits are stricter.
        const std::string changedText = PriceTextFromToml(changed);
        EXPECT_NE(Split(changedText, '/')[0], version) << "after " << fixture.substr(at, 40);
        ++nudged;
    }
    // Keeps the test from passing on a loop that matched little or nothing.
    EXPECT_GT(nudged, 300);
}

TEST(PriceToml, NamesTheKeyThatIsWrong) {
    // Each pair replaces the first occurrence of a piece of the fixture. Among the faults are a
    // missing key, an unknown one, a list or an offer table that is too short, and plain broken
    // TOML. Two cases leave a research row without seconds ahead of one that has them: times may
    // be left out only from some row on to the end.
    const std::pair<std::string, std::string> cases[] = {
        {"seconds_per_gem = 61.5", ""},
        {"bunch_size_max = 1703", "bunch_size_max = 17.5"},
        {"packs = [221, 222, 223, 224, 225]", "packs = [221, 222, 223, 224]"},
        {"dog_speed = 16.0625", "dog_speed = 16.0625\ndog_sped = 3.0"},
        {"giant = [631", "giant = [-631.5"},
        {"{ object = \"cannon\"", "{ object = \"canon\""},
        {"{ object = \"auto_mint\", level = 4", "{ object = \"auto_mint\", amount = 1, level = 4"},
        {"level = 6 }", "level = 6, seconds = 5 }"},
        {"{ object = \"cannon\", amount = 2, level = 3, seconds = 801, energy = 802 }",
         "{ object = \"cannon\", amount = 2, level = 3, energy = 802 }, { object = \"sam\", amount = 1, level = 3, "
         "seconds = 30, energy = 1 }"},
        {"{ gold = 1411 }, {}, ", "{ gold = 1411 }, "},
        {"machine_gun = { prices = [401, 402]", "machine_gun = { prices = [401, 402], price = 3"},
        {"[wall]", "[wall"},
    };
    const std::string fixture(FIXTURE);
    for (const auto& [from, to] : cases) {
        std::string broken = fixture;
        const size_t at = broken.find(from);
        // A piece that is no longer in the fixture stops the test here, before replace is called
        // with a position past the end. Edits to the fixture must keep these pieces in step.
        ASSERT_NE(at, std::string::npos) << from;
        broken.replace(at, from.size(), to);
        try {
            PriceTextFromToml(broken);
            // Reached only when the converter did not throw. The failure is not fatal, so the
            // remaining cases still run.
            ADD_FAILURE() << "took " << to;
        } catch (const std::runtime_error& error) {
            // Syntax errors must arrive in the same form as wrong values: a runtime_error, or a
            // type derived from it, whose message starts with this prefix. Any other exception
            // type passes the catch and ends the test as a failure.
            EXPECT_TRUE(std::string_view(error.what()).starts_with("prices: ")) << error.what();
        }
    }
}

}  // namespace
}  // namespace Rules
