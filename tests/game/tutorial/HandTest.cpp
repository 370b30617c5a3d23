#include <gtest/gtest.h>

#include "content/tutorial/Tutorial.h"
#include "engine/Time.h"
#include "game/tutorial/Hints.h"
#include "support/SceneFixture.h"

namespace {

using namespace Objectives;

constexpr Vec3 SPOT{16, 6, 8};  // over the first gun

class Hand : public SceneFixture {
  protected:
    Hand() {
        helperHand = Content::HelperHandTemplate();
        myHelperHand = nullptr;
        handState = NONE;
    }

    /// A frame of the game and of the hand.
    void Frame() {
        Step();
        HandUpdate();
    }

    static Object& Live() { return *myHelperHand.Get(); }
};

TEST_F(Hand, ComesDownOnTheSpotAndIsLiftedEveryThreeAndAHalfSeconds) {
    ShowHand(SPOT);
    ASSERT_NE(myHelperHand.Get(), nullptr);
    EXPECT_EQ(handState, PRESSING);
    EXPECT_EQ(Live().Position(), SPOT);

    const float shown = Time::Now();
    std::vector<float> lifts;
    Vec3 before = Live().Position();
    while (Time::Now() < shown + 8) {
        const Quat turnBefore = Live().Rotation();
        Frame();
        const Vec3 now = Live().Position();
        if (now.y > before.y + 5) {
            lifts.push_back(Time::Now() - shown);
            // Just before it was lifted, it had come right down and tipped onto the spot.
            EXPECT_LT(Length(before - SPOT), 0.05f);
            EXPECT_GT(std::abs(glm::dot(turnBefore, helperEnd)), 0.999f);
        }
        before = now;
    }
    ASSERT_EQ(lifts.size(), 2u);
    EXPECT_NEAR(lifts[0], 3.5f, 0.05f);
    EXPECT_NEAR(lifts[1], 7.0f, 0.1f);
}

TEST_F(Hand, PressesWithItsFingertipByTippingForwardOntoIt) {
    ShowHand(SPOT);
    // Lifted, the finger reaches forward and a little down; pressing, it points down onto the spot.
    const Vec3 lifted = helperStart * Z_AXIS;
    const Vec3 pressing = helperEnd * Z_AXIS;
    EXPECT_GT(lifted.z, 0.8f);
    EXPECT_LT(lifted.y, 0);
    EXPECT_LT(pressing.y, lifted.y - 0.6f);
    EXPECT_NEAR(glm::degrees(std::acos(glm::dot(lifted, pressing))), HANDTILT, 0.1f);
    EXPECT_EQ(handLoc2, SPOT + HANDLIFT);
}

TEST_F(Hand, OneHandAtATimeAndHidingRemovesIt) {
    ShowHand(SPOT);
    const Ref<Object> first = myHelperHand;
    ShowHand(SPOT + Vec3{10, 0, 0});
    Step();
    EXPECT_EQ(first.Get(), nullptr);
    ASSERT_NE(myHelperHand.Get(), nullptr);

    const Ref<Object> second = myHelperHand;
    HideHand();
    Step();
    EXPECT_EQ(handState, NONE);
    EXPECT_EQ(second.Get(), nullptr);
    HandUpdate();  // nothing to move
    HideHand();    // and nothing to hide
}

}  // namespace
