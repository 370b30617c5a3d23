/*
 * Checks what the battle hall's windows draw and how they answer taps, without a scene or a
 * server. The fixture puts a started hall on a bare object and gives the global game state a known
 * player; a test then changes that state, draws a frame or taps a point, and reads the draw list,
 * the error banner and the requests sent. The draw list holds the last frame only, so a change of
 * state shows up after the next draw. Requests are recorded and stay unanswered until a test sets
 * an answer and polls, which lets the waiting states be looked at. Time moves only when a test
 * sets the clock, so limits can be met to a tenth of a second.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/Devices.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "game/battle/Attack.h"
#include "game/battle/Hall.h"
#include "game/battle/Opponents.h"
#include "game/battle/Skills.h"
#include "game/battle/Titles.h"
#include "game/core/Balances.h"
#include "game/core/Banners.h"
#include "game/core/Difficulty.h"
#include "game/core/Prices.h"
#include "game/core/WindowState.h"
#include "game/economy/BattleRefill.h"
#include "game/persistence/BattleCheck.h"
#include "game/persistence/LoadState.h"
#include "game/server/Account.h"
#include "game/server/Config.h"
#include "game/server/RequestCipher.h"
#include "game/server/Session.h"
#include "game/server/Transport.h"
#include "game/tutorial/Hints.h"
#include "game/ui/UiFixture.h"
#include "platform/FilePreferences.h"
#include "platform/HeadlessHttp.h"
#include "rules/Ids.h"

namespace {

using GuiHarness::Texts;

class HallWindows : public UiFixture {
  protected:
    HallWindows() {
        // The device table keeps plain pointers to these two members, so they have to live as long
        // as anything that may send a request or read a preference.
        Devices::http = &http;
        Devices::preferences = &preferences;
        Config::APP_BASE_URL = "http://127.0.0.1:1/";
        // AES takes keys of 16, 24 or 32 bytes and an initialisation vector of 16. These are 32,
        // 16 and 16 characters long, so a replacement has to keep a valid length.
        Config::basicKey = "BasicKey0123456789abcdefghijklmn";
        Config::iv = "0123456789abcdef";
        Config::dynamicKey = "DynamicKey16char";
        SaveLoad::ID = "ab12cd34ef";
        SaveLoad::sessionToken = "tok123456";
        Passive::StartSession();
        WWWPHP::clientTimeOut = NONE;
        SetClock(100);
        hall = &Object::Create("Battle hall").Add<BattleHall>();
        // Started by hand before the state below is set, so that the start cannot come later, in
        // the middle of a test, and overwrite it.
        hall->EnsureStarted();
        Arena::interacting = true;
        hall->window = Arena::MAIN;
        // The same as the clock, so each test begins at the moment of opening, when a tap outside
        // the window is still ignored.
        hall->myOpenWindowTime = 100;
        Arena::myName = "Henrietta";
        Arena::myTitle = 3;
        // Indexed by skill id. Three attack skills are learnt, just enough to be let through to an
        // attack, and so are the two passive ones at the end, which do not count towards that.
        Arena::skillLevels = {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1};
        hall->fadeColour = 1;
        hall->qFlash = 1;
        Objectives::nextButton = NONE;
        // Each raise is free until a test sets its own prices, so mana stands in the way only
        // where a test means it to.
        for (std::vector<int>& costs : Passive::prices.skillCosts) costs.assign(17, 0);
    }

    // DrawWindow is called directly, so the test for an open hall is made here. Once a tap has
    // closed the hall, the next frame comes out empty.
    void Draw() const {
        GuiHarness::Frame([this] {
            if (Arena::interacting) hall->DrawWindow();
        });
    }

    // Press and release get a frame each, because the GUI handles input while it draws and has to
    // see both. The tap takes effect during the second frame, so a test that wants the finished
    // result on screen draws once more.
    void Tap(Vec2 at) const {
        GuiHarness::Down(at);
        Draw();
        GuiHarness::Up(at);
        Draw();
    }

    // Compares whole texts, so part of a line, or a line that the GUI has wrapped, is not found.
    static bool Shows(std::string_view text) { return std::ranges::count(Texts(), std::string(text)) > 0; }

    static int Count(std::string_view style) {
        return static_cast<int>(std::ranges::count(PictureStyles(), std::string(style)));
    }
    /// Pictures of that style over a skill's icon in the strip.
    static int OverIcons(std::string_view style) {
        // The size tells the strip's overlays from other pictures of the same style: only those of
        // exactly 80 by 80 lie over an icon.
        return static_cast<int>(std::ranges::count_if(Pictures(), [&](const GuiDrawCommand& c) {
            return c.style == style && c.rect.width == 80 && c.rect.height == 80;
        }));
    }

    // The first text that matches exactly, or null if there is none. The pointer leads into the
    // current draw list, so it has to be used before the next frame is drawn.
    static const GuiDrawCommand* TextCommand(std::string_view text) {
        for (const GuiDrawCommand& command : Gui::DrawList()) {
            if (command.kind == GuiDrawCommand::Kind::Text && command.text == text) return &command;
        }
        return nullptr;
    }

    // Counts from the start of the test, not since the last call, so an unchanged count is what
    // shows that nothing more was sent.
    int SentTo(std::string_view endpoint) const {
        return static_cast<int>(std::ranges::count_if(
            http.Sent(), [&](const HttpRequest& request) { return request.url.ends_with(endpoint); }));
    }

    // Fills the parallel arrays of the opponents' list, one entry per rank given. They are read by
    // the same index and so must stay equally long. Rank 0 stands for a practice base; the names
    // run from reject1 whatever the rank.
    static void Opponents(const std::vector<int>& ranks) {
        Arena::nameArray.clear();
        Arena::titleArray = ranks;
        Arena::moneyArray.assign(ranks.size(), 1000);
        Arena::manaArray.assign(ranks.size(), 50);
        for (size_t i = 0; i < ranks.size(); ++i) Arena::nameArray.push_back("reject" + std::to_string(i + 1));
        Arena::dataArray.assign(ranks.size(), "base");
    }

    HeadlessHttp http;
    MemoryPreferences preferences;
    // Belongs to the object it was added to, not to the fixture.
    BattleHall* hall = nullptr;
};

TEST_F(HallWindows, TheEmblemMapsTheServersRanksAndSizesItsNumberToThePlate) {
    struct Case {
        int title;
        bool showNum;
        float width;
        std::string_view first, top;  // the bottom and top layers drawn
        std::string_view number;      // "" for none
        std::string_view numberStyle;
    };
    // The server's 255 is drawn as rank 0 and its 116 as rank 16, the same emblem as a plain 16.
    // The number's plate goes by the rank: the first up to 7, the second at 8, the third at 16.
    // The font goes by the width: size 10 at 60, 14 at 112, 16 at 125 and 18 from 151.
    const Case cases[] = {
        {255, true, 112, "Title_Base", "Title_NumberBackground_1", "0", "Font14WhiteC"},
        {116, true, 151, "Title_Base", "Title_NumberBackground_3", "16", "Font18WhiteC"},
        {16, false, 112, "Title_Base", "Title_Boxer", "", ""},
        {7, true, 160, "Title_ArmyGun", "Title_NumberBackground_1", "7", "Font18WhiteC"},
        {8, true, 125, "Title_ArmyGun", "Title_NumberBackground_2", "8", "Font16WhiteC"},
        {1, true, 60, "Title_Base", "Title_NumberBackground_1", "1", "Font10WhiteC"},
    };
    for (const Case& c : cases) {
        GuiHarness::Frame([&] { Arena::DrawChicken({100, 360, c.width, c.width * 1.28f}, 0.04f, c.title, c.showNum); });
        // Pictures are listed in the order drawn, so the first is the bottom layer and the last
        // the top one.
        const std::vector<std::string> layers = PictureStyles();
        ASSERT_FALSE(layers.empty()) << c.title;
        EXPECT_EQ(layers.front(), c.first) << c.title;
        EXPECT_EQ(layers.back(), c.top) << c.title;
        if (c.number.empty()) {
            EXPECT_TRUE(Texts().empty()) << c.title;
        } else {
            const GuiDrawCommand* number = TextCommand(c.number);
            ASSERT_NE(number, nullptr) << c.title;
            EXPECT_EQ(number->style, c.numberStyle) << c.title;
        }
    }
    // Neither ranks nor values that the server's numbering turns into one: 99 is just short of the
    // range in which 116 means 16. Nothing at all is drawn for them.
    for (const int outside : {21, -1, 99}) {
        GuiHarness::Frame([&] { Arena::DrawChicken({0, 0, 112, 143}, 0.04f, outside, true); });
        EXPECT_TRUE(Gui::DrawList().empty()) << outside;
    }
}

TEST_F(HallWindows, OnlyTheOpenHallDrawsAndEachWindowIdDrawsItsOwnWindow) {
    Arena::interacting = false;
    Draw();
    EXPECT_TRUE(Gui::DrawList().empty());
    Arena::interacting = true;
    struct Case {
        int window;
        std::string_view title;
    };
    for (const Case c : {Case{Arena::MAIN, "Battle Arena"}, Case{Arena::AVATAR, "Avatar"},
                         Case{Arena::NEWNAME, "How will you be known?"}, Case{Arena::CHOOSE, "Choose Opponent:"},
                         Case{Arena::REFRESHTITLE, "Refresh Fight:"}, Case{Arena::ATTACKED, "You were attacked.."},
                         Case{Arena::REVENGE, "Revenge!!"}, Case{Arena::INFO, "Ranking Rules:"}}) {
        hall->window = c.window;
        // Kept ahead of the clock because the refresh window belongs to a title fight that is
        // still counting down.
        Arena::titleFightTime = Time::Now() + 100;
        Draw();
        EXPECT_TRUE(Shows(c.title)) << c.window;
    }
    // An id without a window leaves the frame empty instead of falling back to another window.
    hall->window = 3;
    Draw();
    EXPECT_TRUE(Gui::DrawList().empty());
}

TEST_F(HallWindows, TheAttackButtonAsksForSkillsThenANameThenTheList) {
    constexpr Vec2 OPPONENT{400, 430};
    // Two attack skills and the two passive ones are not enough.
    Arena::skillLevels = {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1};
    // Put on the other tab first, so that the move to the skills to learn can be seen.
    hall->currentTab = Arena::MYSKILLS;
    Tap(OPPONENT);
    EXPECT_EQ(hall->currentTab, Arena::LEARNSKILLS);
    EXPECT_FLOAT_EQ(hall->hintAnim, Time::Now() + 2);
    EXPECT_EQ(Passive::error, "Learn at least 3 Skills before Attacking!");
    EXPECT_EQ(hall->window, Arena::MAIN);

    // The third attack skill opens the first gate, which leaves the missing name as the only thing
    // in the way.
    Arena::skillLevels[SKILL_SPEED] = 1;
    Arena::myName.clear();
    Tap(OPPONENT);
    EXPECT_EQ(hall->window, Arena::NEWNAME);
    // Remembers that the name was asked for on the way to the opponents, so that the hall can go
    // on to the list afterwards.
    EXPECT_TRUE(hall->sendToChooseScreen);

    // A list on hand that has not been fought is shown again, from its upper page.
    hall->window = Arena::MAIN;
    Arena::myName = "Henrietta";
    Opponents({0, 0, 0, 0, 0, 3});
    Arena::lowerLevels = true;
    Tap(OPPONENT);
    EXPECT_EQ(hall->window, Arena::CHOOSE);
    EXPECT_FALSE(Arena::lowerLevels);

    // A stale one is asked for afresh, once practice is over, with a spinner in place of the card for seven seconds at
    // most.
    hall->window = Arena::MAIN;
    // Marks the list on hand as used, which is what makes the same tap ask for a new one instead
    // of showing it.
    Arena::attackedOpponent = true;
    Arena::rejectWins = 4;
    Tap(OPPONENT);
    EXPECT_EQ(hall->window, Arena::MAIN);
    EXPECT_FLOAT_EQ(Arena::loadingOpponents, Time::Now());
    EXPECT_FALSE(Shows("?"));
    // Half a second past the limit. It is noticed while drawing, so the frame has to be drawn
    // before the mark is checked.
    SetClock(Time::Now() + 7.5f);
    Draw();
    EXPECT_EQ(Arena::loadingOpponents, NONE);
    EXPECT_TRUE(Shows("?"));
}

TEST_F(HallWindows, AnOutsideTapClosesNothingSoonAfterATouchOrWhileTheTutorialWaits) {
    // Within half a second of the opening, a release outside is ignored and renews nothing.
    SetClock(100.3f);
    Tap({800, 300});
    EXPECT_FLOAT_EQ(hall->myOpenWindowTime, 100);
    // The tutorial's pending "Next" holds the window a moment longer instead.
    SetClock(102);
    Objectives::nextButton = 101;
    Tap({800, 300});
    // The opening time is pushed 0.1 seconds past the clock, so the half second of grace starts
    // again and a tap outside is ignored until 102.6.
    EXPECT_FLOAT_EQ(hall->myOpenWindowTime, 102.1f);
    // The ranking rules count a release just right of their frame as inside.
    Objectives::nextButton = NONE;
    hall->window = Arena::INFO;
    // Past 102.6, so what keeps the hall open now is the wider frame of the rules and not the time
    // of grace.
    SetClock(104);
    // The frame ends at 540, and a release 30 beyond it still counts as inside. Such a tap renews
    // the opening time to the present, 104.
    Tap({540 + 30, 300});
    EXPECT_FLOAT_EQ(hall->myOpenWindowTime, 104);
    // Further out, and later, it closes the hall.
    SetClock(105);
    Tap({800, 300});
    EXPECT_FALSE(Arena::interacting);
}

TEST_F(HallWindows, TheDetailsOfASkillOfferWhatItsLevelAndTheDifficultyAllow) {
    struct Case {
        int skill;
        int level;
        int difficulty;
        int rejectWins;
        std::string_view effect;
        std::string_view offer;  // the line or button below the effect
        // The first level earns no star, so the full ones are the level less one and never below
        // none: level 6 gives 5, level 3 gives 2, and levels 1 and 0 both give 0.
        int fullStars, stars;
    };
    // The limits are tried from both sides: a difficulty of 49 and 50 for the last raise of Horde,
    // 9 and 10 for learning Dogs. The lock before two practice wins holds for skills not yet
    // learnt, so Giant at level 0 is refused and at level 1 can be raised.
    const Case cases[] = {
        // An attack skill at its top level; one short of it still offers its last raise, against the last entry.
        {SKILL_HORDE, 6, 60, 4, "Effect: 50 zombies", "Skill Maxed!", 5, 5},
        {SKILL_HORDE, 5, 49, 4, "Effect: 40 zombies", "Reach Difficulty 50 to Upgrade!", 4, 5},
        {SKILL_HORDE, 5, 50, 4, "Effect: 40 zombies", "Upgrade", 4, 5},
        // A passive skill shows the entry of its level, and one star fewer.
        {SKILL_WALLDAMAGE, 3, 20, 4, "Effect: 14 damage", "Upgrade", 2, 14},
        {SKILL_EXTRASLOT, 5, 60, 4, "Effect: 7 slots", "Skill Maxed!", 4, 4},
        // Not learnt: the first entry and its requirement.
        {SKILL_DOGS, 0, 9, 4, "Effect: 3 dogs", "Reach Difficulty 10 to Unlock!", 0, 5},
        {SKILL_DOGS, 0, 10, 4, "Effect: 3 dogs", "Learn", 0, 5},
        // Before two practice wins only the first skills are open.
        {SKILL_DOGS, 0, 10, 1, "Effect: 3 dogs", "Unlocks Later!", 0, 5},
        {SKILL_GIANT, 0, 10, 1, "Effect: 30s cooldown", "Unlocks Later!", 0, 5},
        {SKILL_GIANT, 1, 10, 1, "Effect: 30s cooldown", "Upgrade", 0, 5},
        {SKILL_SPEED, 0, 10, 0, "Effect: 2.2 secs", "Learn", 0, 5},
    };
    for (const Case& c : cases) {
        // Levels set by earlier cases stay, which does no harm here: the details and stars looked
        // at are those of the selected skill.
        Arena::skillLevels[static_cast<size_t>(c.skill)] = c.level;
        Passive::difficulty = c.difficulty;
        Arena::rejectWins = c.rejectWins;
        hall->currentTab = Arena::MYSKILLS;
        hall->selectedSkill = c.skill;
        Draw();
        EXPECT_TRUE(Shows(c.effect)) << c.skill << " at " << c.level;
        EXPECT_TRUE(Shows(c.offer)) << c.skill << " at " << c.level << ": " << c.offer;
        EXPECT_EQ(Count("StarFull"), c.fullStars) << c.skill << " at " << c.level;
        EXPECT_EQ(Count("StarFull") + Count("StarEmpty"), c.stars) << c.skill << " at " << c.level;
    }
}

TEST_F(HallWindows, LearningIsRefusedWhileAnotherLearnsOrTheManaIsShortAndOtherwiseBought) {
    constexpr Vec2 LEARN{445, 475};
    Passive::difficulty = 10;
    Arena::rejectWins = 4;
    hall->currentTab = Arena::LEARNSKILLS;
    hall->selectedSkill = SKILL_DOGS;
    // Dogs is not learnt yet, so the first entry, 300, is the price that counts. 299 is one short
    // of it.
    Passive::prices.skillCosts[SKILL_DOGS] = {300, 400, 500, 600, 700, 800};
    Passive::mana = 299;
    Tap(LEARN);
    EXPECT_EQ(Passive::error, "Not enough Mana!");
    Arena::upgradingSkill = SKILL_HORDE;
    Arena::readyTime = Time::Now() + 100;
    // Now the mana is enough, so the refusal can only come from the other skill that is still
    // being learnt.
    Passive::mana = 300;
    Tap(LEARN);
    EXPECT_EQ(Passive::error, "Already learning!");
    EXPECT_EQ(SentTo("spendmana.php"), 0);
    Arena::upgradingSkill = NONE;
    // Emptied so that an empty error after the tap means that no refusal was made, not that an old
    // one was missed.
    Passive::error.clear();
    Tap(LEARN);
    EXPECT_EQ(Passive::error, "");
    EXPECT_EQ(SentTo("spendmana.php"), 1);
    // While it is out, a spinner stands in for the button.
    Draw();
    EXPECT_FALSE(Shows("Learn"));
    EXPECT_EQ(Count("GUIspinner"), 1);
}

TEST_F(HallWindows, TheStripDimsWhatCannotBeRaisedFlashesWhatCanAndLeavesTopSkillsAlone) {
    hall->skillsInWindow = {SKILL_ZOMBIES, SKILL_DOGS, SKILL_HORDE};
    Arena::skillLevels[SKILL_HORDE] = 5;  // one short of the top: left alone in the strip
    Arena::rejectWins = 4;
    Passive::difficulty = 9;
    Draw();
    EXPECT_EQ(OverIcons("WindowColourBlack"), 1);  // Dogs wants difficulty 10
    EXPECT_EQ(OverIcons("WindowColourBlue"), 0);
    // The flash lasts until this time. Dogs lacks the difficulty and Horde is one short of its
    // top, which leaves Zombies as the only icon to flash.
    hall->hintAnim = Time::Now() + 2;
    Draw();
    EXPECT_EQ(OverIcons("WindowColourBlue"), 1);  // Zombies can be raised
    // A choice dims all the others.
    hall->selectedSkill = SKILL_ZOMBIES;
    hall->hintAnim = NONE;
    Draw();
    EXPECT_EQ(OverIcons("WindowColourBlack"), 1);
    EXPECT_EQ(Count("SelectedSkill"), 1);
}

TEST_F(HallWindows, TappingTheSkillBeingLearntOpensItsTabUnlessItIsNearlyDone) {
    hall->skillsInWindow = {SKILL_ZOMBIES};
    Arena::upgradingSkill = SKILL_ZOMBIES;
    Arena::upgradeTime = 60;
    // 5 is the limit itself: with exactly 5 seconds left the skill counts as nearly done and the
    // tab stays as it was.
    for (const float left : {30.0f, 5.0f}) {
        // Set again each turn, since what the strip holds depends on the tab and a change of tab
        // may refill it.
        hall->skillsInWindow = {SKILL_ZOMBIES};
        SetClock(Time::Now() + 1);
        // Set after the clock has moved, so that exactly the wanted time is left at the tap.
        Arena::readyTime = Time::Now() + left;
        hall->currentTab = Arena::MYSKILLS;
        hall->selectedSkill = NONE;
        Tap({90 + 45, 240 + 45});
        EXPECT_EQ(hall->selectedSkill, SKILL_ZOMBIES);
        EXPECT_EQ(hall->currentTab, left > 5 ? Arena::UPGRADING : Arena::MYSKILLS) << left;
    }
    // Its details show the learning; closing them goes back to My Skills.
    hall->currentTab = Arena::UPGRADING;
    Arena::readyTime = Time::Now() + 30;
    Draw();
    EXPECT_TRUE(Shows("(learning)"));
    EXPECT_TRUE(Shows("Finish!"));
    Tap({465, 370});
    EXPECT_EQ(hall->selectedSkill, NONE);
    EXPECT_EQ(hall->currentTab, Arena::MYSKILLS);
}

TEST_F(HallWindows, DuringPracticeOnlyTheNextBaseCanBeFoughtAndTheLastCardHidesAPlayer) {
    hall->window = Arena::CHOOSE;
    // Two wins put a tick on reject1 and reject2 and make reject3 the next to fight. reject4 is
    // still closed, and the fifth card shows Player X instead of its name.
    Arena::rejectWins = 2;
    Arena::lowerLevels = false;  // a short list shows its lower page at once
    Opponents({0, 0, 0, 0, 0});
    Draw();
    EXPECT_TRUE(Arena::lowerLevels);
    EXPECT_EQ(Count("LeftArrowButton") + Count("RightArrowButton"), 0);
    EXPECT_EQ(Count("GreenTick"), 2);
    EXPECT_EQ(TextCommand("reject1")->style, "Font24GreyC");
    EXPECT_EQ(TextCommand("reject3")->style, "Font24WhiteC");
    EXPECT_EQ(TextCommand("reject4")->style, "Font24GreyC");
    EXPECT_TRUE(Shows("Player X"));
    EXPECT_EQ(std::ranges::count(Texts(), "1000"), 1);  // only the next one shows what it pays
    for (const int card : {3, 4}) {
        Passive::error.clear();
        // Cards stand 180 apart from 80 on, and 70 more lands inside one: card 3 is tapped at 690
        // and card 4 at 870.
        Tap({80 + 180.0f * static_cast<float>(card) + 70, 300});
        EXPECT_EQ(Passive::error, "Beat previous reject!") << card;
    }
}

TEST_F(HallWindows, WithoutDailyBattlesOnlyPracticeAndTitleFightsCanBeStarted) {
    hall->window = Arena::CHOOSE;
    Arena::rejectWins = 4;
    Arena::lowerLevels = true;
    Passive::battlesLeft = 0;
    // The player's rank is 3. Card 0 is a practice base and card 3, one rank above, is a title
    // fight, and both may start without a daily battle. Ranks 2 and 3 are ordinary fights and are
    // refused.
    Opponents({0, 2, 3, 4});
    for (const int card : {0, 1, 2, 3}) {
        Passive::error.clear();
        hall->opponentAnim = NONE;  // a card that starts to load stops the others taking taps
        Tap({80 + 180.0f * static_cast<float>(card) + 70, 300});
        EXPECT_EQ(Passive::error, card == 1 || card == 2 ? "Daily Battles used, try a reject" : "") << card;
    }
    Draw();
    EXPECT_EQ(TextCommand("x0")->style, "Font20RedBold");
}

TEST_F(HallWindows, TheTitleFightSlotCountsDownRoundingUpAndIsAbsentAtTheTopRank) {
    hall->window = Arena::CHOOSE;
    Arena::rejectWins = 4;
    Arena::lowerLevels = false;
    Opponents({0, 0, 0, 0, 0, 3, 3});
    Arena::canTitleFight = false;
    // Rounded up, half a second overdue is still 0 and shows as 00:00. At 1.5 seconds overdue the
    // result is -1, and only a negative one turns the clock into the offer to refresh.
    Arena::titleFightTime = Time::Now() - 0.5f;
    Draw();
    EXPECT_TRUE(Shows("00:00"));
    EXPECT_FALSE(Shows("Refresh!!"));
    Arena::titleFightTime = Time::Now() - 1.5f;
    Draw();
    EXPECT_TRUE(Shows("Refresh!!"));
    Arena::titleFightTime = Time::Now() + 60;
    // The upper page holds the two opponents of rank 3, so the title fight's slot comes third, at
    // 510. With time still to run, a tap on it leads to the window for refreshing.
    Tap({80 + 180 * 2 + 70, 300});
    EXPECT_EQ(hall->window, Arena::REFRESHTITLE);
    hall->window = Arena::CHOOSE;
    // No rank lies above this one to fight for, so both the slot's card and its clock are gone.
    Arena::myTitle = Rules::MAXTITLE;
    Draw();
    EXPECT_FALSE(Shows("resetting.."));
    EXPECT_EQ(Count("opponentColourRed"), 0);
}

TEST_F(HallWindows, ThePaidNameChangeWantsANameAndFiveHundredGems) {
    hall->window = Arena::AVATAR;
    Arena::newName.clear();
    Draw();
    EXPECT_FALSE(Shows("Change"));
    Arena::newName = "Hen Solo";
    // One gem short of the price, so the refusal must come before anything is sent: nameChecking
    // stays false.
    Passive::gems = 499;
    Tap({495, 500});
    EXPECT_EQ(Passive::error, "Need more Gems!!");
    // The refusal's banner hides the entry, but not the button for what was typed.
    Draw();
    EXPECT_FALSE(Shows("Change Name:"));
    EXPECT_TRUE(Shows("Change"));
    EXPECT_FALSE(Arena::nameChecking);
    // The banner from the refusal would otherwise still be there and fail the check after the
    // second tap.
    Passive::error.clear();
    Passive::gems = 500;
    Tap({495, 500});
    EXPECT_EQ(Passive::error, "");
    EXPECT_TRUE(Arena::nameChecking);
    // While it is with the server, the entry gives way to a note.
    Draw();
    EXPECT_TRUE(Shows("loading.."));
    EXPECT_FALSE(Shows("Change"));
}

TEST_F(HallWindows, TheFirstNameIsFreeAndOffersItsButtonOnlyOnceTyped) {
    hall->window = Arena::NEWNAME;
    Arena::myName.clear();
    Arena::newName.clear();
    // With no gems at all, a name that goes through shows that the first one costs nothing.
    Passive::gems = 0;
    Draw();
    EXPECT_TRUE(Shows("Enter Name:"));
    EXPECT_FALSE(Shows("Submit"));
    Arena::newName = "Henny";
    Tap({400, 390});
    EXPECT_EQ(Passive::error, "");
    EXPECT_TRUE(Arena::nameChecking);
    Draw();
    EXPECT_TRUE(Shows("loading.."));
    EXPECT_FALSE(Shows("Enter Name:"));
}

TEST_F(HallWindows, TheMottoIsSavedWhenTheProfileIsLeftAndNotOnTheWayToTheRules) {
    hall->window = Arena::AVATAR;
    Arena::myMotto = "No worry be happy..";
    // The profile compares the motto with this copy when it is left. The copy is taken before the
    // change, so the two differ and the motto is due to be sent.
    hall->oldMotto = Arena::myMotto;
    Arena::myMotto = "Down with the bankers!";
    Tap({481, 156});  // the rules
    EXPECT_EQ(hall->window, Arena::INFO);
    Tap({486, 146});  // and back
    EXPECT_EQ(hall->window, Arena::AVATAR);
    EXPECT_EQ(SentTo("startroutine.php"), 0);
    Tap({530, 150});
    EXPECT_EQ(hall->window, Arena::MAIN);
    EXPECT_EQ(SentTo("startroutine.php"), 1);
    // The server's word that the motto is in: the ticker says so.
    http.SetAnswer([](const HttpRequest&) {
        // The reply carries the number of the routine it confirms, encrypted with the session's
        // dynamic key. That number tells the game that it was the motto that was saved.
        return HttpReply{HttpReply::Outcome::Answered,
                         "SUCCESS:" + SaveLoad::AESEncryptor(std::to_string(ROUTINE_MOTTO), SaveLoad::AESDYNAMIC)};
    });
    // Hands the answer to the request that has been waiting since the profile was left.
    http.Poll(0);
    EXPECT_EQ(Passive::broadcastMessage, "Changed Motto!");
    // Unchanged, it is not sent again.
    hall->window = Arena::AVATAR;
    // Brought level with the motto, as on a fresh visit to the profile, so leaving finds no
    // difference to send.
    hall->oldMotto = Arena::myMotto;
    WWWPHP::clientTimeOut = NONE;
    Tap({530, 150});
    EXPECT_EQ(SentTo("startroutine.php"), 1);
}

TEST_F(HallWindows, TheAttackedWindowSwapsTheEmblemsWhenTheRankWasTaken) {
    hall->window = Arena::ATTACKED;
    SaveLoad::attackerName = "Bruiser";
    SaveLoad::attackerTitle = 5;
    // The left edge of a number's text, or -1 while that number is not drawn, so a result of 0 or
    // more means that it is shown.
    const auto plateAt = [](std::string_view number) {
        const GuiDrawCommand* text = TextCommand(number);
        return text ? text->rect.x : -1.0f;
    };
    for (const bool taken : {false, true}) {
        Arena::titleChallenged = taken;
        SaveLoad::win = taken;
        // The emblems move from this time on, so the frame drawn now catches the very start of the
        // swap.
        Passive::openWindowTime = Time::Now();
        Draw();
        EXPECT_TRUE(Shows(taken ? "Defeat" : "Victory!"));
        EXPECT_EQ(Shows("Rank Lost!!"), taken);
        // Numbers show once the emblems are where they go, at once without a change of rank.
        EXPECT_EQ(plateAt(taken ? "4" : "3") >= 0, !taken);
        EXPECT_EQ(plateAt("5") >= 0, !taken);
    }
    // The loop ends with the rank taken, so this looks at that swap once it is over. myTitle is 3
    // by now, after the loss, and the own emblem shows 4, the rank it had.
    SetClock(Time::Now() + 2);
    Draw();
    // The own emblem, with the rank it had, stands where the attacker's stood, and the other way round.
    EXPECT_FLOAT_EQ(plateAt("4"), 345);
    EXPECT_FLOAT_EQ(plateAt("5"), 100);
    EXPECT_FLOAT_EQ(TextCommand("Bruiser")->rect.x, 325);
}

TEST_F(HallWindows, ARevengeBaseThatNeverComesIsAskedForTenTimesAtGrowingGaps) {
    hall->window = Arena::REVENGE;
    hall->loadingMap = false;
    // Empty means that the base has not come yet, which is what keeps the hall asking for it.
    Arena::revengeData.clear();
    Tap({395, 420});
    ASSERT_TRUE(hall->loadingMap);
    const float start = hall->animStartTime;
    std::vector<int> asked;
    for (int tick = 1; tick <= 1400; ++tick) {
        // Worked out from the start each time, so that rounding errors do not add up over 1400
        // ticks. They cover 140 seconds, enough for the last request at 132.
        SetClock(start + 0.1f * static_cast<float>(tick));
        const int before = hall->mapCalls;
        Draw();
        // Whole seconds, cut off, so a request noticed a tick late, at 6.1, still counts as 6.
        if (hall->mapCalls > before) asked.push_back(tick / 10);
    }
    // After n requests the next is due (n + 2) * (n + 3) seconds from the start: 2 * 3 = 6 for the
    // first, 3 * 4 = 12 for the second and 11 * 12 = 132 for the tenth.
    EXPECT_EQ(asked, (std::vector<int>{6, 12, 20, 30, 42, 56, 72, 90, 110, 132}));
    // The text wraps; its first words are enough.
    EXPECT_TRUE(std::ranges::any_of(Texts(), [](const std::string& t) { return t.starts_with("Major Error,"); }));
    EXPECT_TRUE(Passive::loading);
}

TEST_F(HallWindows, AKnownRevengeBaseEndsTheCardsSpinAfterTwoSeconds) {
    hall->window = Arena::REVENGE;
    hall->loadingMap = false;
    // With the base already on hand nothing has to be asked for, so mapCalls stays 0 and only the
    // card's spin is waited for.
    Arena::revengeData = "base";
    Tap({395, 420});
    ASSERT_TRUE(hall->loadingMap);
    EXPECT_EQ(hall->mapCalls, 0);
    Draw();
    EXPECT_EQ(Count("OpponentColourRed"), 1);
    SetClock(Time::Now() + 2.1f);
    Draw();
    // The attack on it has begun, from this moment.
    EXPECT_FALSE(hall->loadingMap);
    EXPECT_FLOAT_EQ(Arena::leftMapTime, Time::Now());
}

TEST_F(HallWindows, ARankUpShowsTheNewNumberOnceItsEmblemHasLandedAndEndsAfterTenSeconds) {
    Arena::myTitle = 4;
    Arena::rankUp = true;
    Arena::rankAnimStart = Time::Now();
    // The moment at which the new emblem lands, 3.3 seconds into the animation. Until then its
    // number is held back.
    Arena::rankUpShake = Time::Now() + 3.3f;
    Draw();
    EXPECT_TRUE(Shows("Rank up!!"));
    EXPECT_FALSE(Shows("4"));
    SetClock(Time::Now() + 3.4f);
    Draw();
    EXPECT_TRUE(Shows("4"));
    EXPECT_EQ(Count("RankUpBit0"), 1);
    // 3.4 and 6.7 make 10.1 seconds since the start, just over the ten. The end is noticed while
    // drawing, so rankUp falls with the next frame.
    SetClock(Time::Now() + 6.7f);
    Draw();
    EXPECT_FALSE(Arena::rankUp);
}

}  // namespace
