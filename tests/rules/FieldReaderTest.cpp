/*
 * These tests pin how a record is read field by field and how runs of one quest state are
 * shortened. A FieldReader carries its position and its failure from call to call, so the tests
 * check where a read stops and whether the reader is still good, besides the value. The run-length
 * tests compare exact codes, then decode them back to the same states.
 */
#include <gtest/gtest.h>

#include <string>

#include "rules/FieldReader.h"
#include "rules/SaveRecord.h"

namespace Rules {
namespace {

// One read of text from start: the value it gives and the position it leaves, which is one past
// the terminator. The end of the text counts as a terminator too, so "7" leaves 2, beyond its size
// of 1.
struct IntCase {
    std::string text;
    size_t start;
    int64_t value;
    size_t next;
};

TEST(FieldReader, IntsStopAtEitherTerminatorAndStepPastIt) {
    const IntCase cases[] = {
        {"12,34/", 0, 12, 3}, {"12,34/", 3, 34, 6}, {",5", 0, NONE, 1}, {"", 0, NONE, 1},
        {"7", 0, 7, 2},       {"-3/", 0, -3, 3},    {"5/", 5, NONE, 6},
    };
    // An empty field gives NONE without failing the reader, and so does a start beyond the end:
    // "5/" read from 5 leaves 6.
    for (const IntCase& c : cases) {
        FieldReader reader(c.text, c.start);
        EXPECT_EQ(reader.GetInt(), c.value) << c.text << " from " << c.start;
        EXPECT_EQ(reader.Position(), c.next) << c.text << " from " << c.start;
        EXPECT_TRUE(reader.Ok()) << c.text;
    }
}

// A float holds whole numbers exactly up to 2^24 and a double up to 2^53, so one more than each
// shows up a detour through either type. The last two values are the ends of the range.
TEST(FieldReader, IntsAreExactAcrossSixtyFourBits) {
    // A float would round all of these.
    for (const int64_t value : {(int64_t{1} << 24) + 1, (int64_t{1} << 31) + 1, (int64_t{1} << 53) + 1,
                                std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min()}) {
        const std::string text = std::to_string(value) + ",";
        FieldReader reader(text);
        EXPECT_EQ(reader.GetInt(), value);
    }
}

TEST(FieldReader, FloatsAndPositions) {
    FieldReader floats("2.5,x");
    EXPECT_EQ(floats.GetFloat(), 2.5f);
    EXPECT_EQ(floats.Position(), 4u);
    EXPECT_EQ(FieldReader(",").GetFloat(), NONE);

    FieldReader section("12.3,-4.5/");
    EXPECT_EQ(section.GetPosn(), (GroundPoint{12.3f, -4.5f}));
    EXPECT_EQ(section.Position(), 10u);

    // The second number may end at a comma as well as a slash, which leaves the 3 for the next
    // read.
    FieldReader list("1,2,3");
    EXPECT_EQ(list.GetPosn(), (GroundPoint{1, 2}));
    EXPECT_EQ(list.Position(), 4u);
    EXPECT_EQ(list.GetInt(), 3);
}

TEST(FieldReader, AFieldOfTheWrongKindFailsTheReaderForGood) {
    struct Case {
        std::string text;
        // Lambdas that capture nothing convert to this one pointer type. The values they return
        // are dropped, since the reader's state is what counts here.
        int (*read)(FieldReader&);
    };
    const auto getInt = [](FieldReader& r) { return static_cast<int>(r.GetInt()); };
    const auto getFloat = [](FieldReader& r) { return static_cast<int>(r.GetFloat()); };
    const auto getPosn = [](FieldReader& r) { return static_cast<int>(r.GetPosn().x); };
    const auto getRange = [](FieldReader& r) { return r.GetInt(0, 5); };
    const auto getDigit = [](FieldReader& r) { return r.GetDigit(2); };
    // A position needs both numbers with a comma between them: "3/4" ends too early, and ",4/" and
    // "3,/" each lack one half.
    const Case cases[] = {
        {"n,4", getInt},     {"1.5,4", getInt},   {"99999999999999999999,4", getInt},
        {"1e3,4", getFloat}, {"nan,4", getFloat}, {"3/4", getPosn},
        {",4/", getPosn},    {"3,/", getPosn},    {"3", getPosn},
        {"6,4", getRange},   {"-1,4", getRange},  {"3", getDigit},
        {"x", getDigit},
    };
    for (const Case& c : cases) {
        FieldReader reader(c.text);
        c.read(reader);
        EXPECT_FALSE(reader.Ok()) << c.text;
        // Failing moves the reader to the end, even past the ",4" that is still unread. Later
        // reads then give 0, not the NONE of an empty field.
        EXPECT_TRUE(reader.AtEnd()) << c.text;
        // What follows reads as nothing, and a caller that reads on stays failed.
        EXPECT_EQ(reader.GetInt(), 0) << c.text;
        EXPECT_FALSE(reader.Ok()) << c.text;
    }
}

TEST(FieldReader, WalksListsAndTexts) {
    FieldReader reader("ab!cd!/name^rest");
    std::vector<std::string> items;
    while (reader.More('/')) items.emplace_back(reader.GetText('!'));
    EXPECT_EQ(items, (std::vector<std::string>{"ab", "cd"}));
    // More has already stepped past the slash that ended the list. A Skip that finds another
    // character neither moves nor fails the reader, so "name" is read whole.
    EXPECT_FALSE(reader.Skip('x'));
    EXPECT_EQ(reader.GetText('^'), "name");
    EXPECT_EQ(reader.GetChar(), 'r');
    EXPECT_TRUE(reader.Ok());

    FieldReader unterminated("ab");
    EXPECT_EQ(unterminated.GetText('!'), "");
    EXPECT_FALSE(unterminated.Ok());

    // When the text runs out before the closing slash, More returns false and fails the reader, so
    // a loop over a cut-off list ends and the cut is noticed.
    FieldReader endless("1!");
    EXPECT_TRUE(endless.More('/'));
    endless.GetText('!');
    EXPECT_FALSE(endless.More('/'));
    EXPECT_FALSE(endless.Ok());
}

// A run of four is coded wherever it stands, but a run of three only with something after it:
// "0002" becomes "o3,2" while "000" and "2000" stay.
TEST(RunLength, ShortensLongRunsOnly) {
    const std::pair<std::string, std::string> cases[] = {
        {"0000", "o4,"},  {"20000", "2o4,"}, {"0002", "o3,2"}, {"000", "000"},
        {"2000", "2000"}, {"1000", "1000"},  {"00", "00"},     {"", ""},
    };
    for (const auto& [text, coded] : cases) EXPECT_EQ(RunLengthEncode(text, '0', 'o'), coded) << text;
    // The counts of an earlier pass are never taken for a run.
    EXPECT_EQ(RunLengthEncode("o2222,1", '2', 's'), "o2222,1");
}

// The counts 222 look like a run of the state 2 themselves, so these cases show that a count is
// not coded again.
TEST(RunLength, QuestStatesSurviveTheirCode) {
    const auto repeat = [](char c, size_t n) { return std::string(n, c); };
    const std::pair<std::string, std::string> cases[] = {
        {repeat('2', 5) + "1" + repeat('0', 7), "s5,1o7,"},
        {repeat('0', 334), "o334,"},
        {repeat('2', 112) + repeat('0', 222), "s112,o222,"},
        {repeat('2', 222) + repeat('0', 112), "s222,o112,"},
        {"2221" + repeat('0', 4), "s3,1o4,"},
        {"2102011200", "2102011200"},
    };
    for (const auto& [states, code] : cases) {
        EXPECT_EQ(EncodeQuestStates(states), code) << states;
        EXPECT_EQ(DecodeQuestStates(code, states.size()), states) << code;
    }
}

// The sum of the counts is held to 334, not just each one: 300 + 40 is refused although either
// alone would fit.
TEST(RunLength, RefusesBrokenCodes) {
    // No count, a count that is not one, letters that mark nothing, or more states than there are quests.
    for (const char* code : {"s", "s,", "sx,", "o0,", "o-3,", "2x2", "o335,", "s300,o40,"}) {
        EXPECT_FALSE(DecodeQuestStates(code, 334).has_value()) << code;
    }
}

}  // namespace
}  // namespace Rules
