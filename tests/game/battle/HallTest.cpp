// The battle hall as a building: opening, closing, the learning clock and the strip's drag.
#include <gtest/gtest.h>

#include "engine/InputFeed.h"
#include "engine/Time.h"
#include "game/battle/Attack.h"
#include "game/battle/Hall.h"
#include "game/battle/HallScene.h"
#include "game/battle/Skills.h"
#include "game/core/Camera.h"
#include "game/core/Prices.h"
#include "game/core/WindowState.h"
#include "game/economy/Interactable.h"
#include "game/persistence/Loading.h"
#include "game/tutorial/StarField.h"

namespace {

using namespace Arena;

class HallBuilding : public HallScene {};

TEST_F(HallBuilding, ATapOpensTheWindowThatIsWaiting) {
    const struct {
        bool revenge;
        bool attacked;
        int window;
    } cases[] = {{false, false, MAIN}, {false, true, ATTACKED}, {true, true, REVENGE}, {true, false, REVENGE}};
    // An offer of revenge goes before the report of an attack, so with both set the window is
    // REVENGE; with neither it is MAIN.
    for (const auto& c : cases) {
        canRevenge = c.revenge;
        SaveLoad::battleValidated = c.attacked;
        // Raised before the opening so that the check below can tell a reset from a value left
        // alone: opening on the revenge window clears it, the other two leave it true.
        Hall().loadingMap = true;
        // A tap reaches the hall through this flag, which the hall takes up on the next step.
        Hall().Owner().Get<Interactable>()->interacting = true;
        Step();
        EXPECT_TRUE(interacting);
        EXPECT_TRUE(Passive::interacting);
        EXPECT_TRUE(Passive::showMana);
        EXPECT_EQ(Hall().window, c.window) << c.revenge << c.attacked;
        EXPECT_EQ(Hall().loadingMap, !c.revenge);
        Arena::Interact(false);
        EXPECT_FALSE(interacting);
        EXPECT_FALSE(Passive::interacting);
        EXPECT_FALSE(Hall().Owner().Get<Interactable>()->interacting);
    }
}

TEST_F(HallBuilding, ANewPlayerStartsOnTheSkillsToLearn) {
    Arena::Interact(true);
    // No attack has come in to be watched.
    EXPECT_EQ(Hall().window, MAIN);
    EXPECT_EQ(Hall().currentTab, LEARNSKILLS);
    EXPECT_EQ(Hall().skillsInWindow.size(), 13u);
    Arena::Interact(false);
    skillLevels[SKILL_DOGS] = 1;
    // The tab and the strip are picked at the opening, so the hall is closed and opened again for
    // the learnt skill to count.
    Arena::Interact(true);
    EXPECT_EQ(Hall().currentTab, MYSKILLS);
    EXPECT_EQ(Hall().skillsInWindow, std::vector<int>{SKILL_DOGS});
}

TEST_F(HallBuilding, ClosingEndsTheCameraFlightAndTakesTheStarsAway) {
    Arena::Interact(true);
    Step();
    Passive::camFlying = true;
    Arena::Interact(false);
    EXPECT_FALSE(Passive::camFlying);
    EXPECT_FALSE(Objectives::myStars);
}

TEST_F(HallBuilding, TheHallOfALoadedBaseStartsAtOnceSoThatAnOfferOfRevengeAfterItStays) {
    const Rules::SecureRecord base = SaveLoad::SecureState();
    ASSERT_EQ(base.objects[ARENA].size(), 1u);
    SaveLoad::ClearMap();
    Step();
    ASSERT_TRUE(SaveLoad::Load(nullptr, base, Time::Now(), Rules::PERSONAL));
    ASSERT_TRUE(Passive::MyArena);
    // Set after the load but before any step. Were the hall's start put off until the first step,
    // it would run after this line and wipe the offer.
    canRevenge = true;
    Step(3);
    EXPECT_TRUE(canRevenge);
}

TEST_F(HallBuilding, ARaiseUnderWayComesBackWithTheBase) {
    Passive::prices.skillCosts[SKILL_HORDE] = {100, 0, 0, 0, 0, 0};
    StartUpgrading(SKILL_HORDE);
    const Rules::SecureRecord base = SaveLoad::SecureState();
    // Cleared by hand, so that only the loaded record can bring the raise back.
    upgradingSkill = NONE;
    SaveLoad::ClearMap();
    Step();
    ASSERT_TRUE(SaveLoad::Load(nullptr, base, Time::Now(), Rules::PERSONAL));
    EXPECT_EQ(upgradingSkill, SKILL_HORDE);
    EXPECT_EQ(upgradeTime, 2295);
    // Hardly any time passes between saving and loading, so nearly all of the 2295 seconds are
    // still to run; the tolerance takes up the step in between.
    EXPECT_NEAR(readyTime, Time::Now() + 2295, 1.0f);
}

TEST_F(HallBuilding, OneFingerLowOnTheScreenDragsTheStripFasterOnWideScreens) {
    const struct {
        int width;
        float y;
        float moved;
    } cases[] = {{1000, 100, 10}, {1920, 100, 20}, {2048, 100, 40}, {1920, 500, 0}};
    // The finger goes 10 pixels left each time, so moved divided by 10 is the factor: 1 at a width
    // of 1000, 2 at 1920 and 4 at 2048. Heights count up from the bottom of a screen 600 high, so
    // 500 is near the top, where a drag leaves the strip alone.
    for (const auto& c : cases) {
        InputFeed::SetScreenSize(c.width, 600);
        Step();
        Arena::Interact(true);
        RunFor(0.5f);  // the strip has slid into place
        scrollPosition = {100, 0};
        InputFeed::Push({.kind = InputEvent::Kind::TouchDown, .position = {500, c.y}});
        Step();
        InputFeed::Push({.kind = InputEvent::Kind::TouchMove, .position = {490, c.y}});
        Step();
        InputFeed::Push({.kind = InputEvent::Kind::TouchUp, .position = {490, c.y}});
        Step();
        EXPECT_FLOAT_EQ(scrollPosition.x, 100 + c.moved) << c.width << " " << c.y;
        Arena::Interact(false);
    }
    // Never past the start.
    InputFeed::SetScreenSize(1024, 600);
    Arena::Interact(true);
    RunFor(0.5f);
    // Going 20 pixels right pulls the strip back by more than the 5 it has, so it stops at 0
    // instead of turning negative.
    scrollPosition = {5, 0};
    InputFeed::Push({.kind = InputEvent::Kind::TouchDown, .position = {500, 100}});
    Step();
    InputFeed::Push({.kind = InputEvent::Kind::TouchMove, .position = {520, 100}});
    Step();
    EXPECT_FLOAT_EQ(scrollPosition.x, 0);
}

}  // namespace
