/*
 * Plays out situations on a quiet base and checks which tip, text and arrow CheckTips brings and
 * when they go. The tips read and write globals, so Calm sets all of those to a known state and
 * each test changes only what it is about. Run advances the game and the tips together, frame by
 * frame. Its durations add up within a test and mostly end just before or just after a delay runs
 * out, so changing one of them shifts the checks after it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/Time.h"
#include "game/core/Buyables.h"
#include "game/core/Chicken.h"
#include "game/core/Clock.h"
#include "game/core/Difficulty.h"
#include "game/core/WindowState.h"
#include "game/defences/Placement.h"
#include "game/economy/Minter.h"
#include "game/economy/Presents.h"
#include "game/economy/Quests.h"
#include "game/screens/hud/HelpArrow.h"
#include "game/tutorial/Hints.h"
#include "game/tutorial/Tips.h"
#include "game/zombies/Capture.h"
#include "game/zombies/Waves.h"
#include "game/zombies/Zombie.h"
#include "rules/Ids.h"
#include "support/SceneFixture.h"

namespace {

using namespace Objectives;

constexpr const char* MINTREMINDER = "Don't forget to set another Mint Cycle at your Minter!";
constexpr const char* MINTPRAISE = "Keeping your Minter Minting is key to advancing your defences..";
constexpr const char* EGGREMINDER = "Don't forget to collect your Eggs!";
constexpr const char* EGGADVICE = "The longer you can survive Unpaused for, the better rewards you'll get!";

class Tips : public SceneFixture {
  protected:
    Tips() { Calm(); }
    void TearDown() override {
        for (auto& list : Passive::placedObjects) list.clear();
        // The game's list holds plain pointers into zombies_, which goes away with the fixture. A
        // count of zero keeps later code from following them.
        Zombie::numZombies = 0;
        SceneFixture::TearDown();
    }

    /// No tip, no window, no zombie, nothing due: the quiet base that every test starts from.
    static void Calm() {
        currentTip = NONE;
        tipState = 0;
        tipTime = NONE;
        tipCheckTime = NONE;
        bonusCheckTime = NONE;
        deathTipShown = 0;
        objectiveText.clear();
        GUIArrow = false;
        Passive::windowState = NONE;
        Passive::interacting = false;
        Passive::helpState = NONE;
        Passive::isPositioning = false;
        Passive::repositioning = false;
        Passive::paused = false;
        // Low enough for the word after a catch, and the number of zombies that still counts as
        // calm.
        Passive::difficulty = 3;
        Passive::questComplete = false;
        Passive::rewards.clear();
        Passive::chickenPos = {0, 0, 0};
        SaveLoad::secondsOfflineUnpaused = 0;
        Zombie::numZombies = 0;
        ZombieSpawner::difficultyCycle = 0;
        SetClock(100);
        // Far beyond any test, so no bunch is near unless a test sets one.
        ZombieSpawner::nextBunchTime = 1e6f;
    }

    /// Frames of the game with the tips looked after, as the tutorial does once they are allowed.
    void Run(float seconds) {
        const float until = Time::Now() + seconds;
        while (Time::Now() < until) {
            // The game moves first, so the tips judge the state of the same frame. Whole frames
            // are run, so a call can last slightly longer than asked; the checks leave a margin
            // for that.
            Step();
            CheckTips();
        }
    }

    Minter& PlaceMinter() {
        Object& object = Object::Create("Minter");
        Passive::placedObjects[MINTER].push_back(&object);
        return object.Add<Minter>();
    }

    void AddEggs(int count) {
        for (int i = 0; i < count; ++i) Passive::rewards.push_back({.colour = "Egg1"});
    }

    Zombie& AddZombie(Vec3 at) {
        // The count is also the next free slot. The array holds eight, so a test can add at most
        // eight between two calls of Calm.
        Zombie& zombie = zombies_[static_cast<size_t>(Zombie::numZombies)];
        zombie.myPosition = at;
        Zombie::spawnedZombieScripts[static_cast<size_t>(Zombie::numZombies++)] = &zombie;
        return zombie;
    }

    std::array<Zombie, 8> zombies_;
};

TEST_F(Tips, ABadMomentIsABusyScreenOrAWaveAtHand) {
    struct Case {
        const char* moment;
        std::function<void()> set;
        bool bad;
    };
    // The last two rows measure the distance with the height of 1.8 included: 19 along the ground
    // makes about 19.08, which is near, and 19.95 makes about 20.03, which is not. Along the
    // ground alone both would be under twenty.
    const Case cases[] = {
        {"calm", [] {}, false},
        {"placing, paused", [] { Passive::isPositioning = Passive::paused = true; }, true},
        {"quest help", [] { Passive::helpState = Passive::HELP_SHOP; }, true},
        {"offers", [] { Passive::windowState = Passive::OFFERS; }, true},
        {"paused in a rising cycle", [] { Passive::paused = true, ZombieSpawner::difficultyCycle = 1; }, false},
        {"a rising cycle", [] { ZombieSpawner::difficultyCycle = 1; }, true},
        {"a bunch in 7 s", [] { ZombieSpawner::nextBunchTime = Time::Now() + 7; }, true},
        {"a bunch in 8 s", [] { ZombieSpawner::nextBunchTime = Time::Now() + 8; }, false},
        // The waves keep the simulation clock, which is ahead by the time caught up.
        {"a bunch in 5 s, caught up",
         [] {
             SaveLoad::secondsOfflineUnpaused = 1000;
             ZombieSpawner::nextBunchTime = Time::Now() + 1005;
         },
         true},
        {"as many zombies as the difficulty",
         [this] {
             // Fifty away, so only their number can matter: three equals the difficulty, four is
             // above it.
             for (int i = 0; i < 3; ++i) AddZombie({50, 1.8f, 0});
         },
         false},
        {"more zombies than the difficulty",
         [this] {
             for (int i = 0; i < 4; ++i) AddZombie({50, 1.8f, 0});
         },
         true},
        {"a zombie near the chicken", [this] { AddZombie({19, 1.8f, 0}); }, true},
        {"a zombie just far enough", [this] { AddZombie({19.95f, 1.8f, 0}); }, false},
    };
    for (const Case& c : cases) {
        // A row changes only a few values and leaves them set, so each one has to start from calm
        // again.
        Calm();
        c.set();
        EXPECT_EQ(BadMoment(), c.bad) << c.moment;
    }
}

TEST_F(Tips, AnEarlyCatchGetsAWordThenSheIsUpAndTheArrowShowsTheQuests) {
    Passive::windowState = Passive::GOTYOU;
    Run(0.1f);
    EXPECT_EQ(currentTip, TIP_DEATH);
    // Two seconds in all since the catch; the word comes within the next 0.2.
    Run(1.9f);
    EXPECT_EQ(objectiveText, "") << "the caught window stands for two seconds first";
    Run(0.2f);
    EXPECT_EQ(objectiveText,
              "No worries, death happens to the best of us.. Try improving your defences before pressing Play.");
    EXPECT_EQ(Passive::windowState, Passive::GOTYOU);
    // The window is still the current one but has begun to fade, and the revive follows when that
    // is done.
    EXPECT_LT(Passive::gotYouAlpha, 1);
    Run(1);
    EXPECT_EQ(Passive::windowState, NONE) << "revived";
    EXPECT_TRUE(GUIArrow);
    EXPECT_EQ(GUIArrowTarget, (Vec2{550, 515}));
    EXPECT_EQ(GUIArrowAngle, 120);
    EXPECT_EQ(constrain, WIDTH);
    EXPECT_FLOAT_EQ(constrainP, 0.5f);
    Run(7.1f);
    EXPECT_EQ(currentTip, NONE);
    EXPECT_EQ(objectiveText, "");
    EXPECT_FALSE(GUIArrow);

    // With a quest to claim, the arrow goes to the quest button instead.
    Passive::questComplete = true;
    Passive::windowState = Passive::GOTYOU;
    // The four runs above up to the revive, added up: 0.1 + 1.9 + 0.2 + 1. This is the second
    // catch, the last one that gets the word.
    Run(3.2f);
    EXPECT_EQ(GUIArrowTarget, (Vec2{170, 530}));
    EXPECT_FLOAT_EQ(constrainP, 0);
    // A window that opens ends it early.
    Passive::windowState = Passive::SHOP;
    Run(0.1f);
    EXPECT_EQ(currentTip, NONE);
}

TEST_F(Tips, OnlyTheFirstTwoCatchesAndOnlyEarlyOnGetTheWord) {
    // The first half has an early difficulty but two words already given, the second half no word
    // given but difficulty 6. Either one alone is enough to keep the tip away.
    deathTipShown = 2;
    Passive::windowState = Passive::GOTYOU;
    Run(4);
    EXPECT_EQ(currentTip, NONE);
    EXPECT_EQ(Passive::windowState, Passive::GOTYOU) << "left for the player";

    deathTipShown = 0;
    Passive::difficulty = 6;
    Run(4);
    EXPECT_EQ(currentTip, NONE);
}

TEST_F(Tips, AnIdleMinterIsPointedOutAndMintingAgainIsPraised) {
    Minter& minter = PlaceMinter();
    Run(0.1f);
    EXPECT_EQ(currentTip, TIP_MINTER);
    // 29.9 seconds in all, just short of the half minute; the next run crosses it.
    Run(29.8f);
    EXPECT_EQ(objectiveText, "");
    Run(0.3f);
    EXPECT_EQ(objectiveText, MINTREMINDER);
    Run(10.1f);
    EXPECT_EQ(objectiveText, "") << "the reminder goes after ten seconds";
    EXPECT_EQ(currentTip, TIP_MINTER) << "but the tip waits for the minter";

    // Index 0 stands for a mint cycle that has been set, so the minter is no longer idle.
    minter.mintIndex = 0;
    Run(0.1f);
    EXPECT_EQ(objectiveText, MINTPRAISE);
    Run(8);
    EXPECT_EQ(objectiveText, "");
    EXPECT_EQ(currentTip, NONE);
    // The praise puts off the look at the eggs, so that one tip does not follow straight on
    // another.
    EXPECT_NEAR(bonusCheckTime, Time::Now() + 100, 0.2f);
}

TEST_F(Tips, TheMinterTipGivesWayToOtherTextsAndBusyMoments) {
    Minter& minter = PlaceMinter();
    Run(0.1f);
    ASSERT_EQ(currentTip, TIP_MINTER);
    // A text that the tip did not write means something else is using the panel. The tip ends and
    // must leave that text alone.
    objectiveText = "Tap the Minter.";  // a step of the tutorial
    Run(0.1f);
    EXPECT_EQ(currentTip, NONE);
    EXPECT_EQ(objectiveText, "Tap the Minter.");

    objectiveText.clear();
    Run(10.1f);
    ASSERT_EQ(currentTip, TIP_MINTER) << "looked again ten seconds after it ended";
    ZombieSpawner::difficultyCycle = 2;
    // Long enough for the reminder to be due, so the busy moment alone is holding it back.
    Run(30.1f);
    EXPECT_EQ(objectiveText, "") << "not while the wave peaks";
    ZombieSpawner::difficultyCycle = 0;
    // A tip that was held back tries again later, within seven seconds here, and not in the first
    // calm frame.
    Run(7.1f);
    EXPECT_EQ(objectiveText, MINTREMINDER);

    objectiveText = "Something else.";
    Run(0.1f);
    EXPECT_EQ(currentTip, NONE);
    minter.mintIndex = 0;
}

TEST_F(Tips, APileOfEggsIsPointedOutAfterHalfAMinute) {
    AddEggs(2);
    // A minute covers several looks at the eggs, which come about ten seconds apart.
    Run(60);
    EXPECT_EQ(currentTip, NONE) << "two are not a pile";
    EXPECT_EQ(bonusCheckTime, NONE);

    AddEggs(1);
    Run(10.1f);
    // The third egg only starts the wait. The tip itself begins thirty seconds later.
    EXPECT_NE(bonusCheckTime, NONE);
    EXPECT_EQ(currentTip, NONE);
    Run(30);
    ASSERT_EQ(currentTip, TIP_BONUS);
    Run(0.1f);
    EXPECT_EQ(objectiveText, EGGREMINDER);
    EXPECT_TRUE(GUIArrow);
    EXPECT_EQ(GUIArrowTarget, (Vec2{356, 90}));
    EXPECT_EQ(GUIArrowAngle, 240);
    EXPECT_EQ(constrain, WIDTH) << "the egg is laid out centred";
    EXPECT_FLOAT_EQ(constrainP, 0.5f);

    Passive::windowState = Passive::REWARDS;
    // Opening the eggs is what the tip asked for, so this window clears the text and arrow but
    // does not end the tip. The advice comes once the window is closed again.
    Run(0.1f);
    EXPECT_EQ(objectiveText, "");
    EXPECT_FALSE(GUIArrow);
    Run(5);
    Passive::windowState = NONE;
    // The advice follows half a second after the window closes: not yet at 0.4, there at 0.6.
    Run(0.4f);
    EXPECT_EQ(objectiveText, "");
    Run(0.2f);
    EXPECT_EQ(objectiveText, EGGADVICE);
    Run(7.1f);
    EXPECT_EQ(objectiveText, "");
    EXPECT_EQ(currentTip, NONE);
}

TEST_F(Tips, TheEggTipWaitsOutBusyMomentsAndEndsAtAnyOtherWindow) {
    AddEggs(3);
    Run(0.1f);
    ZombieSpawner::difficultyCycle = 1;
    // The thirty seconds are over, but the rising cycle makes it a bad moment, so the tip is moved
    // to a later time and not dropped.
    Run(30.1f);
    EXPECT_EQ(currentTip, NONE);
    EXPECT_GT(bonusCheckTime, Time::Now()) << "put off";
    ZombieSpawner::difficultyCycle = 0;
    Run(10.1f);
    ASSERT_EQ(currentTip, TIP_BONUS);
    Run(0.1f);
    ASSERT_TRUE(GUIArrow);

    // Any window but the one for the eggs means the player is busy elsewhere, so there is no
    // advice afterwards.
    Passive::windowState = Passive::SHOP;
    Run(0.1f);
    EXPECT_EQ(currentTip, NONE);
    EXPECT_EQ(objectiveText, "");
    EXPECT_FALSE(GUIArrow);
}

TEST_F(Tips, NoEggTipForAHundredSecondsAfterTheMinterPraise) {
    Minter& minter = PlaceMinter();
    Run(30.2f);
    ASSERT_EQ(objectiveText, MINTREMINDER);
    minter.mintIndex = 0;
    Run(8.1f);
    ASSERT_EQ(currentTip, NONE);
    // More than enough for a pile, so from here only the pause after the praise holds the tip
    // back.
    AddEggs(5);
    Run(99);
    EXPECT_EQ(currentTip, NONE);
    // 111 seconds after the praise. The usual half minute for a new pile is not added to the
    // hundred, or the tip would not be here yet.
    Run(12);
    EXPECT_EQ(currentTip, TIP_BONUS);
}

TEST_F(Tips, TheDifficultyTipSendsAPausedPlayerToPlayFirst) {
    Passive::paused = true;
    StartTip(TIP_DIFFICULTY);
    Run(0.1f);
    EXPECT_EQ(objectiveText, "Play unpaused to increase your difficulty!");
    EXPECT_EQ(GUIArrowTarget, (Vec2{512, 70}));
    EXPECT_EQ(GUIArrowAngle, 270);
    // This part has no time limit; only unpausing moves it on.
    Run(20);
    EXPECT_EQ(currentTip, TIP_DIFFICULTY) << "it waits for play";

    Passive::paused = false;
    Run(0.1f);
    EXPECT_EQ(objectiveText, "As you advance you'll unlock new abilities!");
    EXPECT_EQ(GUIArrowTarget, (Vec2{630, 60}));
    EXPECT_EQ(GUIArrowAngle, 310);
    // The second part, unlike the first, ends by itself after five seconds.
    Run(5.1f);
    EXPECT_EQ(currentTip, NONE);
    EXPECT_EQ(objectiveText, "");
    EXPECT_FALSE(GUIArrow);
}

TEST_F(Tips, TheDifficultyTipWhilePlayingSkipsToTheMeterAndAWindowEndsIt) {
    constrain = NONE;  // as the egg tip left it
    StartTip(TIP_DIFFICULTY);
    // The game is not paused, so the first frames already show the second text.
    Run(0.05f);
    EXPECT_EQ(objectiveText, "As you advance you'll unlock new abilities!");
    EXPECT_EQ(constrain, WIDTH) << "the meter is laid out centred";
    EXPECT_FLOAT_EQ(constrainP, 0.5f);

    // Opened well within the five seconds, so it is the window that ends the tip and not the time.
    Passive::windowState = Passive::DIFFICULTY;
    Run(0.05f);
    EXPECT_EQ(currentTip, NONE);
    EXPECT_EQ(objectiveText, "");
}

}  // namespace
