/*
 * Pins down the text form of a secure record, whose slots are joined by '^', from several sides:
 * the exact text of chosen slots, what a load mode reads back, and which values are refused and at
 * which step. One sample record feeds the tests, so a change to it also moves the expected texts
 * and the rounded positions. The last test damages that sample's text and asks that whatever is
 * still accepted settles into one stable written form.
 */
#include <gtest/gtest.h>

#include "rules/SecureRecord.h"
#include "rules/Text.h"
#include "support/Damage.h"

namespace Rules {
namespace {

SecureRecord Sample() {
    SecureRecord record;
    record.gems = 3'000'000'000;  // beyond 32 bits
    record.money = 12;
    record.mana = 7;
    record.difficulty = 4;
    record.speedUps = {1, 2, 3, 4, 5, 6, 7};
    record.wallLevel = 3;
    record.defenceVersions = {2, 0, 1, 0};
    record.defenceIndeces = {DEFENCE_SPIKES, NONE, DEFENCE_EXPLOSIVES, NONE};
    // The quarters lie halfway between two decimals, so they show how ties are rounded: -3.25 is
    // written as -3.2 and 0.75 as 0.8.
    record.objects[MACHINEGUN] = {{0, {14.0f, 10.0f}}, {2, {-3.25f, 0.75f}}};
    record.objects[MINTER] = {{1, {5.0f, 5.0f}}};
    record.objects[ARENA] = {{0, {10.25f, -3.75f}}};
    record.objects[RESEARCHER] = {{0, {1.0f, 2.0f}}};
    record.objects[LOGTHROWER] = {{3, {0.5f, 0.5f}}};
    record.buttresses = {{1, 2}, {0, 9}};
    record.chickenPos = {0.2f, -6.0f};
    record.researchTime = -8;
    record.researchIndex = 3;
    record.researchDone = {0, 2};
    record.upgradingSkill = SKILL_DOGS;
    record.skillTime = 99;
    record.skillLevels[SKILL_DOGS] = 2;
    record.skillLevels[SKILL_SPEED] = 5;
    record.maxOwned[MACHINEGUN] = 4;
    record.maxOwned[BUTTRESS] = 9;
    record.maxOwned[LOGTHROWER] = 2;
    record.motto = "Come and try ☃";
    record.totalGifts = 5;
    record.flyingStart = 3;
    record.nextCollection = 12.5f;
    record.ratingRewarded = true;
    record.rejectWins = 4;
    return record;
}

TEST(SecureRecordTest, WritesEverySlotInItsPlace) {
    const std::vector<std::string> slots = Split(FormatSecureRecord(Sample()), '^');
    // Stops the test here when the count is wrong, since the table below indexes slots up to 71.
    ASSERT_EQ(slots.size(), 72u);
    // An empty defence is written as n, so spikes, none, explosives, none become 0n2n. Entries of
    // three parts are joined by '!', while the arena's and researcher's slots (47 and 48) carry
    // the position without the leading number.
    const std::pair<int, std::string_view> expected[] = {
        {0, "3000000000"},
        {10, "7"},
        {20, "0n2n"},
        {21, "-8"},
        {22, "3"},
        {23, "0/2"},
        {24, "99"},
        {25, "7"},
        {29, "2"},
        {30, "5"},
        {39, "0/14/10!2/-3.2/0.8"},
        {46, "1/5/5"},
        {47, "10.2/-3.8"},
        {48, "1/2"},
        {49, "1/2/0/9"},
        {50, "0.2/-6"},
        {51, "4"},
        {59, "9"},
        {61, "Come and try ☃"},
        {67, "12.5"},
        {68, "1"},
        {69, "3/0.5/0.5"},
        {70, "2"},
        {71, "4"},
    };
    for (const auto& [slot, text] : expected) EXPECT_EQ(slots[static_cast<size_t>(slot)], text) << "slot " << slot;
}

TEST(SecureRecordTest, ReadsBackWhatEachModeUses) {
    SecureRecord record = Sample();
    // Written before the positions are edited below, so the text comes from the unrounded sample.
    const std::string text = FormatSecureRecord(record);
    std::optional<SecureRecord> own = ParseSecureRecord(text, PERSONAL);
    ASSERT_TRUE(own);
    // Positions come back rounded as written.
    record.objects[MACHINEGUN][1].position = {-3.2f, 0.8f};
    record.objects[ARENA][0].position = {10.2f, -3.8f};
    // Compares whole records, so a field that the personal mode drops or alters fails here, the
    // gem count beyond 32 bits included.
    EXPECT_EQ(*own, record);

    std::optional<SecureRecord> visited = ParseSecureRecord(text, VIEWING);
    ASSERT_TRUE(visited);
    EXPECT_EQ(visited->gems, 0);
    EXPECT_TRUE(visited->objects[MINTER].empty());
    EXPECT_EQ(visited->motto, record.motto);
    EXPECT_EQ(visited->objects[MACHINEGUN], record.objects[MACHINEGUN]);
}

TEST(SecureRecordTest, RefusesABadSlot) {
    const std::string good = FormatSecureRecord(Sample());
    // Beyond the tables that they index, values are as unreadable as text where a number belongs. The player is
    // shown the step of the load that reads the slot.
    struct Damage {
        int slot;
        std::string_view text;
        int step;
    };
    // Some rows are well-formed but contradictory: 00nn places one defence twice, and 1/2/0/2
    // gives both buttresses the same second number. The step is not the slot: slot 21 fails at
    // step 49.
    const Damage damage[] = {
        {0, "lots", 7},   {15, "-1", 7},    {16, "0", 7},       {20, "00nn", 7}, {21, "soon", 49},
        {29, "6", 7},     {30, "7", 7},     {37, "0", 7},       {39, "0/14", 1}, {41, "x", 4},
        {39, "6/1/1", 1}, {43, "1/1", 9},   {49, "1/2/0/2", 7}, {49, "6/2", 7},  {50, "999/0", 7},
        {65, "16", 8},    {69, "9/0/0", 6}, {70, "", 10},       {71, "-1", 36},
    };
    for (const auto& [slot, text, step] : damage) {
        // Splits the good text afresh for each row, so that one slot at a time is wrong.
        std::vector<std::string> slots = Split(good, '^');
        slots[static_cast<size_t>(slot)] = text;
        // No row expects NONE, so a refusal that leaves the step unset fails as well.
        int failed = NONE;
        EXPECT_FALSE(ParseSecureRecord(Join(slots, '^'), PERSONAL, &failed)) << "slot " << slot;
        EXPECT_EQ(failed, step) << "slot " << slot;
    }
    EXPECT_FALSE(ParseSecureRecord("1^2^3", ATTACKING));
}

// Whatever the damage, each mode either refuses the record or reads one that it writes in a form that reads back
// to the same record (positions keep one decimal, so a longer one is rounded once).
TEST(SecureRecordTest, DamageAnywhereGivesACleanFailureOrASoundRecord) {
    const std::string text = FormatSecureRecord(Sample());
    const std::string replacements = "^/!-.09nr";
    auto check = [](const std::string& damaged) {
        for (const LoadMode mode : {PERSONAL, VIEWING, ATTACKING}) {
            const std::optional<SecureRecord> read = ParseSecureRecord(damaged, mode);
            if (!read) continue;
            const std::string written = FormatSecureRecord(*read);
            const std::optional<SecureRecord> again = ParseSecureRecord(written, mode);
            // A failed assertion leaves the lambda alone, so the remaining damaged texts are still
            // tried.
            ASSERT_TRUE(again.has_value()) << damaged;
            // Compares texts rather than records: a damaged 0.05 is read with more decimals than
            // are written, so the first record may differ from the second.
            EXPECT_EQ(FormatSecureRecord(*again), written) << damaged;
        }
    };
    // With nine replacements, each byte of the text gives twenty damaged ones: a cut, a deletion,
    // nine replacements and nine insertions.
    ForEachDamage(text, replacements, check);
}

}  // namespace
}  // namespace Rules
