/*
 * Feeds drive scripts to ParseScript and checks the flat list of lines that comes out, or the
 * error when a script is refused. A line's words are sorted into `text`, `op`, `value` and
 * `numbers` by its kind, and a repeat and its end point at each other by index. Included files are
 * written to a temporary folder, merged into the same list, and still report the file and line
 * they came from.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "drive/Script.h"

namespace {

using Kind = DriveLine::Kind;

TEST(ScriptTest, ReadsEveryKindOfLine) {
    const std::string script = R"(# a comment, then a blank line

wait 1.5
away 3600
tap 512 300
hold 10 20 2
drag 1 2 3 4
wheel -2
type Chicken Little, "the brave"
type "  spaced  "
press "Buy Now"
press ButtonGreen
ground -14.5 10
get money
expect windowState == -1
until money >= 250 60
expect motto == "Come at me"
texts
see "Not enough gold!"
shot pictures/farm.png
sync
agree
kept
)";
    std::vector<DriveLine> lines;
    std::string error;
    ASSERT_TRUE(ParseScript(script, lines, error)) << error;
    // Comments and blank lines leave no entry, so 21 commands give 21 lines.
    ASSERT_EQ(lines.size(), 21u);

    EXPECT_EQ(lines[0].kind, Kind::Wait);
    // Line numbers count what was skipped: the first command stands on the script's third line,
    // after a comment and a blank.
    EXPECT_EQ(lines[0].number, 3);
    EXPECT_EQ(lines[0].numbers, std::vector<float>{1.5f});
    EXPECT_EQ(lines[3].numbers, (std::vector<float>{10, 20, 2}));
    EXPECT_EQ(lines[5].numbers, std::vector<float>{-2});
    EXPECT_EQ(lines[6].text, "Chicken Little, \"the brave\"") << "type takes the rest of the line";
    // Quotes round the whole text are taken off and keep the spaces inside; in the line before,
    // quotes in mid-text stay as typed.
    EXPECT_EQ(lines[7].text, "  spaced  ");
    EXPECT_EQ(lines[8].text, "Buy Now");
    EXPECT_EQ(lines[9].text, "ButtonGreen");
    EXPECT_EQ(lines[10].numbers, (std::vector<float>{-14.5f, 10}));
    EXPECT_EQ(lines[11].text, "money");
    EXPECT_EQ(lines[12].text, "windowState");
    EXPECT_EQ(lines[12].op, "==");
    EXPECT_EQ(lines[12].value, "-1");
    EXPECT_EQ(lines[13].kind, Kind::Until);
    EXPECT_EQ(lines[13].op, ">=");
    EXPECT_EQ(lines[13].value, "250");
    // For `until money >= 250 60` the name, operator and value go to their own fields, and only
    // the last argument is kept as a number.
    EXPECT_EQ(lines[13].numbers, std::vector<float>{60});
    EXPECT_EQ(lines[14].value, "Come at me");
    EXPECT_EQ(lines[15].kind, Kind::Texts);
    EXPECT_EQ(lines[16].text, "Not enough gold!");
    EXPECT_EQ(lines[17].text, "pictures/farm.png");
    EXPECT_EQ(lines[18].kind, Kind::Sync);
    EXPECT_EQ(lines[19].kind, Kind::Agree);
    EXPECT_EQ(lines[20].kind, Kind::Kept);
}

TEST(ScriptTest, ARepeatKnowsItsEndAndNestedOnesTheirOwn) {
    std::vector<DriveLine> lines;
    std::string error;
    ASSERT_TRUE(ParseScript("repeat brokenWalls >= 1 40\n  wait 1\n  repeat paused == 0 3\n    tap 1 2\n  end\nend\n",
                            lines, error))
        << error;
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0].kind, Kind::Repeat);
    EXPECT_EQ(lines[0].text, "brokenWalls");
    EXPECT_EQ(lines[0].op, ">=");
    EXPECT_EQ(lines[0].value, "1");
    EXPECT_EQ(lines[0].numbers, std::vector<float>{40});
    // Partners are indexes into `lines`: 0 repeat, 1 wait, 2 repeat, 3 tap, 4 end, 5 end. The
    // inner pair is 2 and 4, the outer 0 and 5; matching a repeat with the first end after it
    // would pair 0 with 4.
    EXPECT_EQ(lines[0].partner, 5u);
    EXPECT_EQ(lines[5].partner, 0u);
    EXPECT_EQ(lines[2].partner, 4u);
    EXPECT_EQ(lines[4].partner, 2u);
}

TEST(ScriptTest, AGroundPointMayBeGivenByTheValuesThatHoldIt) {
    std::vector<DriveLine> lines;
    std::string error;
    ASSERT_TRUE(ParseScript("ground chickenX 12.5\n", lines, error)) << error;
    EXPECT_EQ(lines[0].names, (std::vector<std::string>{"chickenX", ""}));
    // Numbers keep the argument's place: 12.5 is the second coordinate, so it is at index 1 though
    // a name stands first.
    EXPECT_EQ(lines[0].numbers[1], 12.5f);
}

TEST(ScriptTest, NamesTheFirstBadLine) {
    const struct {
        std::string script;
        std::string error;
    } cases[] = {
        {"wait 1\nwiat 2\nbogus 3\n", "line 2: wiat 2: there is no command \"wiat\""},
        {"tap 10\n", "line 1: tap 10: tap takes 2 arguments"},
        {"tap 10 20 30\n", "line 1: tap 10 20 30: tap takes 2 arguments"},
        {"wait soon\n", "line 1: wait soon: \"soon\" is not a number"},
        {"wait 1x\n", "line 1: wait 1x: \"1x\" is not a number"},
        {"expect money = 5\n", "line 1: expect money = 5: \"=\" is not one of == != < <= > >="},
        {"press \"Buy\n", "line 1: press \"Buy: a quote is not closed"},
        {"until money > 5\n", "line 1: until money > 5: until takes 4 arguments"},
        {"wait 1\nend\n", "line 2: end: there is no repeat to end"},
        {"repeat money > 5 3\nwait 1\n", "line 1: repeat money > 5 3: the repeat has no end"},
        {"repeat money > 5\nend\n", "line 1: repeat money > 5: repeat takes 4 arguments"},
        {"keep\n", "line 1: keep: keep takes the names of values"},
        {"include\n", "line 1: include: include takes 1 argument"},
    };
    for (const auto& test : cases) {
        std::vector<DriveLine> lines;
        std::string error;
        EXPECT_FALSE(ParseScript(test.script, lines, error)) << test.script;
        EXPECT_EQ(error, test.error);
    }
}

/// A folder of scripts that include one another, gone with the test.
class Scripts {
  public:
    Scripts()
        : folder_(std::filesystem::temp_directory_path() /
                  ::testing::UnitTest::GetInstance()->current_test_info()->name()) {
        // Makes the test's own folder along with `road` inside it. The folder bears the running
        // test's name, so this can only be built while a test runs.
        std::filesystem::create_directories(folder_ / "road");
    }
    ~Scripts() { std::filesystem::remove_all(folder_); }
    // The stream is a temporary, closed at the end of the statement, so the text is written out
    // before a script is parsed.
    void Write(const std::string& name, const std::string& text) const { std::ofstream(folder_ / name) << text; }
    const std::filesystem::path& Folder() const { return folder_; }

  private:
    std::filesystem::path folder_;
};

TEST(ScriptTest, AnIncludedFileIsPlayedInPlaceWithItsRepeatsAndItsOwnIncludes) {
    const Scripts scripts;
    scripts.Write("road/one.segment", "tap 1 2\nrepeat money > 5 3\n  include two.segment\nend\n");
    scripts.Write("road/two.segment", "# found beside the file that includes it\nwait 2\n");
    std::vector<DriveLine> lines;
    std::string error;
    // `road/one.segment` is looked up from the folder passed here, but `two.segment` from `road`,
    // where the file that names it lies.
    ASSERT_TRUE(ParseScript("wait 1\ninclude road/one.segment\nkeep money gems\n", lines, error, scripts.Folder()))
        << error;
    // The include lines leave no entry: wait 1, tap, repeat, wait 2, end, keep.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[1].kind, Kind::Tap);
    EXPECT_EQ(lines[1].file, "road/one.segment");
    EXPECT_EQ(WhereIs(lines[1]), "line 1 of road/one.segment");
    EXPECT_EQ(lines[2].partner, 4u) << "a repeat's end is found in the whole script";
    EXPECT_EQ(lines[4].partner, 2u);
    EXPECT_EQ(lines[3].kind, Kind::Wait);
    EXPECT_EQ(WhereIs(lines[3]), "line 2 of road/two.segment");
    EXPECT_EQ(lines[5].kind, Kind::Keep);
    EXPECT_EQ(lines[5].text, "money gems");
    EXPECT_EQ(WhereIs(lines[5]), "line 3");
}

TEST(ScriptTest, AnIncludeThatCannotBeReadOrNeverEndsIsRefused) {
    const Scripts scripts;
    // Includes itself; the limit on nesting is what stops the parser.
    scripts.Write("ring.segment", "wait 1\ninclude ring.segment\n");
    // The script that includes this one adds an `end`, but a repeat must be closed in the file
    // that opens it.
    scripts.Write("open.segment", "repeat money > 5 3\n");
    scripts.Write("bad.segment", "wait 1\nwiat 2\n");
    const struct {
        std::string script;
        std::string error;
    } cases[] = {
        {"include gone.segment\n", "line 1: include gone.segment: cannot read "},
        {"include ring.segment\n", "line 2 of ring.segment: include ring.segment: includes nest more than 16 deep"},
        {"include open.segment\nend\n", "line 1 of open.segment: repeat money > 5 3: the repeat has no end"},
        {"include bad.segment\n", "line 2 of bad.segment: wiat 2: there is no command \"wiat\""},
    };
    for (const auto& test : cases) {
        std::vector<DriveLine> lines;
        std::string error;
        EXPECT_FALSE(ParseScript(test.script, lines, error, scripts.Folder())) << test.script;
        // Only the beginning is compared, so the message may go on after "cannot read ".
        EXPECT_EQ(error.substr(0, test.error.size()), test.error);
    }
}

}  // namespace
