#include <gtest/gtest.h>

#include <string>

#include "rules/SaveRecord.h"
#include "support/Damage.h"

namespace Rules {
namespace {

// A base with something in every section: two batteries (one firing), boosts, springs, minters in each state, a
// present from a friend, a broken wall and zombies of both sides.
SaveRecord SampleRecord() {
    SaveRecord r;
    r.sams = {{MAXROCKETS, {}, {}}, {5, {}, {}}, {6, {1.25f, 0.5f}, {10.5f, -3.0f}}};
    r.metal = 512.75f;
    r.boosts = {std::nullopt, 3600};
    r.springs = {0, 1800};
    r.mints = {{NONE, NONE}, {1, 120}, {2, NONE}};
    r.energy = 123456789012;
    r.reviveTimer = -30;
    r.offerClock = -5;
    r.offers = {{0, NONE}, {3, 0}};
    r.playTime = 900;
    r.myFramerate = 29.5f;
    r.popup = 2;
    r.liked = 1;
    r.objective = 14;
    r.rated = 3;
    r.nextDifficultyTime = 250;
    r.numBattles = 7;
    r.rewardSeed = 1234;
    r.rewardSpaceSeed = -99;
    r.nextRewardTime = 60;
    r.currentReward = SavedPresent{2, 3, "", NONE};
    r.rewards = {{3, 10, "player9", 4}, {6, 1, "", NONE}};
    r.questStates = "2222200011" + std::string(40, '0');
    r.wallHealths = {std::nullopt, 0, 400, std::nullopt};
    r.explosivesTime = 12;
    r.waves = {30, 1, 5, 6, 7, 8, 9, 10, 11, 12, 40, 13, 14};
    r.zombies = {{0, 3, 2, 250, 12, -60}, {7, 10, 1, 900, 80, 4}};
    return r;
}

TEST(SaveRecord, WritesEachSectionInItsForm) {
    const std::string text = FormatSaveRecord(SampleRecord());
    // Sections in order, each ended by "/".
    EXPECT_EQ(
        text.rfind("0/8,5,N6,1.25,0.5,|10.5,-3,/512.75/n,3600,/0,1800,/?,1,120,,2,,,/123456789012/-30/-5/0,-1,3,0,/"
                   "900/29.5/2/1/14/3/250/0/7/0/1234/-99/60/y3/b10,player9,4,t1,,-1,/s5,o3,11o40,/f,400,f/12/"
                   "30/1/5/6/7/8/9/10/11/12/40/f0,3,2250,12,-60,7,10,1900,80,4,/13/14/",
                   0),
        0u)
        << text;

    SaveRecord bare;
    bare.metal = 500;
    EXPECT_EQ(FormatSaveRecord(bare).substr(0, 10), "0//500////");
}

TEST(SaveRecord, ReadsBackWhatItWrote) {
    const SaveRecord record = SampleRecord();
    const std::optional<SaveRecord> read = ParseSaveRecord(FormatSaveRecord(record));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, record);

    SaveRecord empty;
    empty.waves.nextShamanTime = 0;
    empty.waves.nextLadderTime = 0;
    EXPECT_EQ(ParseSaveRecord(FormatSaveRecord(empty)), empty);
}

// The record of a base beaten while the player was away is written on the live clock, which can be a moment behind the
// catch-up's clock that the batteries fired on.
TEST(SaveRecord, ReadsRocketsLaunchedAfterTheRecordsClock) {
    SaveRecord record = SampleRecord();
    record.sams[2] = {3, {-0.416748f, -0.166748f, 0.08325195f, 0.333252f, 0.583252f}, {33.38065f, 17.24776f}};
    const std::optional<SaveRecord> read = ParseSaveRecord(FormatSaveRecord(record));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, record);
}

// The list may have grown past its length since the last load: the eggs at its end are the ones that go.
TEST(SaveRecord, EggsBeyondTheListsLengthAreDropped) {
    SaveRecord record = SampleRecord();
    record.rewards.clear();
    for (int i = 0; i < MAXSAVEDREWARDS + 5; ++i) record.rewards.push_back({1 + i % 6, i % 10, "", NONE});
    const std::optional<SaveRecord> read = ParseSaveRecord(FormatSaveRecord(record));
    ASSERT_TRUE(read.has_value());
    record.rewards.resize(MAXSAVEDREWARDS);
    EXPECT_EQ(*read, record);
}

