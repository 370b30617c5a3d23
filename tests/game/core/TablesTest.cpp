/*
 * Pins the fixed tables of the game: buyables, wall defences, offers, play time bonuses, texts and
 * the energy tube. Most tests compare single entries and the rules that hold along a table, such
 * as requirements that do not fall. Several of these tables and the language are globals, so a
 * test that changes one resets it first or puts it back at the end.
 */
#include <gtest/gtest.h>

#include "game/core/Banners.h"
#include "game/core/Buyables.h"
#include "game/core/Language.h"
#include "game/defences/WallDefences.h"
#include "game/economy/Offers.h"
#include "game/economy/Presents.h"

namespace {

using namespace Passive;

TEST(Buyables, NewGameLimitsAndFootprints) {
    // Limits can be raised while the game runs, so they are put back before the comparison.
    ResetBuyables();
    for (int type = 0; type < NUMOBJECTTYPES; ++type) {
        // A new game may own guns and minters; the limit of every other type starts at 0.
        const int expected = type == MACHINEGUN ? INITGUNS : type == MINTER ? INITMINTERS : 0;
        EXPECT_EQ(buyables[type].maxOwned, expected) << type;
    }
    // The tar slick is the one with a fractional range, and a footprint smaller than it suggests.
    EXPECT_EQ(buyables[TAR].radius, 2.0f);
    EXPECT_EQ(buyables[TAR].range, 2.6f);
    EXPECT_EQ(buyables[CANNON].name, "Air Cannon");
    EXPECT_EQ(buyables[CANNON].icon, "Cannon");
    EXPECT_EQ(buyables[ARENA].name, "Battle Arena");
}

TEST(Buyables, UpgradesRiseWithDifficulty) {
    for (int type = 0; type < NUMOBJECTTYPES; ++type) {
        const Buyable& buyable = buyables[type];
        EXPECT_EQ(buyable.upgradable, type != ARENA && type != RESEARCHER) << type;
        if (!buyable.upgradable) {
            EXPECT_FALSE(HasNextUpgrade(type, 0));
            continue;
        }
        // is_sorted accepts equal neighbours, so two upgrades may share a requirement, but a later
        // one may not ask for less.
        EXPECT_TRUE(std::ranges::is_sorted(buyable.upgradeReqs)) << type;
        for (std::string_view text : buyable.upgradeDescriptions) EXPECT_FALSE(text.empty()) << type;
        // The second argument counts the upgrades already made: with NUMUPGRADES - 1 one is still
        // left, with NUMUPGRADES none.
        EXPECT_TRUE(HasNextUpgrade(type, NUMUPGRADES - 1));
        EXPECT_FALSE(HasNextUpgrade(type, NUMUPGRADES));
    }
    EXPECT_EQ(buyables[MACHINEGUN].upgradeReqs[1], 9);
    EXPECT_EQ(buyables[SPRING].upgradeDescriptions[4], "Works for 24 hours");
}

TEST(WallDefences, EffectsGrowLinearlyButExplosivesShrink) {
    const struct {
        int kind;
        std::array<int, 4> byLevel;
    } cases[] = {
        {DEFENCE_SPIKES, {10, 14, 18, 22}},
        {DEFENCE_ELECTRICITY, {20, 26, 32, 38}},
        {DEFENCE_EXPLOSIVES, {200, 180, 162, 146}},
        {DEFENCE_GRINDWHEEL, {360, 468, 576, 684}},
    };
    // Three kinds add a fixed share of their first value per level: spikes 4 on 10, electricity 6
    // on 20, the grindwheel 108 on 360. Explosives keep nine tenths instead, 200, 180, 162 and
    // then 145.8, which is rounded to 146. Their number is a wait in seconds, so a smaller one is
    // the stronger.
    for (const auto& [kind, byLevel] : cases) {
        for (int level = 0; level < 4; ++level) EXPECT_EQ(DefenceEffect(kind, level), byLevel[level]) << kind;
    }
    EXPECT_EQ(defences[DEFENCE_EXPLOSIVES].infoText, "rearms every @ seconds");
}

TEST(Offers, ThirteenCardsWithTheSlotOfferLast) {
    EXPECT_EQ(offers.size(), 13u);
    for (const Offer& offer : offers) {
        EXPECT_EQ(offer.bought, 0);
        EXPECT_EQ(offer.state, NONE);
        EXPECT_TRUE(offer.style.starts_with("OFFER_")) << offer.name;
    }
    EXPECT_EQ(offers[SKILLMASTER].name, "SKILL MASTER!");
    EXPECT_TRUE(offers[SKILLMASTER].text.empty());
    EXPECT_EQ(offers[10].offset, 67);
    EXPECT_EQ(offers[10].palette, OfferPalette::Light);
}

TEST(PlayTimeBonus, TenLevelsStartingAtOnce) {
    EXPECT_EQ(NUMBONUSLEVELS, 10);
    EXPECT_EQ(bonusLevels.front(), 0);
    EXPECT_EQ(bonusLevels.back(), 25200);
    EXPECT_TRUE(std::ranges::is_sorted(bonusLevels));
}

TEST(Language, LooksUpByNumberAndFallsBackToEnglish) {
    using namespace Language;
    SetLanguage("English");
    EXPECT_EQ(errorTexts[ERROR_REJECT], "Beat previous reject!");
    EXPECT_EQ(miscTexts[12], "Sound");
    EXPECT_EQ(buttonTexts[CANCEL], "Cancel");

    SetLanguage("Klingon");
    SetLanguage("");
    EXPECT_EQ(language, english);

    SetLanguage("Spanish");
    EXPECT_EQ(language, spanish);
    EXPECT_EQ(miscTexts[0], "Gusta nuestra página!");
    EXPECT_EQ(buttonTexts[7], "Me Gusta!");
    EXPECT_EQ(errorTexts[ERROR_DIFFICULTY], "Insufficient Level");
    // Beyond the short translated table, a lookup neither reads past it nor comes out empty.
    EXPECT_EQ(errorTexts[ERROR_REJECT], "Beat previous reject!");
    // This index lies past the English table as well, and the lookup gives an empty text instead
    // of failing.
    EXPECT_EQ(errorTexts[999], "");

    // The language is a global, so English is put back for the tests that compare texts later.
    SetLanguage("English");
    EXPECT_EQ(errorTexts[ERROR_DIFFICULTY], "Unlocks at a higher Difficulty");
}

}  // namespace

