#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/Time.h"
#include "game/core/Pointer.h"
#include "game/core/WindowState.h"
#include "game/tutorial/Hints.h"
#include "game/ui/UiFixture.h"

namespace {

using namespace Objectives;

class Panel : public UiFixture {
  protected:
    Panel() {
        objectiveText.clear();
        nextButton = NONE;
        chickenX = PANELOUT;
        showingGUI = false;
        Passive::windowState = NONE;
        Passive::overButton2 = false;
        SetClock(100);
    }

    /// Frames of the panel's slide.
    static void Slide(int frames) {
        for (int i = 0; i < frames; ++i) SlideGUI();
    }

    static void Draw() { GuiHarness::Frame({{1, DrawPanel}}); }

    static void Tap(Vec2 gui) {
        GuiHarness::Down(gui);
        Draw();
        GuiHarness::Up(gui);
        Draw();
    }

    /// Where the sign of the "Next" button is, once it has slid all the way out.
    static Vec2 NextSign() {
        const Rect hit = PanelOnScreen({chickenX - 160 + 90, 160 + 200, 140, 140});
        return {hit.x + hit.width / 2, hit.y + hit.height / 2};
    }
};

TEST_F(Panel, SlidesInAtTwoHundredASecondAndStopsFullyIn) {
    objectiveText = "Tap the chicken.";
    Slide(15);  // half a second
    EXPECT_TRUE(showingGUI);
    EXPECT_NEAR(chickenX, PANELOUT - 100, 1e-3);
    Slide(60);
    EXPECT_FLOAT_EQ(chickenX, PANELIN);
}

TEST_F(Panel, ReversesFromWhereItIsWhenTheTextChangesMidSlide) {
    objectiveText = "Tap the chicken.";
    Slide(30);
    const float halfway = chickenX;
    objectiveText.clear();
    SlideGUI();
    EXPECT_NEAR(chickenX, halfway + 200 * Time::Delta(), 1e-3) << "no jump back to either end";
    objectiveText = "Now the gun.";
    SlideGUI();
    EXPECT_NEAR(chickenX, halfway, 1e-3);

    objectiveText.clear();
    Slide(60);
    EXPECT_FALSE(showingGUI);
    EXPECT_GT(chickenX, PANELOUT);
    EXPECT_LT(chickenX, PANELOUT + 200 * Time::Delta() + 1e-3) << "it stops just past the edge";
    Draw();
    EXPECT_TRUE(Gui::DrawList().empty());
}

TEST_F(Panel, LongTextsAreSetInTheSmallerFont) {
    struct Case {
        size_t length;
        const char* font;
    };
    for (const Case& c : {Case{1, "ObjectiveFont"}, Case{70, "ObjectiveFont"}, Case{71, "ObjectiveFontSmall"}}) {
        objectiveText = std::string(c.length, 'a');
        showingGUI = true;
        Draw();
        ASSERT_FALSE(GuiHarness::Texts().empty());
        EXPECT_EQ(Gui::DrawList().back().style, c.font) << c.length;
    }
    // Seventy letters, one of them taking two bytes.
    objectiveText = std::string(68, 'a') + "\xC3\xA9" + "a";
    Draw();
    EXPECT_EQ(Gui::DrawList().back().style, "ObjectiveFont");
}

// The bubble's font is made the first time the panel asks for it, here after the skin was set for a larger screen: it
// is drawn at that screen's size from its first frame, and centred in the bubble by that size.
TEST_F(Panel, TheFirstTextIsDrawnAtTheScreensSize) {
    Screen(1920, 1080);
    Passive::RescaleSkin();
    objectiveText = "Tap the chicken.";
    Slide(60);
    Draw();
    ASSERT_FALSE(GuiHarness::Texts().empty());
    const GuiDrawCommand& line = Gui::DrawList().back();
    EXPECT_EQ(line.style, "ObjectiveFont");
    EXPECT_EQ(line.size, std::trunc(26 * Passive::FontScale()));
}

TEST_F(Panel, TheLongestHintStaysInsideTheBubbleOnScreensOfAnyShape) {
    objectiveText = "No worries, death happens to the best of us.. Try improving your defences before pressing Play.";
    for (const auto& [width, height] : {std::pair{1024, 600}, {1920, 1080}, {1024, 768}, {2560, 1080}}) {
        Screen(width, height);
        Passive::RescaleSkin();
        Slide(60);
        Draw();
        // The bubble of the chicken's picture, on the screen.
        const Rect bubble = PanelOnScreen({chickenX + 8, 124, 286, 242});
        int lines = 0;
        for (const GuiDrawCommand& line : Gui::DrawList()) {
            if (line.kind != GuiDrawCommand::Kind::Text) continue;
            ++lines;
            const float length = Gui::TextSize(line.text, line.style).x;
            const Vec2 left = line.matrix.Apply(line.baseline);
            const Vec2 right = line.matrix.Apply(line.baseline + Vec2{length, 0});
            EXPECT_GE(left.x, bubble.x) << width << "x" << height;
            EXPECT_LE(right.x, bubble.x + bubble.width) << width << "x" << height;
            EXPECT_GT(left.y, bubble.y + line.size * line.matrix.y.y) << width << "x" << height;
            EXPECT_LT(left.y, bubble.y + bubble.height) << width << "x" << height;
        }
        EXPECT_GE(lines, 3) << "wrapped to the bubble, " << width << "x" << height;
    }
}

// Windows are fitted to the canvas's width and centred; the panel stands beside them, so that the chicken does not hide
// a window's right side or its close button, on squarer screens too.
TEST_F(Panel, FullyInItLeavesTheWindowsClearOnScreensOfAnyShape) {
    objectiveText = "Tap the chicken.";
    for (const auto& [width, height] : {std::pair{1024, 600}, {1920, 1080}, {1024, 768}, {2560, 1080}}) {
        Screen(width, height);
        Slide(60);
        const Rect bubble = PanelOnScreen({chickenX + 8, 124, 286, 242});
        const Rect window = Passive::RectBuilderConstrainW({0, 0, PANELIN, Passive::BASESCREENHEIGHT}, Passive::BOXPOS);
        EXPECT_GE(bubble.x, window.x + window.width) << width << "x" << height;
        // And the chicken keeps to the screen's bottom-right corner.
        const Rect chicken = PanelOnScreen({chickenX, 100, 300, 500});
        EXPECT_NEAR(chicken.y + chicken.height, static_cast<float>(height), 0.5f) << width << "x" << height;
        EXPECT_NEAR(chicken.x + chicken.width, static_cast<float>(width), 0.5f) << width << "x" << height;
    }
}

TEST_F(Panel, TheNextButtonShowsOnceItsTimeHasComeAndEmptiesThePanel) {
    objectiveText = "Press Next.";
    Slide(60);
    nextButton = Time::Now() + 2;
    Draw();
    EXPECT_EQ(FirstPicture("NextButtonGUI"), nullptr) << "not yet";
    ASSERT_NE(FirstPicture("ChickenGUI"), nullptr);

    SetClock(Time::Now() + 3);
    Draw();
    const GuiDrawCommand* sign = FirstPicture("NextButtonGUI");
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(PictureStyles().front(), "NextButtonGUI") << "under the chicken";

    Tap({10, 10});
    EXPECT_NE(nextButton, NONE) << "a tap elsewhere";
    GuiHarness::Move(NextSign());
    Draw();
    EXPECT_TRUE(Passive::overButton2) << "the base must not take the tap";
    Tap(NextSign());
    EXPECT_EQ(nextButton, NONE);
    EXPECT_EQ(objectiveText, "");
}

TEST_F(Panel, NoNextButtonWhilePanelIsAway) {
    nextButton = Time::Now() - 5;
    Draw();
    EXPECT_TRUE(Gui::DrawList().empty());
}

TEST_F(Panel, LiesOverTheBuildingsAndTheWallButUnderTheOtherWindows) {
    // At 4:3 a building's window reaches under the panel's bubble and its "Next" sign, and a selected building's
    // label can stand anywhere: none of them may hide the lesson.
    objectiveText = "Tap a slot.";
    nextButton = Time::Now() - 5;
    Slide(60);
    const auto window = [] { Gui::Box({0, 0, 1024, 600}, "", "NextButtonGUI"); };
    const auto wallWindow = [&window] {
        Gui::depth = 1;
        window();
    };
    struct Case {
        int windowState;
        std::function<void()> drawWindow;
        bool panelOnTop;
    };
    const Case cases[] = {
        {NONE, window, true},
        {Passive::WALL, wallWindow, true},
        {Passive::SHOP, window, false},
        {Passive::QUESTS, window, false},
    };
    for (const Case& c : cases) {
        Passive::windowState = c.windowState;
        for (const bool windowFirst : {false, true}) {
            std::vector<GuiHarness::Part> parts{{0, DrawPanel}};
            parts.insert(windowFirst ? parts.begin() : parts.end(), {0, c.drawWindow});
            GuiHarness::Frame(parts);
            const std::vector<std::string> styles = PictureStyles();
            ASSERT_EQ(styles.size(), 3U) << c.windowState;
            // The window is the one "NextButtonGUI" box that covers the whole canvas.
            const std::vector<GuiDrawCommand> pictures = Pictures();
            const bool windowLast = pictures.back().rect.width == 1024;
            EXPECT_EQ(windowLast, !c.panelOnTop) << c.windowState << (windowFirst ? " window first" : " panel first");
        }
    }
}

}  // namespace
