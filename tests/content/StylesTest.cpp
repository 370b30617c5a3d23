/*
 * Checks how names become styles: font names are parsed into sizes, faces, colours and layout, and
 * SVG drawings become named pictures in Skin. A table of rows drives the parser through names it
 * must accept, one list holds names it must refuse, and a sweep of the sources feeds it every
 * quoted font name found there. The picture tests call Content::AddPictures and then read the
 * result back through Skin::Find. Skin is shared by the whole process, so what one test adds can
 * be seen by the tests after it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "content/Styles.h"

namespace {

// One row of the font table: a name and the style it must parse to. The name also becomes the
// test's own name, so it has to be unique and hold only letters, digits or underscores. Only the
// presence of an outline is recorded, not its colour.
struct Expect {
    const char* name;
    int size;
    Typeface face;
    uint32_t colour;
    Align horizontal;
    Align vertical;
    float wrapWidth;  // 0 for none
    bool italic;
    bool outlined;
};

// Short names keep the table's rows on one line. L is Align::Start on either axis, so in the
// vertical column it means the start of the box and not its left.
constexpr Align L = Align::Start, C = Align::Center, R = Align::End;
constexpr Typeface T = Typeface::Text, H = Typeface::Horror;

// The parameterised tests register under the instantiation's prefix, as Skin/FontNames, which
// keeps them apart from the plain FontNames tests further down.
class FontNames : public testing::TestWithParam<Expect> {};

TEST_P(FontNames, ParseAsTheyAreUsed) {
    const Expect& e = GetParam();
    const std::optional<Style> style = Content::ParseFontStyle(e.name);
    // Stops here on a refused name, since every check below reads through the optional.
    ASSERT_TRUE(style) << e.name;
    EXPECT_EQ(style->name, e.name);
    EXPECT_EQ(style->fontSize, e.size);
    EXPECT_EQ(style->typeface, e.face);
    EXPECT_EQ(style->textColor, Rgb(e.colour));
    EXPECT_EQ(style->horizontal, e.horizontal);
    EXPECT_EQ(style->vertical, e.vertical);
    // Wrapping and width go together: Fixed760 expects wordWrap on and fixedWidth 760, while a row
    // with 0 expects wordWrap off and fixedWidth 0.
    EXPECT_EQ(style->wordWrap, e.wrapWidth > 0);
    EXPECT_EQ(style->fixedWidth, e.wrapWidth);
    EXPECT_EQ(style->italic, e.italic);
    // An outline counts as present when its alpha is above zero.
    EXPECT_EQ(style->outlineColor.a > 0, e.outlined);
}

// Rows that differ in one word show what that word does. Font18BlackC has no outline, but
// Font40BlackBoldC has one. Font20White is centred vertically, while Font22WhiteFixed760 starts at
// the top edge of its box. FontENERGETIC carries no size and must give 44, and the 2 in
// CountDownFont2 is not its size, which is 40.
INSTANTIATE_TEST_SUITE_P(Skin, FontNames,
                         testing::Values(
                             // name                          size face colour    horiz vert wrap italic outlined
                             Expect{"Font20White", 20, T, 0xFFFFFF, L, C, 0, false, true},
                             Expect{"Font20white", 20, T, 0xFFFFFF, L, C, 0, false, true},
                             Expect{"Font18BlackC", 18, T, 0x23201C, C, C, 0, false, false},
                             Expect{"Font40BlackBoldC", 40, T, 0x23201C, C, C, 0, false, true},
                             Expect{"Font22WhiteFixed760", 22, T, 0xFFFFFF, L, L, 760, false, true},
                             Expect{"Font16WhiteFixed180Italic", 16, T, 0xFFFFFF, L, L, 180, true, true},
                             Expect{"Font16GreyCItalic", 16, T, 0xC4C2BA, C, C, 0, true, true},
                             Expect{"Font28PurpleCi", 28, T, 0xB65CF2, C, C, 0, true, true},
                             Expect{"Font24GreenRight", 24, T, 0x6CCB3F, R, C, 0, false, true},
                             Expect{"Font24YellowLeft", 24, T, 0xFFD83A, L, C, 0, false, true},
                             Expect{"Font20LightRedC", 20, T, 0xFF7F73, C, C, 0, false, true},
                             Expect{"Font20PaleYellowBold", 20, T, 0xFFF0A0, L, C, 0, false, true},
                             Expect{"Font20GemOffer", 20, T, 0xB65CF2, L, C, 0, false, true},
                             Expect{"Font30HorrorGreenC", 30, H, 0x6CCB3F, C, C, 0, false, true},
                             Expect{"FontHorror60RedC", 60, H, 0xE8453C, C, C, 0, false, true},
                             Expect{"Font70HorrorBlack", 70, H, 0x23201C, L, C, 0, false, true},
                             Expect{"FontENERGETIC", 44, H, 0xFFD83A, C, C, 0, false, true},
                             Expect{"CountDownFont2", 40, H, 0xFFFFFF, C, C, 0, false, true}),
                         [](const testing::TestParamInfo<Expect>& info) { return std::string(info.param.name); });

TEST(FontNames, RefuseWhatTheyCannotMean) {
    // Each name breaks one thing: no size, no colour, a size of zero, a second colour, Fixed
    // without its width, an unknown word, stray punctuation, or a missing Font prefix. ButtonGreen
    // and WindowColourBlue are names of pictures, which the font parser must leave alone.
    for (const char* name : {"", "Font", "FontWhite", "Font20", "Font0White", "Font20WhiteBlue", "Font20WhiteFixed",
                             "Font20Wibble", "Font20White!", "ButtonGreen", "WindowColourBlue", "20White"}) {
        EXPECT_FALSE(Content::ParseFontStyle(name)) << name;
    }
}

// Every font that the game's code names must mean something: sweep the sources for them.
TEST(FontNames, EveryOneTheGameNamesParses) {
    const auto sources = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "src";
    // Iterating over a folder that does not exist would throw, so a wrong path ends the test here
    // with a plain failure.
    ASSERT_TRUE(std::filesystem::is_directory(sources));
    // The re delimiter is needed because the pattern itself contains a bracket followed by a
    // quote, which would end an ordinary raw string. Group 1 is the whole name without its quotes.
    // Only complete literals of letters and digits match, so a name joined together at run time is
    // not seen.
    const std::regex quoted(R"re("((Font|CountDownFont)[A-Za-z0-9]*)")re");
    int seen = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
        const auto extension = entry.path().extension();
        if (extension != ".cpp" && extension != ".h") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        // The matches point into this string, so it must outlive the loop; iterating over
        // text.str() directly would leave them dangling.
        const std::string code = text.str();
        for (std::sregex_iterator m(code.begin(), code.end(), quoted), end; m != end; ++m) {
            const std::string name = (*m)[1];
            if (name == "Font" || name == "FontMetrics") continue;
            EXPECT_TRUE(Content::ParseFontStyle(name)) << name << " in " << entry.path().filename();
            ++seen;
        }
    }
    // Without this, a sweep that matched nothing would pass.
    EXPECT_GT(seen, 0);
}

TEST(Recolour, SwapsEachCodeWhateverItsCase) {
    const std::string svg = R"(<rect fill="#9be05a" stroke="#23201C"/><stop stop-color="#9BE05A"/>)";
    // The same code appears in lower and upper case and both must change; the stroke has no entry
    // in the map and must come through untouched.
    EXPECT_EQ(Content::Recolour(svg, {{"#9BE05A", "#FF0000"}}),
              R"(<rect fill="#FF0000" stroke="#23201C"/><stop stop-color="#FF0000"/>)");
}

// The game's own pictures: no two share a name, and the families and controls the screens ask for are all there.
TEST(Pictures, TheGamesOwnAreEachThereOnce) {
    const auto assets = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "assets";
    const int added = Content::AddPictures(assets);
    EXPECT_GT(added, 100);
    // The counts agree only if Skin held nothing before this call, so a style added earlier in the
    // same process would upset it.
    EXPECT_EQ(static_cast<size_t>(added), Skin::All().size());
    for (const char* name : {"ButtonGreen", "ButtonYellow", "ButtonRed", "WindowColourBlack", "WindowColourRED",
                             "WindowColourCornerLightBlue", "WindowColourCornerBluesmooth", "Egg1", "Egg6", "EggGold",
                             "OpponentColourRed", "opponentColourRed", "TextField", "TextArea", "ScrollThumb"}) {
        const Style* style = Skin::Find(name);
        ASSERT_NE(style, nullptr) << name;
        ASSERT_TRUE(style->picture) << name;
        EXPECT_TRUE(style->picture->svg.starts_with("<svg")) << name;
    }
    EXPECT_EQ(Skin::Find("TextField")->textColor, Rgb(0x23201C));
    EXPECT_TRUE(Skin::Find("TextArea")->wordWrap);
}

TEST(Pictures, EveryFileIsAStyleAndEveryFamilyComesInItsColours) {
    // The process id keeps test runs that share the temporary directory out of each other's files.
    const auto folder = std::filesystem::temp_directory_path() / ("pictures-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "icons");
    std::filesystem::create_directories(folder / "families");
    // The unnamed stream closes at the end of the statement, so the file is complete before
    // AddPictures reads it.
    std::ofstream(folder / "icons" / "Star.svg") << "<svg/>";
    std::ofstream(folder / "families" / "Button.svg") << R"(<svg fill="#9BE05A" stroke="#4FA82A"/>)";

    Content::AddPictures(folder);
    // Removed before the checks, so a failed ASSERT cannot leave the folder behind, and the
    // pictures must be readable from Skin without their files.
    std::filesystem::remove_all(folder);

    ASSERT_NE(Skin::Find("Star"), nullptr);
    EXPECT_EQ(Skin::Find("Star")->picture->svg, "<svg/>");
    EXPECT_EQ(Skin::Find("Button"), nullptr);  // a family's drawing is seen only through its palette
    const Style* green = Skin::Find("ButtonGreen");
    const Style* red = Skin::Find("ButtonRed");
    ASSERT_TRUE(green && red);
    // The drawing is already in the green palette, so ButtonGreen matches the file exactly, while
    // ButtonRed has both codes swapped: #9BE05A to #FF8A73 and #4FA82A to #DC3F2C.
    EXPECT_EQ(green->picture->svg, R"(<svg fill="#9BE05A" stroke="#4FA82A"/>)");
    EXPECT_EQ(red->picture->svg, R"(<svg fill="#FF8A73" stroke="#DC3F2C"/>)");
    EXPECT_EQ(red->outlineColor, Rgb(0x23201C));  // its label is outlined white
}

}  // namespace
