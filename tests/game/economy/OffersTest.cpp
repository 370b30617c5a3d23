/*
 * Checks how timed offers come and go and what taking one delivers. A test sets the clock, fills
 * the refresh times through InitOffers or CalcOfferTimers, lets OffersUpdate move on those that
 * have passed, and reads the result through OfferVisible. DeliverOffer then pays an offer's
 * contents, marks it taken and applies its special effect, if it has one. The state is shared
 * through globals such as offerTimers, offers and prices, so the fixture resets much of it before
 * a test. The last test covers the flying start, which takes one of the visible places while it
 * runs.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Time.h"
#include "game/battle/Hall.h"
#include "game/battle/Opponents.h"
#include "game/battle/Skills.h"
#include "game/core/Balances.h"
#include "game/core/Banners.h"
#include "game/core/Buyables.h"
#include "game/core/Difficulty.h"
#include "game/core/Prices.h"
#include "game/defences/EnergyTube.h"
#include "game/economy/BattleRefill.h"
#include "game/economy/Deliveries.h"
#include "game/economy/Earnings.h"
#include "game/economy/FlyingStart.h"
#include "game/economy/Gifts.h"
#include "game/economy/HotPot.h"
#include "game/economy/Offers.h"
#include "game/economy/Presents.h"
#include "game/economy/SpeedUps.h"
#include "game/persistence/GamePrices.h"
#include "game/server/Account.h"
#include "game/server/Friends.h"
#include "rules/Ids.h"
#include "support/SceneFixture.h"

namespace {

using namespace Passive;

// Refreshes are staggered by a thirteenth of the 21600-second cycle, about 1661.5 seconds, so
// neighbouring offers never refresh at the same moment.
constexpr float SPACING = 21600.0f / 13;
// Built from this source file's own path, so the prices are found whatever directory the tests are
// run from.
const std::string TUNINGFILE = std::filesystem::path(__FILE__).parent_path() / "../../../data/prices.toml";

// Starts a test at time 0 with empty balances and no flying start. The refresh times are left
// alone, so a test that depends on them must call InitOffers or set offerTimers[0] and call
// CalcOfferTimers.
class Offers : public SceneFixture {
  protected:
    void SetUp() override {
        SetClock(0);
        ResetRewards();
        // One step above the threshold, so offers can show although numWins is 0.
        difficulty = FLYINGSTARTDIFFICULTY + 1;
        Arena::numWins = 0;
        flyingStart = 0;
        money = gems = mana = energy = 0;
        offerCredit = {};
        for (auto& placed : placedObjects) placed.clear();
    }
    void TearDown() override {
        // Emptied ahead of the base class's teardown, so no entry that a test made by hand is left
        // when that runs.
        for (auto& placed : placedObjects) placed.clear();
        SceneFixture::TearDown();
    }

    // Returns the indices of the offers on show, in ascending order. OfferVisible also lowers
    // shortestTime to the nearest refresh among the offers on show, so it is first raised to a
    // value far beyond a cycle; otherwise an earlier, smaller result would stick.
    static std::vector<int> Visible() {
        std::vector<int> shown;
        shortestTime = 1e8f;
        for (int i = 0; i < NUMOFFERS; ++i) {
            if (OfferVisible(i)) shown.push_back(i);
        }
        return shown;
    }
};

// An offer shows during the last five spacings before its refresh. Just after 1000, offer 5 is due
// in about 8308 seconds and shows, while offer 6 is due in about 9969 and does not. Offer 0 has
// just moved a whole cycle away and drops out.
TEST_F(Offers, FiveAreOnShowEachUntilItsRefresh) {
    SetClock(1000);
    InitOffers();
    for (int i = 0; i < NUMOFFERS; ++i) EXPECT_FLOAT_EQ(offerTimers[i], 1000 + static_cast<float>(i) * SPACING) << i;
    SetClock(1000.1f);
    OffersUpdate();
    EXPECT_FLOAT_EQ(offerTimers[0], 1000 + 21600) << "offer 0's refresh has passed: it moves a cycle on";
    EXPECT_EQ(Visible(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_NEAR(shortestTime, SPACING - 0.1f, 0.01f);

    flyingStart = 3;  // the flying start takes a place
    EXPECT_EQ(Visible(), (std::vector<int>{1, 2, 3, 4}));
    flyingStart = 0;

    // Half an hour on, offer 1 has refreshed and offer 6 has come in.
    SetClock(1000 + SPACING + 10);
    OffersUpdate();
    EXPECT_EQ(Visible(), (std::vector<int>{2, 3, 4, 5, 6}));
}

// Either condition is enough by itself: a difficulty above the threshold, or one win at the
// threshold. The test meets them one at a time.
TEST_F(Offers, NoneShowBeforeTheFlyingStartDifficultyOrAFirstWin) {
    InitOffers();
    SetClock(1);
    difficulty = FLYINGSTARTDIFFICULTY;
    EXPECT_TRUE(Visible().empty());
    Arena::numWins = 1;
    EXPECT_FALSE(Visible().empty());
    Arena::numWins = 0;
    difficulty = FLYINGSTARTDIFFICULTY + 1;
    EXPECT_FALSE(Visible().empty());
}

TEST_F(Offers, LateStartWrapsIntoThePastAndIsMovedOnAtOnce) {
    // Timers saved at engine time 0 and read at 6000: offer 1's refresh came between.
    offerTimers[0] = 25000;
    // Offer 1 belongs one spacing after offer 0, at 26661.5. That is more than a cycle ahead of
    // time 0, so 21600 is taken off, which leaves 5061.5.
    CalcOfferTimers(0);
    EXPECT_NEAR(offerTimers[1], 5061.5f, 0.05f);
    offers[1].state = OFFERPENDING;
    SetClock(6000);
    OffersUpdate();
    EXPECT_NEAR(offerTimers[1], 26661.5f, 0.05f);
    EXPECT_EQ(offers[1].state, NONE) << "a taken offer comes back with its refresh";
}

// A base rebuilt in a game that has run for hours, back from the hall or at a load, finds every refresh where it was:
// an offer taken in this turn of the cycle stays taken until its own refresh, as the server expects.
TEST_F(Offers, ABaseRebuiltLateInAGameKeepsEveryRefreshWhereItWas) {
    InitOffers();
    // Small steps let the refreshes pass one by one, as in a running game. Offer 1, for example,
    // starts at 1661.5 and is moved on to 23261.5.
    for (float t = 0; t <= 20000; t += 10) {
        SetClock(t);
        OffersUpdate();
    }
    const std::array<float, NUMOFFERS> running = offerTimers;
    // Marked as taken before the rebuild: a refresh wrongly put into the past would be moved on by
    // OffersUpdate, which would also reset the state to NONE. Rebuilt from offer 0's 21600, offer
    // 1 lands on 23261.5 again, so nothing is released early.
    for (Offer& offer : offers) offer.state = OFFERPENDING;
    CalcOfferTimers(20000);
    SetClock(20010);
    OffersUpdate();
    for (int i = 0; i < NUMOFFERS; ++i) {
        EXPECT_FLOAT_EQ(offerTimers[i], running[i]) << i;
        EXPECT_EQ(offers[i].state, OFFERPENDING) << i;
    }
}

TEST_F(Offers, TakenOfferHidesUntilItsRefreshAndSendsAnEggToEveryFriend) {
    ASSERT_TRUE(SaveLoad::ApplyPriceFile(TUNINGFILE));
    SetClock(10);
    InitOffers();
    numFriends = 4;
    Arena::myName = "Me";
    const std::vector<int> before = Visible();
    ASSERT_FALSE(before.empty());
    const int offer = before.front();
    DeliverOffer(offer);
    EXPECT_EQ(offers[offer].bought, 1);
    EXPECT_EQ(offers[offer].state, OFFERPENDING);
    EXPECT_FALSE(OfferVisible(offer));
    EXPECT_EQ(offerCredit.taken, 1) << "the server learns of it from the next save, which goes at once";
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].gifterName, "Me");
    EXPECT_EQ(totalGifts, 4);

    // One second past the refresh. The update frees the offer but also puts its next refresh a
    // full cycle away, outside the stretch in which it shows.
    SetClock(offerTimers[offer] + 1);
    OffersUpdate();
    EXPECT_EQ(offers[offer].state, NONE);
    EXPECT_FALSE(OfferVisible(offer)) << "shown again only in the last stretch before its next refresh";
}

TEST_F(Offers, ContentsArriveAndOnlyWholePairsOfSpeedUps) {
    // The time list is read in pairs of minutes and count: 15, 2 gives two 15-minute speed-ups,
    // and the 30 at the end has no count.
    prices.offers[0] = {.gems = 80, .gold = 1200, .mana = 30, .energy = 0, .time = {15, 2, 30}};
    DeliverOffer(0);
    RunFor(10);
    EXPECT_EQ(gems, 80);
    EXPECT_EQ(money, 1200);
    EXPECT_EQ(mana, 30);
    EXPECT_EQ(num15MSpeeds, 2);
    EXPECT_EQ(num30MSpeeds, 0) << "an odd last entry gives nothing";
}

TEST_F(Offers, EachSpecialOfferHasItsOwnEffect) {
    // With the contents emptied, the changes below can only come from the special effects.
    prices.offers = {};
    energyMax = 500;
    energy = 120;
    DeliverOffer(Rules::OFFER_ENERGY);
    EXPECT_EQ(energy, 500);

    battlesLeft = 0;
    Arena::titleFightTime = 9999;
    SetClock(50);
    DeliverOffer(Rules::OFFER_BATTLES);
    EXPECT_EQ(battlesLeft, DAILYBATTLES);
    // The title fight is pulled forward to the present moment, 50.
    EXPECT_EQ(Arena::titleFightTime, 50);

    DeliverOffer(Rules::OFFER_LIVES);
    EXPECT_EQ(revivalPotions, 9);
}

TEST_F(Offers, MetalMayhemBoostsEachPotOnceHoweverOftenItIsTaken) {
    prices.offers = {};
    Object& object = Object::Create("HotPot");
    HotPot& pot = object.Add<HotPot>();
    // Entered by hand, since the pot is created directly and not built through the game.
    placedObjects[HOTPOT].emplace_back(&object);
    const int production = pot.production;
    SetClock(100);
    DeliverOffer(Rules::OFFER_METAL);
    EXPECT_EQ(pot.production, 2 * production);
    EXPECT_EQ(pot.boostEnd, 100 + 86400);
    SetClock(200);
    DeliverOffer(Rules::OFFER_METAL);
    EXPECT_EQ(pot.production, 2 * production) << "a running boost is prolonged, not doubled again";
    // The end is counted afresh from the second taking at 200; the time left from the first is not
    // added on top.
    EXPECT_EQ(pot.boostEnd, 200 + 86400);
}

TEST_F(Offers, SkillMasterShowsForTheFifthToSeventhSlot) {
    Arena::rejectWins = 4;
    struct Case {
        int level;
        bool shown;
        std::string text;
    } cases[] = {{1, false, "Take the 4th Slot to battle!"},
                 {2, true, "Take the 5th Slot to battle!"},
                 {4, true, "Take the 7th Slot to battle!"},
                 {5, false, ""}};
    for (const Case& c : cases) {
        // Cleared for every case, since the text of level 4 would otherwise still stand when level
        // 5 is expected to give none.
        offers[SKILLMASTER].text.clear();
        Arena::skillLevels[SKILL_EXTRASLOT] = c.level;
        SetSkillMasterOffer();
        EXPECT_EQ(canBuySlotOffer, c.shown) << c.level;
        EXPECT_EQ(offers[SKILLMASTER].text, c.text) << c.level;
    }
    Arena::rejectWins = 3;
    Arena::skillLevels[SKILL_EXTRASLOT] = 2;
    SetSkillMasterOffer();
    EXPECT_FALSE(canBuySlotOffer) << "only after the practice bases";

    Arena::rejectWins = 4;
    prices.offers = {};
    // Delivery raises the skill from 2 to 3 and rewrites the text at once. The slot named is the
    // level plus three, so level 3 now offers the 6th.
    DeliverOffer(SKILLMASTER);
    EXPECT_EQ(Arena::skillLevels[SKILL_EXTRASLOT], 3);
    EXPECT_EQ(offers[SKILLMASTER].text, "Take the 6th Slot to battle!");
}

}  // namespace

namespace {

TEST_F(Offers, TheFlyingStartPaysADayOnceTheServerAgrees) {
    SetClock(500);
    broadcastMessage.clear();
    PayFlyingStart();
    EXPECT_EQ(broadcastMessage, "Activated Flying Start!");
    // The gems are there at once, while the money is checked only after ten seconds, when its
    // delivery has had time to arrive.
    EXPECT_EQ(gems, flyingStartGems);
    EXPECT_EQ(flyingStart, 1);
    EXPECT_EQ(nextCollection, 500 + 86400);
    EXPECT_TRUE(FlyingStartRunning());
    RunFor(10);
    EXPECT_EQ(money, flyingStartMoney);
    EXPECT_EQ(SecondsToCollection(), 86400 - 10);
}

}  // namespace
