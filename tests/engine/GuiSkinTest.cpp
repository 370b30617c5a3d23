#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GuiHarness.h"
#include "engine/Log.h"
#include "engine/Skin.h"

using namespace GuiHarness;

namespace {

TEST(GuiSkin, ParserMakesAStyleFromItsNameOnceWhateverTheCase) {
    int asked = 0;
    Skin::parser = [&](std::string_view name) -> std::optional<Style> {
        ++asked;
        // This test is case-sensitive, so "FONT24" would be refused here. It is found below only
        // because the lookup ignores case and the style already exists.
        if (!name.starts_with("Font")) return std::nullopt;
        Style style;
        style.fontSize = std::stoi(std::string(name.substr(4)));
        return style;
    };
    EXPECT_EQ(Skin::Get("Font24").fontSize, 24);
    // Get returns a reference to the stored style, so the change is seen by every later lookup.
    Skin::Get("FONT24").fontSize = 30;  // the game changes the style itself
    EXPECT_EQ(Skin::Find("font24")->fontSize, 30);
    EXPECT_EQ(Skin::Find("font24")->name, "Font24");
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Skin::All().size(), 1u);
    EXPECT_TRUE(MissingContent().empty());
    EXPECT_EQ(Skin::Get("Font24").made.fontSize, 24) << "the size it was made with stays";
    Skin::parser = nullptr;  // it holds this test's counter
}

// Whatever makes a style, the game is told before anything draws with it, and the style keeps what it was made with.
TEST(GuiSkin, EveryStyleIsShownToTheGameAsItIsMade) {
    std::vector<std::string> made;
    // The hook captures a local vector by reference, so it has to be cleared before the test ends.
    Skin::onMade = [&](Style& style) {
        made.push_back(style.name);
        style.fontSize *= 2;
    };
    Skin::parser = [](std::string_view) -> std::optional<Style> { return Style{}; };
    Style added;
    added.name = "Added";
    added.fontSize = 10;
    added.padding = 3;
    Skin::Add(added);
    // The parser returns a default style of size 20, which the hook doubles. The hook already sees
    // the name "Parsed", though the parser set none.
    EXPECT_EQ(Skin::Get("Parsed").fontSize, 40);
    // With no parser left, "Unknown" has nothing to make it, but the hook is still told of it.
    Skin::parser = nullptr;
    (void)Skin::Get("Unknown");
    (void)Skin::Get("Added");
    EXPECT_EQ(made, (std::vector<std::string>{"Added", "Parsed", "Unknown"}));
    EXPECT_EQ(Skin::Get("Added").fontSize, 20);
    EXPECT_EQ(Skin::Get("Added").made.fontSize, 10);
    EXPECT_EQ(Skin::Get("Added").made.padding, 3);
    Skin::onMade = nullptr;
}

TEST(GuiSkin, UnknownStyleIsReportedOnceAndDrawsOnlyItsText) {
    AddPictureStyle("Known");
    for (int i = 0; i < 3; ++i) Frame([] { Gui::Box({0, 0, 100, 40}, "label", "NoSuchStyle"); });
    Frame([] { Gui::Box({0, 0, 100, 40}, "other", "nosuchstyle"); });
    EXPECT_EQ(MissingContent().size(), 1u);
    // The list holds only the last frame's drawing, hence one command after four frames.
    ASSERT_EQ(Gui::DrawList().size(), 1u);
    EXPECT_EQ(Gui::DrawList()[0].kind, GuiDrawCommand::Kind::Text);
    EXPECT_EQ(Gui::DrawList()[0].text, "other");
    // Get and drawing cope with an unknown name, but Find and All don't count it as a style.
    EXPECT_EQ(Skin::Find("NoSuchStyle"), nullptr);
    EXPECT_EQ(Skin::All().size(), 1u);
}

TEST(GuiSkin, EmptyNameDrawsNothingAndIsNoFault) {
    Frame([] {
        Gui::Box({0, 0, 100, 40}, "label", "");
        (void)Gui::Button({0, 0, 100, 40}, "label", "");
    });
    EXPECT_TRUE(Gui::DrawList().empty());
    EXPECT_TRUE(MissingContent().empty());
}

}  // namespace
