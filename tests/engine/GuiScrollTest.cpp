#include <gtest/gtest.h>

#include "GuiHarness.h"
#include "engine/Skin.h"

using namespace GuiHarness;

namespace {

constexpr Rect VIEW{100, 100, 200, 100};
constexpr Rect CONTENT{0, 0, 200, 400};

class GuiScroll : public ::testing::Test {
  protected:
    void SetUp() override {
        AddPictureStyle("Entry");
        AddPictureStyle(Skin::SCROLL_THUMB);
    }

    /// A list of 40-pixel entries, each a button; returns the entry that fired, or -1.
    int List() {
        int fired = -1;
        Frame([&] {
            offset = Gui::BeginScrollView(VIEW, offset, CONTENT);
            for (int i = 0; i < 10; ++i) {
                const Rect entry{0, 40.0f * static_cast<float>(i), 200, 40};
                Gui::Box(entry, "", "Entry");
                if (Gui::Button(entry)) fired = i;
            }
            Gui::EndScrollView();
            Gui::Box({0, 0, 5, 5}, "", "Entry");  // after the view: back in screen pixels, unclipped
        });
        return fired;
    }

    Vec2 offset;
};

TEST_F(GuiScroll, ContentIsPlacedByOffsetAndClippedToTheView) {
    offset = {0, 60};
    List();
    const auto& list = Gui::DrawList();
    ASSERT_EQ(list.size(), 12u);
    const GuiDrawCommand& third = list[2];
    EXPECT_EQ(third.matrix.Apply({third.rect.x, third.rect.y}), (Vec2{100, 100 + 80 - 60}));
    EXPECT_EQ(third.clip, VIEW);
    EXPECT_EQ(list.back().matrix, GuiMatrix{});
    EXPECT_FALSE(list.back().clip.width < 1e8f);

    // A quarter of the content is in view, a fifth of the way down its range.
    const GuiDrawCommand& thumb = list[10];
    EXPECT_EQ(thumb.style, Skin::SCROLL_THUMB);
    EXPECT_EQ(thumb.clip, VIEW);
    EXPECT_FLOAT_EQ(thumb.rect.height, 96.0f / 4);
    EXPECT_FLOAT_EQ(thumb.rect.y, 102 + (96.0f - 24) / 5);
    EXPECT_FLOAT_EQ(thumb.rect.Right(), 298);
}

TEST_F(GuiScroll, OffsetIsKeptInRange) {
    struct Case {
        Vec2 given, kept;
    };
    for (const Case& test : {Case{{0, -50}, {0, 0}}, Case{{0, 500}, {0, 300}}, Case{{30, 120}, {0, 120}}}) {
        Vec2 kept;
        Frame([&] {
            kept = Gui::BeginScrollView(VIEW, test.given, CONTENT);
            Gui::EndScrollView();
        });
        EXPECT_EQ(kept, test.kept);
    }
    // Content smaller than its view does not scroll at all.
    Vec2 kept;
    Frame([&] {
        kept = Gui::BeginScrollView(VIEW, {10, 10}, {0, 0, 50, 50});
        Gui::EndScrollView();
    });
    EXPECT_EQ(kept, Vec2{});
}

TEST_F(GuiScroll, ButtonsAnswerInContentCoordinatesOnlyWhereVisible) {
    offset = {0, 100};
    Down({150, 130});  // entry 3: content y 130
    Up({150, 130});
    List();
    EXPECT_EQ(List(), 3);
    // Entry 1 lies above the view, at screen y 60 to 100: hidden, so a click there reaches nothing.
    Down({150, 80});
    Up({150, 80});
    List();
    EXPECT_EQ(List(), -1);
}

TEST_F(GuiScroll, SwipingTheListPressesNothing) {
    // The game scrolls the list with the touch; the entry stays under the pointer but was not tapped.
    Down({150, 150});
    List();
    for (const float y : {140.0f, 120.0f}) {
        Move({150, y});
        offset.y += 150 - y;
        List();
    }
    Up({150, 120});
    EXPECT_EQ(List(), -1);
    // A small wobble is still a tap.
    offset = {};
    Down({150, 150});
    List();
    Move({153, 146});
    List();
    Up({153, 146});
    EXPECT_EQ(List(), 1);
}

TEST_F(GuiScroll, WheelScrollsTheViewUnderThePointerAndIsAPinchElsewhere) {
    Move({150, 150});
    List();  // the input learns where the views are
    Wheel(-2);
    List();
    EXPECT_EQ(offset, (Vec2{0, 80}));
    EXPECT_TRUE(Input::Touches().empty());
    Wheel(-20);
    List();
    EXPECT_EQ(offset, (Vec2{0, 300}));

    Move({600, 400});
    Wheel(1);
    List();
    EXPECT_EQ(offset, (Vec2{0, 300}));
    EXPECT_EQ(Input::Touches().size(), 2u);
}

}  // namespace
