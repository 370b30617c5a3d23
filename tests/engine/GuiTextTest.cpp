/*
 * Checks text from the bottom up: line breaking and UTF-8 counting, then measuring and drawing
 * through styles, then editing in fields. Expected numbers follow from the fixed headless letter
 * sizes, so a change to those shapes changes nearly every figure here. Field tests push events,
 * run frames that edit a caller's string in place, and compare that string or the drawn texts.
 */
#include <gtest/gtest.h>

#include <string>

#include "GuiHarness.h"
#include "engine/Devices.h"
#include "engine/HeadlessFonts.h"
#include "engine/Skin.h"
#include "engine/TextLayout.h"

using namespace GuiHarness;

namespace {

// With the headless shapes at size 20: a lowercase letter is 10.4 wide, a space 5.4, a line 25 high, ascent 19.
constexpr float LETTER = 10.4f;

// Break yields begin and end byte offsets into the text. They are turned into strings here so that
// a failure prints readable lines.
std::vector<std::string> Broken(std::string_view text, float width) {
    const HeadlessFontMetrics fonts;
    std::vector<std::string> lines;
    for (const auto& line : TextLayout::Break(fonts, Typeface::Text, 20, text, width)) {
        lines.emplace_back(text.substr(line.begin, line.end - line.begin));
    }
    return lines;
}

// Has no picture, so a box in this style adds only text commands to the draw list.
Style Label(std::string name) {
    Style style;
    style.name = std::move(name);
    return style;
}

TEST(GuiText, Wrapping) {
    struct Case {
        std::string_view text;
        float width;
        std::vector<std::string> lines;
    };
    // Width 0 means no limit. "aaa aaa" is 6 * 10.4 + 5.4 = 67.8 wide, so it fits in 70 but a
    // third word doesn't. Spaces at a break belong to neither line. A word too long for the width
    // is split, at 25 into pairs of 20.8, and a line takes at least one character even when that
    // is too wide.
    const std::vector<Case> cases{
        {"aaa aaa aaa", 0, {"aaa aaa aaa"}},
        {"aaa aaa aaa", 70, {"aaa aaa", "aaa"}},
        {"aaa aaa aaa", 32, {"aaa", "aaa", "aaa"}},
        {"aaa    aaa", 40, {"aaa", "aaa"}},
        {"aaaaa", 25, {"aa", "aa", "a"}},
        {"aaa\n\naaa", 0, {"aaa", "", "aaa"}},
        {"aaa aaa\naaa", 200, {"aaa aaa", "aaa"}},
        {"\xC3\xA9\xC3\xA9\xC3\xA9 \xC3\xA9\xC3\xA9\xC3\xA9",
         40,
         {"\xC3\xA9\xC3\xA9\xC3\xA9", "\xC3\xA9\xC3\xA9\xC3\xA9"}},
        {"", 50, {""}},
        {"a", 1, {"a"}},
    };
    for (const Case& test : cases)
        EXPECT_EQ(Broken(test.text, test.width), test.lines) << test.text << " " << test.width;
}

TEST(GuiText, Utf8CountsWholeCharactersAndSurvivesStrayBytes) {
    struct Case {
        std::string_view text;
        size_t characters;
        std::string_view firstTwo;
    };
    const std::vector<Case> cases{
        {"ab\xC3\xA9", 3, "ab"},
        {"\xE2\x82\xAC\xF0\x9F\x90\x94x", 3, "\xE2\x82\xAC\xF0\x9F\x90\x94"},
        {"\xC3", 1, "\xC3"},           // cut short
        {"\x80\x80z", 3, "\x80\x80"},  // stray continuations
        {"\xC3(z", 3, "\xC3("},        // a lead without its continuation
        {"", 0, ""},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(Utf8::CountCharacters(test.text), test.characters);
        // The prefix is cut between characters, not bytes: the euro sign and the emoji together
        // take 3 + 4 = 7 bytes.
        EXPECT_EQ(Utf8::Prefix(test.text, 2), test.firstTwo);
    }
    std::string encoded;
    // These four code points need one, two, three and four bytes, so each encoded length is
    // covered.
    for (const char32_t c : {U'a', U'\u00E9', U'\u20AC', U'\U0001F414'}) Utf8::Append(encoded, c);
    EXPECT_EQ(encoded, "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x90\x94");
}

TEST(GuiText, MeasuringCountsPaddingAndScale) {
    Style style = Label("Padded");
    style.padding = 2;
    Skin::Add(style);
    Style wrapping = Label("Wrapping");
    wrapping.wordWrap = true;
    Skin::Add(wrapping);

    const Vec2 size = Gui::TextSize("ab\nabc", "Padded");
    // The widest line counts: "abc" is 31.2, plus a padding of 2 on both sides, gives 35.2.
    EXPECT_FLOAT_EQ(size.x, 3 * LETTER + 4);
    EXPECT_FLOAT_EQ(size.y, 2 * 25 + 4);
    EXPECT_FLOAT_EQ(Gui::TextHeight("aaa aaa aaa", "Wrapping", 70), 2 * 25);
    EXPECT_FLOAT_EQ(Gui::TextHeight("aaa aaa aaa", "Padded", 70), 25 + 4);  // does not wrap

    // The scale applies to text and padding alike, so the width of 35.2 becomes 70.4.
    Skin::scale = 2;
    const Vec2 scaled = Gui::TextSize("ab\nabc", "Padded");
    EXPECT_FLOAT_EQ(scaled.x, 2 * (3 * LETTER + 4));
    EXPECT_FLOAT_EQ(scaled.y, 2 * (2 * 25 + 4));
}

TEST(GuiText, BoxSetsLinesByAlignment) {
    struct Case {
        Align horizontal, vertical;
        Vec2 baseline;
    };
    for (const Case& test :
         {Case{Align::Start, Align::Center, {0, 37.5f + 19}}, Case{Align::End, Align::Start, {100 - 2 * LETTER, 19}},
          Case{Align::Center, Align::End, {50 - LETTER, 100 - 25 + 19}}}) {
        Style style = Label("Aligned");
        style.horizontal = test.horizontal;
        style.vertical = test.vertical;
        // Adding a style under a name already in use replaces it, so each case draws with its own
        // alignment.
        Skin::Add(style);
        Frame([] { Gui::Box({0, 0, 100, 100}, "aa", "Aligned"); });
        ASSERT_EQ(Gui::DrawList().size(), 1u);
        EXPECT_FLOAT_EQ(Gui::DrawList()[0].baseline.x, test.baseline.x);
        EXPECT_FLOAT_EQ(Gui::DrawList()[0].baseline.y, test.baseline.y);
    }
}

TEST(GuiText, FixedWidthWrapsAndShrinkToFitSetsSmaller) {
    Style wrapping = Label("Column");
    wrapping.wordWrap = true;
    // The fixed width decides the wrapping, not the box: the text is 67.8 wide and would fit in
    // 500.
    wrapping.fixedWidth = 35;
    wrapping.horizontal = Align::Start;
    Skin::Add(wrapping);
    Style shrinking = Label("Plate");
    shrinking.shrinksToFit = true;
    Skin::Add(shrinking);

    Frame([] {
        Gui::Box({0, 0, 500, 100}, "aaa aaa", "Column");
        Gui::Box({0, 0, 52, 30}, "aaaaaaaaaa", "Plate");
        Gui::Box({0, 0, 500, 30}, "aaa", "Plate");
    });
    EXPECT_EQ(Texts(), (std::vector<std::string>{"aaa", "aaa", "aaaaaaaaaa", "aaa"}));
    // Ten letters are 104 wide at size 20, twice the box's 52, so the size is halved. The command
    // indexes start at 2 because the wrapped column took two.
    EXPECT_FLOAT_EQ(Gui::DrawList()[2].size, 10);
    // Text that already fits keeps its size and is not enlarged.
    EXPECT_FLOAT_EQ(Gui::DrawList()[3].size, 20);
}

TEST(GuiText, FontSizesChangeAtRunTimeThroughZero) {
    Skin::Add(Label("Counter"));
    for (const int size : {20, 0, 30}) {
        // Changes the stored style through the reference, under another spelling of its name. Size
        // 0 must draw and measure as nothing, and must not stop a later size from working.
        Skin::Get("counter").fontSize = size;
        Frame([] { Gui::Box({0, 0, 100, 100}, "5", "Counter"); });
        if (size == 0) {
            EXPECT_TRUE(Gui::DrawList().empty());
            EXPECT_EQ(Gui::TextSize("5", "Counter"), Vec2{});
        } else {
            ASSERT_EQ(Gui::DrawList().size(), 1u);
            EXPECT_FLOAT_EQ(Gui::DrawList()[0].size, static_cast<float>(size));
        }
    }
}

TEST(GuiText, TextIsNotClippedToItsBox) {
    Skin::Add(Label("Wide"));
    Frame([] { Gui::Box({0, 0, 10, 10}, "far wider than its box", "Wide"); });
    ASSERT_EQ(Gui::DrawList().size(), 1u);
    EXPECT_TRUE(Gui::DrawList()[0].clip.Contains({500, 500}));
}

class FakeDesktop final : public Desktop {
  public:
    void OpenLink(const std::string&) override {}
    // The line break shows how a paste differs between a one-line field and a text area.
    std::string Clipboard() override { return "p\nq"; }
    void Quit() override {}
};

class GuiTextField : public ::testing::Test {
  protected:
    void SetUp() override {
        Style field = Label(std::string(Skin::TEXT_FIELD));
        field.horizontal = Align::Start;
        Skin::Add(field);
        Style area = Label(std::string(Skin::TEXT_AREA));
        area.horizontal = Align::Start;
        area.vertical = Align::Start;
        Skin::Add(area);
        // Devices keeps a plain pointer to this fixture's member, so TearDown must clear it before
        // the fixture is destroyed.
        Devices::desktop = &clipboard_;
    }
    void TearDown() override { Devices::desktop = nullptr; }

