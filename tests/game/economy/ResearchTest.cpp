// The research lab: what it offers, what a research costs and takes, how it ends, and what it unlocks.
#include <gtest/gtest.h>

#include "EconomyScene.h"
#include "engine/Time.h"
#include "game/core/Balances.h"
#include "game/core/Banners.h"
#include "game/core/Buyables.h"
#include "game/core/Difficulty.h"
#include "game/defences/EnergyTube.h"
#include "game/defences/Upgrades.h"
#include "game/economy/Researcher.h"
#include "game/persistence/LoadState.h"
#include "game/persistence/LocalStore.h"
#include "game/tutorial/Objectives.h"
#include "game/ui/ScrollList.h"
#include "rules/Ids.h"

using namespace Passive;

namespace {

// Rows of the tuning file's table.
constexpr int SAMROW = 0;     // 50 energy, 30 s, from difficulty 1
// Being static data of the lab, rows are addressed by index, so these numbers must follow the
// order of the table.
constexpr int SNIPERROW = 1;  // two more snipers
constexpr int WALLROW = 2;
constexpr int GUNROW = 4;
constexpr int SECONDGUNROW = 7;  // from difficulty 3
constexpr int DEARROW = 8;       // 120 energy

// Starts each test with ample energy and gems, so a refusal comes only where a test lowers a
// balance itself.
class Researching : public EconomyScene {
  protected:
    Researching() {
        // The claim record's key ends in this ID, so it must match the "player" that Claim() and
        // the tests append.
        SaveLoad::ID = "player";
        energyMax = 1000;
        energy = 1000;
        gems = 1000;
    }

    Researcher& NewLab() { return Build<Researcher>(RESEARCHER); }

    std::string Claim() { return SaveLoad::LoadLocal(std::string(SaveLoad::RESEARCHCLAIM) + "player"); }