#include "game/core/Prices.h"
#include "game/defences/EnergyTube.h"

namespace {

TEST(EnergyTube, GoesBackToItsFirstLevelBeforeABaseIsRebuilt) {
    using namespace Passive;
    // The test overwrites the shared price table, so it keeps a copy to restore.
    const Rules::PriceTable saved = prices;
    // Made-up steps keep the test apart from the real tuning: level 0 is {0, 250} and level 1 is
    // {100, 300}. On level 0 the tube therefore holds 250, and the next one costs 100.
    for (int level = 0; level < Rules::NUMTUBELEVELS; ++level) prices.tubeDefn[level] = {100 * level, 250 + 50 * level};

    tubeState = Rules::NUMTUBELEVELS - 1;
    InitTube();
    EXPECT_EQ(tubeState, 0);
    EXPECT_EQ(energyMax, 250);
    EXPECT_EQ(tubeHeight, 32);
    EXPECT_EQ(NextTubeCost(), 100);

    tubeState = NUMTUBELEVELS - 1;
    // The top level has no successor, which is reported as no price and not as a price of 0.
    EXPECT_EQ(NextTubeCost(), std::nullopt);
    InitTube();
    EXPECT_EQ(tubeState, 0) << "a base is rebuilt on a tube of the first level";
    EXPECT_EQ(energyMax, 250);
    // EXPECT_EQ carries on after a mismatch, so the restore is reached even when a check above
    // fails.
    prices = saved;
}

}  // namespace