    // One frame with a single field. A limit of 0 means no limit.
    void Run(std::string& text, int limit = 0) {
        Frame([&] { Gui::TextField(FIELD, text, limit); });
    }
    // A down and an up queued together are spread over two frames, so it takes two runs before the
    // click is complete and the field has the keyboard.
    void Focus(std::string& text, int limit = 0) {
        Down({10, 10});
        Up({10, 10});
        Run(text, limit);
        Run(text, limit);
    }

    static constexpr Rect FIELD{0, 0, 300, 30};
    FakeDesktop clipboard_;
};

TEST_F(GuiTextField, EditsUtf8WithinTheLimit) {
    using Key = InputEvent::KeyCode;
    std::string text;
    Focus(text, 5);
    const auto step = [&](const std::function<void()>& events, const char* expected) {
        events();
        Run(text, 5);
        EXPECT_EQ(text, expected);
    };
    // The limit counts characters: five are kept, though they take six bytes.
    step([] { Type("h\xC3\xA9llo w\xC3\xB6rld"); }, "h\xC3\xA9llo");
    step([] { Press(Key::Backspace); }, "h\xC3\xA9ll");
    // Two steps left from the end put the caret after the accented letter, and the insertion fills
    // the field to its limit again.
    step(
        [] {
            Press(Key::Left);
            Press(Key::Left);
            Type("\xC3\xB6");
        },
        "h\xC3\xA9\xC3\xB6ll");
    step(
        [] {
            Press(Key::Home);
            Press(Key::Delete);
            Press(Key::Delete);
        },
        "\xC3\xB6ll");
    // The pasted line break becomes a space. Only two characters still fit, so the "q" is dropped.
    step(
        [] {
            Press(Key::End);
            Press(Key::Paste);
        },
        "\xC3\xB6llp ");
    // Right at the end of the text does nothing, and the control character typed before "z" is
    // left out.
    step(
        [] {
            Press(Key::Right);
            Press(Key::Backspace);
            Press(Key::Backspace);
            Type("\x01z");
        },
        "\xC3\xB6llz");
}

TEST_F(GuiTextField, CutsTooLongTextByCharacters) {
    std::string text = "\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC";  // three euro signs
    // The field was never clicked, so the limit applies even without the keyboard.
    Run(text, 2);
    EXPECT_EQ(text, "\xE2\x82\xAC\xE2\x82\xAC");
}

TEST_F(GuiTextField, KeyboardFollowsTheClick) {
    std::string first = "one";
    std::string second = "two";
    const auto both = [&] {
        Gui::TextField({0, 0, 300, 30}, first, 0);
        Gui::TextField({0, 100, 300, 30}, second, 0);
    };
    Type("x");
    Frame(both);
    EXPECT_EQ(first + second, "onetwo");  // nothing has the keyboard yet

    // A click at the end of the second field puts the caret there.
    Down({290, 110});
    Up({290, 110});
    Frame(both);
    Frame(both);
    Type("!");
    Frame(both);
    EXPECT_EQ(second, "two!");

    // A click in the first, between "o" and "ne".
    Down({1.3f * LETTER, 10});
    // 13.52 pixels in is nearest to the gap at 10.4, after the first letter.
    Up({1.3f * LETTER, 10});
    Frame(both);
    Frame(both);
    Type("-");
    Frame(both);
    EXPECT_EQ(first, "o-ne");

    // A click on nothing takes the keyboard away.
    Down({600, 500});
    Up({600, 500});
    Frame(both);
    Frame(both);
    Type("?");
    Frame(both);
    EXPECT_EQ(first + second, "o-netwo!");
}

TEST_F(GuiTextField, PasswordShowsOnlyStarsAndAreaTakesNewlines) {
    std::string secret = "p\xC3\xA4ss";
    Frame([&] { Gui::PasswordField(FIELD, secret, 0); });
    // The name is five bytes long but four characters, and one star stands for each character.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"****"}));

    std::string note = "ab";
    const auto area = [&] { Gui::TextArea({0, 0, 300, 200}, note, 0); };
    Down({100, 10});
    Up({100, 10});
    Frame(area);
    Frame(area);
    Press(InputEvent::KeyCode::Enter);
    Type("cd");
    Press(InputEvent::KeyCode::Paste);
    Frame(area);
    EXPECT_EQ(note, "ab\ncdp\nq");
    const std::vector<std::string> texts = Texts();
    // Compared separately from the caret, which is drawn as a text of its own after the lines.
    EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 3), (std::vector<std::string>{"ab", "cdp", "q"}));
    EXPECT_EQ(texts.back(), "|");  // the caret
}

}  // namespace