    // Tells only whether the row is in the list as last built; call SetVisibleList first after
    // changing difficulty or a done flag.
    static bool Offered(int row) {
        return std::ranges::find(Researcher::visibleList, row) != Researcher::visibleList.end();
    }
};

TEST_F(Researching, TheLabOffersOneResearchATypeThenThreeComing) {
    difficulty = 1;
    // Makes a tie on purpose: row 1 must then stay ahead of row 4 in the order by cost.
    Researcher::upgrades[GUNROW]->cost = Researcher::upgrades[SNIPERROW]->cost;
    Researcher::SetVisibleList();
    EXPECT_EQ(Researcher::visibleList, (std::vector<int>{SAMROW, SNIPERROW, GUNROW, 2, 3, 5}));
    EXPECT_EQ(Researcher::ordered, (std::vector<int>{SAMROW, 2, SNIPERROW, GUNROW, 5, 3})) << "equal costs keep order";
    EXPECT_FLOAT_EQ(scrollPosition.x, 3 * Researcher::XSPACE);

    // Difficulty 3 alone is not enough for the second gun row: the first gun row must be done as
    // well.
    difficulty = 3;
    Researcher::SetVisibleList();
    EXPECT_FALSE(Offered(SECONDGUNROW));
    Researcher::upgrades[GUNROW]->done = true;
    Researcher::SetVisibleList();
    EXPECT_TRUE(Offered(SECONDGUNROW));
}

TEST_F(Researching, TheGamesOwnResearchesShowOneAtATime) {
    difficulty = 99;
    Researcher::SetVisibleList();
    int own = 0;
    // The comparison counts as 0 or 1, so this adds up the listed rows that belong to no object
    // type.
    for (int row : Researcher::visibleList) own += Researcher::upgrades[static_cast<size_t>(row)]->myTurret == NONE;
    EXPECT_EQ(own, 1);
    EXPECT_TRUE(Offered(WALLROW));
}

TEST_F(Researching, AShortListOpensScrolledByItsLength) {
    // Only two rows are left open, so the list scrolls by two slots where the six entries above
    // scroll by three.
    for (auto& row : Researcher::upgrades) row->done = true;
    Researcher::upgrades[SAMROW]->done = false;
    Researcher::upgrades[SNIPERROW]->done = false;
    difficulty = 1;
    Researcher::SetVisibleList();
    EXPECT_FLOAT_EQ(scrollPosition.x, 2 * Researcher::XSPACE);
}

TEST_F(Researching, TooLittleEnergySaysWhy) {
    NewLab();
    struct Case {
        int64_t energy;
        int64_t tube;
        ErrorCode error;
    };
    // Both tubes hold 100, less than the cost of 120. A full tube blames the tube; one with 80 in
    // it blames the energy.
    for (const Case& c : {Case{100, 100, ERROR_TUBE}, Case{80, 100, ERROR_ENERGY}}) {
        energy = c.energy;
        energyMax = c.tube;
        Researcher::RequestResearch(DEARROW);
        EXPECT_TRUE(Shows(c.error)) << c.energy;
        EXPECT_EQ(Researcher::researchIndex, NONE);
        EXPECT_EQ(energy, c.energy);
    }
}

TEST_F(Researching, AResearchCostsEnergyAndFinishesOnItsTime) {
    Researcher& lab = NewLab();
    // A claim left over from an earlier research: starting a new one must wipe it, or the new one
    // would look claimed already.
    store.entries[std::string(SaveLoad::RESEARCHCLAIM) + "player"] = "1";
    Researcher::RequestResearch(SAMROW);
    ServerAnswers();
    EXPECT_EQ(Claim(), "");
    EXPECT_EQ(energy, 990);
    EXPECT_EQ(Researcher::researchIndex, SAMROW);
    Researcher::RequestResearch(GUNROW);  // one at a time
    EXPECT_EQ(Researcher::researchIndex, SAMROW);
    EXPECT_EQ(energy, 990);

    // Half a second either side of the ready time. The flag changes in the lab's own step, so each
    // clock change needs one.
    SetClock(Researcher::readyTime - 0.5f);
    Step();
    EXPECT_FALSE(Researcher::finishedResearching);
    SetClock(Researcher::readyTime + 0.5f);
    Step();
    EXPECT_TRUE(Researcher::finishedResearching);
    EXPECT_TRUE(lab.Owner().Child("Halo"));
}

TEST_F(Researching, AClaimAppliesTheEffectAndIsRememberedOnTheDevice) {
    Researcher& lab = NewLab();
    const int snipers = buyables[SNIPER].maxOwned;
    // Starts the research directly, without the request and the server's answer.
    Researcher::Research(SNIPERROW);
    SetClock(Researcher::readyTime + 1);
    // The step marks the research finished before it is claimed.
    Step();
    lab.Claim();
    EXPECT_TRUE(Researcher::upgrades[SNIPERROW]->done);
    EXPECT_EQ(buyables[SNIPER].maxOwned, snipers + 2);
    EXPECT_EQ(Researcher::animatedTurret, SNIPER);
    EXPECT_EQ(Researcher::researchIndex, NONE);
    EXPECT_FALSE(Researcher::finishedResearching);
    EXPECT_EQ(unlockedResearch, SNIPERROW);
    EXPECT_EQ(Claim(), "1");
    EXPECT_FALSE(lab.Owner().Child("Halo"));
}

TEST_F(Researching, AFinishBoughtWithGemsSurvivesARebuiltLab) {
    NewLab();
    Researcher::Research(DEARROW);
    SetClock(Researcher::readyTime - 600);  // ten minutes left
    Researcher::RequestFinish();
    ServerAnswers();
    // The price follows the time left, here 600 seconds, and not the full length of the research.
    EXPECT_EQ(gems, 1000 - GemsNeeded(600));
    ASSERT_TRUE(Researcher::finishedResearching);

    // A move or a reload builds the lab anew, which looks at the research's time again.
    Destroy(&Passive::myResearcher->Owner());
    Researcher& rebuilt = NewLab();
    // A new lab starts with the flag down and raises it in its first step. The clock is still
    // short of the original end, so this works only if the purchase moved the ready time itself.
    EXPECT_FALSE(Researcher::finishedResearching);
    Step();
    EXPECT_TRUE(Researcher::finishedResearching);
    EXPECT_EQ(Researcher::researchIndex, DEARROW);
    EXPECT_TRUE(rebuilt.Owner().Child("Halo"));
}

TEST_F(Researching, AnAnswerActsOnTheResearchItWasSentFor) {
    NewLab();
    Researcher::Research(SAMROW);
    // The row passed in must be the one under way: a finish for the gun row leaves the SAM
    // research running, and so does a second start.
    Researcher::FinishNow(GUNROW);
    EXPECT_FALSE(Researcher::finishedResearching);
    Researcher::Research(GUNROW);
    EXPECT_EQ(Researcher::researchIndex, SAMROW);
    Researcher::FinishNow(SAMROW);
    EXPECT_TRUE(Researcher::finishedResearching);
}

TEST_F(Researching, TooFewGemsFinishNothing) {
    NewLab();
    Researcher::Research(DEARROW);
    gems = 0;
    Researcher::RequestFinish();
    // Answers are let through even so, so that a request sent by mistake would show in the checks
    // below.
    ServerAnswers();
    EXPECT_TRUE(Shows(ERROR_GEMS));
    EXPECT_FALSE(Researcher::finishedResearching);
}

TEST_F(Researching, OnlyLongOrChosenResearchesRemind) {
    NewLab();
    struct Case {
        int row;
        int seconds;
        bool reminds;
    };
    // The limit of 86400 seconds is inclusive, one second less stays silent, and row 10 reminds
    // even at 60 seconds.
    for (const Case& c : {Case{SAMROW, 86399, false}, Case{SAMROW, 86400, true}, Case{10, 60, true}}) {
        reminders.scheduled.clear();
        Researcher::upgrades[static_cast<size_t>(c.row)]->time = c.seconds;
        Researcher::Research(c.row);
        EXPECT_EQ(reminders.scheduled.size(), c.reminds ? 1u : 0u) << c.row << " " << c.seconds;
        // Frees the lab, since a research under way would block the next case's start.
        Researcher::researchIndex = NONE;
    }
}

TEST_F(Researching, AReloadReappliesEffectsQuietly) {
    const int snipers = buyables[SNIPER].maxOwned;
    // The true makes it quiet: the effect is applied, but no turret is animated and no unlock is
    // announced, unlike after a claim.
    Researcher::Upgrade(SNIPERROW, true);
    Researcher::Upgrade(WALLROW, true);
    EXPECT_EQ(buyables[SNIPER].maxOwned, snipers + 2);
    EXPECT_EQ(Researcher::animatedTurret, NONE);
    EXPECT_TRUE(Objectives::canBuyWall);
    EXPECT_EQ(unlockedResearch, NONE);

    const std::vector<bool> before{canOpenAll, canAutoMint, canAutoSpring};
    // One past the last known unique research, as indices count from 0: applying it must change
    // none of the three flags.
    const auto unknown = Researcher::GetUniqueTemplate(Rules::NUMUNIQUERESEARCHES);
    Researcher::upgrades.push_back(unknown);
    Researcher::Upgrade(static_cast<int>(Researcher::upgrades.size()) - 1, true);
    EXPECT_EQ((std::vector<bool>{canOpenAll, canAutoMint, canAutoSpring}), before);
}

TEST_F(Researching, TheGamesOwnResearchesUnlockTheirConveniences) {
    // Goes over the whole table instead of naming rows, so the order of these researches does not
    // matter.
    for (size_t i = 0; i < Researcher::upgrades.size(); ++i) {
        if (Researcher::upgrades[i]->myTurret == NONE) Researcher::Upgrade(static_cast<int>(i), true);
    }
    EXPECT_TRUE(canOpenAll);
    EXPECT_TRUE(canAutoMint);
    EXPECT_TRUE(canAutoSpring);
}

}  // namespace