TEST(SaveRecord, GifterNamesLoseTheirCommas) {
    SaveRecord record = SampleRecord();
    record.rewards[0].gifterName = "Hen, the Brave";
    const std::optional<SaveRecord> read = ParseSaveRecord(FormatSaveRecord(record));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->rewards[0].gifterName, "Hen the Brave");
    EXPECT_EQ(read->rewards[1], record.rewards[1]);
}

TEST(SaveRecord, ReadsOlderRecords) {
    SaveRecord record = SampleRecord();
    std::string text = FormatSaveRecord(record);
    // Before the shaman and the ladder zombie, the record ended with the zombies.
    text.erase(text.size() - std::string("13/14/").size());
    std::optional<SaveRecord> read = ParseSaveRecord(text);
    ASSERT_TRUE(read.has_value());
    EXPECT_FALSE(read->waves.nextShamanTime.has_value());
    EXPECT_FALSE(read->waves.nextLadderTime.has_value());

    // And before that, a zombie's type and state were a digit each.
    const size_t zombies = text.rfind("/f") + 1;
    text.replace(zombies, std::string::npos, "032250,12,-60,/");
    read = ParseSaveRecord(text);
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->zombies.size(), 1u);
    EXPECT_EQ(read->zombies[0], record.zombies[0]);
}

struct Damage {
    std::string from;
    std::string to;
    int step;
};

TEST(SaveRecord, RefusesValuesOutsideTheirTables) {
    // Each replaces the first occurrence of a piece of the sample's text.
    const Damage cases[] = {
        {"0/8,5,N", "0/9,5,N", 10},            // more rockets than a rack holds
        {"6,1.25,0.5,|", "7,1.25,0.5,|", 10},  // more rockets in flight than are missing
        {"|10.5,-3,", "|10.5,-300,", 10},      // a target off the ground
        {"?,1,120,,", "?,3,120,,", 8},         // a mint that does not exist
        {"/123456789012/", "/-2/", 8},         // energy below none
        {"0,-1,3,0,/", "0,-1,3,1,/", 23},      // an offer state
        {"/29.5/", "/-1/", 25},                // the frame rate
        {"/y3/", "/y11/", 41},                 // a present's level
        {"/y3/", "/y-1/", 41},              // a present made before the first bonus level has level 0, but none below
        {"player9,4,", "player9,21,", 42},  // a rank above the top
        {"s5,o3,11o40,", "s5,o3,13o40,", 43},               // a quest state
        {"s5,o3,11o40,", "s5,o999999999,", 43},             // more quests than there are
        {"/f,400,f/", "/f,400,ffffffffffffffffffff/", 46},  // more segments than the ring
        {"/30/1/5/", "/30/3/5/", 58},                       // the cycle's phase
        {"/f0,3,2250,", "/f9,3,2250,", 66},                 // a zombie type
        {"/f0,3,2250,", "/f0,13,2250,", 66},                // a zombie state
        {"/f0,3,2250,", "/f0,3,4250,", 66},                 // a map side
        {"/f0,3,2250,", "/f0,3,2-250,", 66},                // a health
        {"/13/14/", "/13/14/15/", 68},                      // something after the end
        {"/250/0/7/", "/99999999999/0/7/", 35},             // a timer beyond any real one
    };
    const std::string text = FormatSaveRecord(SampleRecord());
    for (const Damage& c : cases) {
        std::string damaged = text;
        const size_t at = damaged.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.from;
        damaged.replace(at, c.from.size(), c.to);
        int step = NONE;
        EXPECT_FALSE(ParseSaveRecord(damaged, &step).has_value()) << c.to;
        EXPECT_EQ(step, c.step) << c.to;
    }
}

TEST(SaveRecord, ANegativeMetalStockReadsAsNone) {
    std::string text = FormatSaveRecord(SampleRecord());
    text.replace(text.find("/512.75/"), 8, "/-4/");
    const std::optional<SaveRecord> read = ParseSaveRecord(text);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->metal, 0.0f);
}

// Whatever the damage, the reader either refuses the record or gives one that writes and reads back unchanged.
TEST(SaveRecord, DamageAnywhereGivesACleanFailureOrASoundRecord) {
    const std::string text = FormatSaveRecord(SampleRecord());
    const std::string replacements = "/,|-.09fnxN?r";
    auto check = [](const std::string& damaged) {
        const std::optional<SaveRecord> read = ParseSaveRecord(damaged);
        if (!read) return;
        const std::optional<SaveRecord> again = ParseSaveRecord(FormatSaveRecord(*read));
        ASSERT_TRUE(again.has_value()) << damaged;
        EXPECT_EQ(*again, *read) << damaged;
    };
    ForEachDamage(text, replacements, check);
}

}  // namespace
}  // namespace Rules
