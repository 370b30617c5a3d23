/*
 * Runs the home scene from its first frame through the logo, the title screen, the account forms
 * and the loading window, against a scripted server and a headless desktop. Boot sets up prices,
 * assets and globals; StartScene builds the scene, and RunUntil and Tap drive it by clock and by
 * touch. Results are read from loadState, the texts and pictures of the last frame, the stored
 * preferences and the requests sent. A reply takes effect in stages: the answer is scripted, the
 * game sends its request, the server is polled, and a further frame acts on the result.
 * LoadingWindow and AccountForms build on Boot but mostly draw one window alone, without the rest
 * of the scene.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content/Assets.h"
#include "content/Scenes.h"
#include "engine/Devices.h"
#include "engine/GuiHarness.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "game/core/Banners.h"
#include "game/core/Buyables.h"
#include "game/core/Clock.h"
#include "game/core/WindowState.h"
#include "game/defences/Placement.h"
#include "game/economy/Presents.h"
#include "game/persistence/CatchUp.h"
#include "game/persistence/GamePrices.h"
#include "game/persistence/LocalStore.h"
#include "game/persistence/OwnBase.h"
#include "game/server/Account.h"
#include "game/server/ServerFixture.h"
#include "game/tutorial/Boot.h"
#include "game/tutorial/Objectives.h"
#include "platform/SdlDesktop.h"
#include "rules/Ids.h"

namespace {

using namespace SaveLoad;
using ::testing::Contains;
using ::testing::Not;
using ::testing::StartsWith;

// __FILE__ is the path as the compiler was given it, so a relative one is resolved against the
// working directory. Three folders up from this one is the root that holds the data folder.
const std::filesystem::path SOURCE = std::filesystem::path(__FILE__).parent_path() / "../../..";

/// The home scene with its boot, on a device that the test fills in, talking to a server of the test's making.
class Boot : public ServerFixture {
  protected:
    // The members are built before this body runs, so the address of desktop is already good here.
    // The rest are globals that an earlier test may have changed.
    Boot() {
        std::string error;
        EXPECT_TRUE(ApplyPriceFile(SOURCE / "data/prices.toml", &error)) << error;
        Content::Load(Content::FindAssetFolder(SOURCE));
        Devices::desktop = &desktop;
        ID.clear();
        accountLoader = false;
        Config::developerBuild = Config::debugBuild = false;
        Passive::error.clear();
        debugName = DEBUGNAMEUNSET;
        Passive::debugVal = "0";
    }
    // The build flags are globals too, so a test that turns one on must not leave it on for the
    // next.
    ~Boot() override { Config::developerBuild = Config::debugBuild = false; }

    void StartScene() {
        Content::BuildHomeScene();
        Step();
    }

    /// Frames until the clock reaches that time.
    void RunUntil(float seconds) {
        while (Time::Now() < seconds - 1e-4f) Step();
    }

    /// A tap on a point of the canvas, as the frames take it: down in one, up in the next.
    void Tap(Vec2 canvas) {
        // A rectangle of no size goes through the same placing as the windows, which turns the
        // canvas point into the screen point under it on whatever screen is set.
        const Rect at = Passive::Place({canvas.x, canvas.y, 0, 0});
        GuiHarness::Down({at.x, at.y});
        Step();
        GuiHarness::Up({at.x, at.y});
        Step();
    }

    static std::vector<std::string> Texts() { return GuiHarness::Texts(); }

    // Looks for an exact style among the pictures of the last frame; a text with the same words
    // does not count.
    static bool Drawn(std::string_view style) {
        for (const GuiDrawCommand& command : Gui::DrawList()) {
            if (command.kind == GuiDrawCommand::Kind::Picture && command.style == style) return true;
        }
        return false;
    }

    // Lists every request since the fixture was made, oldest first. It is not emptied between the
    // cases of one test, so those look at the last entry or compare counts.
    std::vector<std::string> Endpoints() const {
        std::vector<std::string> sent;
        for (const HttpRequest& request : http.Sent()) sent.push_back(EndpointOf(request));
        return sent;
    }

    // Stands in for the real desktop, and remembers the links opened and whether the game asked to
    // quit.
    HeadlessDesktop desktop;
};

TEST_F(Boot, TheLogoSequenceKeepsItsTimetable) {
    StartScene();
    EXPECT_EQ(loadState, INTRO);
    RunUntil(0.4f);
    EXPECT_TRUE(Gui::DrawList().empty()) << "the first half second is blank";

    struct Moment {
        float at;
        float logo, presents, title;
        bool buttons;
    };
    // The nominal times: the logo in by 1.5 s and out by 5.5 s, "presents.." to 9.4 s, the title by 9.8 s, the
    // buttons at 10.3 s. A step lands on the first frame after its time, so each is met within a frame.
    for (const Moment& m :
         {Moment{1.0f, 0.5f, 0, 0, false}, Moment{1.55f, 1, 0, 0, false}, Moment{5.0f, 0.5f, 0, 0, false},
          Moment{5.6f, 0, 0.2f, 0, false}, Moment{7.0f, 0, 1, 0, false}, Moment{9.45f, 0, 0, 0, false},
          Moment{9.85f, 0, 0, 1, false}, Moment{10.4f, 0, 0, 1, true}}) {
        // The moments must rise, since RunUntil never turns the clock back: a time already past
        // returns at once and would check the wrong frame.
        RunUntil(m.at);
        // The logo takes a second to fade, so it is half way at 1.0 s and again at 5.0 s. The
        // margin of 0.1 takes up the frame by which a step can be late.
        EXPECT_NEAR(dralLogoAlpha, m.logo, 0.1f) << m.at;
        EXPECT_NEAR(presentsAlpha, m.presents, 0.1f) << m.at;
        EXPECT_NEAR(gameLogoAlpha, m.title, 0.1f) << m.at;
        EXPECT_EQ(zombieButtons, m.buttons) << m.at;
    }
    EXPECT_EQ(loadState, INTRO);
    EXPECT_THAT(Texts(), Contains("New Game"));
    EXPECT_THAT(Texts(), Contains("Log In"));
    EXPECT_TRUE(Endpoints().empty()) << "a new device asks the server nothing until the player chooses";

    // The mascot has landed where the logo stands, and faded; the buttons rise into place and then wobble.
    EXPECT_EQ(dralLoc, DRALEND);
    EXPECT_EQ(dralAlpha, 0);
    // Late enough for the buttons to have finished rising, so that only the wobble is left in the
    // offsets.
    RunUntil(18);
    for (const Vec2& offset : {lOffset, rOffset}) {
        EXPECT_LE(std::abs(offset.x), 11) << "the wobble stays close";
        EXPECT_LE(std::abs(offset.y), 21);
    }
}

TEST_F(Boot, AnErrorShowsBeforeAnythingElse) {
    StartScene();
    // Set right after the first frame, well before the title would be due, and the very next frame
    // already shows the message.
    Passive::SetError(Passive::ERROR_ID);
    Step();
    EXPECT_THAT(Texts(), Contains("No game ID"));
    EXPECT_FALSE(Drawn("GameLogo"));
}

TEST_F(Boot, AfterTheLogoTheDeviceChoosesTheRoad) {
    struct Case {
        bool developer;
        std::string stored;
        int state;
        bool loads;
    };
    // A developer build stops at the chooser even with an account stored, a plain build with an
    // account loads it, and a device without one stays on the intro.
    for (const Case& c :
         {Case{true, ACCOUNT, CHOOSING, false}, Case{false, ACCOUNT, LOADING, true}, Case{false, "", INTRO, false}}) {
        SCOPED_TRACE(c.state);
        Scene::Clear();
        // The clock goes back with the scene. Otherwise the second case would start past 5.6 s,
        // and RunUntil would return without running a frame.
        SetClock(0);
        Config::developerBuild = c.developer;
        preferences.Set(LOCALID, c.stored);
        // The list of requests keeps those of earlier cases, so the check below is on the growth.
        const size_t sentBefore = http.Sent().size();
        StartScene();
        EXPECT_EQ(ID, c.stored) << "the account is read from the device";
        // The choice falls as the logo goes out at 5.5 s, so the state is checked just before and
        // just after.
        RunUntil(5.4f);
        EXPECT_EQ(loadState, INTRO);
        RunUntil(5.6f);
        EXPECT_EQ(loadState, c.state);
        ASSERT_EQ(http.Sent().size(), sentBefore + (c.loads ? 1 : 0));
        if (c.loads) {
            EXPECT_EQ(Endpoints().back(), "load.php");
        }
        http.Poll(0);
    }
}

TEST_F(Boot, ALoadThatTimesOutEndsInTheFailedWindow) {
    preferences.Set(LOCALID, ACCOUNT);
    http.SetAnswer([](const HttpRequest&) { return HttpReply{HttpReply::Outcome::TimedOut, ""}; });
    StartScene();
    RunUntil(5.6f);
    ASSERT_EQ(loadState, LOADING);
    // Sending and answering are separate: the request is still open while the state is LOADING,
    // the poll hands over the time-out, and the frame after it acts on it.
    http.Poll(0);
    Step();
    EXPECT_EQ(loadState, NOTLOADED);
    EXPECT_THAT(Texts(), Contains("Failed to load.."));
    // Keeping the account means that the next start tries the load again instead of offering a new
    // game.
    EXPECT_EQ(preferences.Get(LOCALID), ACCOUNT) << "only an account that the server does not know is forgotten";
}

TEST_F(Boot, ALoadThatStoppedForItsWindowGoesOnFromIt) {
    StartScene();
    const Rect skip{515, 310, 140, 80}, ok{730, 480, 140, 80};
    struct Case {
        int state;
        Rect button;
        std::string save;
        int after;
    };
    // A base that has never been saved starts the intro; any other is rebuilt (this one is damaged, which the
    // rebuild reports with the warning).
    for (const Case& c : {Case{UPDATEAVAILABLE, skip, "", LOADED}, Case{NOTICE, ok, "", LOADED},
                          Case{UPDATEAVAILABLE, skip, "damaged", LOADING}, Case{NOTICE, ok, "damaged", LOADING}}) {
        SCOPED_TRACE(c.state);
        // These are globals that the case before has moved, the objective by starting the intro
        // and the window by the warning.
        Objectives::objective = NONE;
        Passive::windowState = NONE;
        // Puts the game where a load stops: the save is already in data, and the state names the
        // window that waits for the player.
        data = c.save;
        loadState = c.state;
        Tap(c.button.Center());
        EXPECT_EQ(loadState, c.after);
        // Only the empty save starts the intro, at objective -9; the damaged one leaves the
        // objective alone and raises the warning.
        EXPECT_EQ(Objectives::objective, c.save.empty() ? -9 : NONE) << "the intro starts";
        EXPECT_EQ(Passive::windowState, c.save.empty() ? NONE : Passive::DEBUGWARNING);
        if (c.save.empty()) continue;
        // The stopped load says so in the loading window's place, rather than waiting there for ever.
        Step();
        EXPECT_THAT(Texts(), Contains("WARNING!!"));
        EXPECT_THAT(Texts(), Contains("contact"));
        // MatchesRegex has to match a whole text, so this rules out the loading title with its
        // dots but not a longer text that merely begins with the word.
        EXPECT_THAT(Texts(), Not(Contains(testing::MatchesRegex("Loading\\.+"))));
    }

    // A notice that came with an optional update is all that shows, and its button goes on without the update.
    noticeText = "Maintenance tonight";
    loadState = NOTICE;
    data = "";
    Step();
    EXPECT_THAT(Texts(), Contains("Maintenance tonight"));
    EXPECT_THAT(Texts(), Not(Contains("Optional Update!")));
    Tap(ok.Center());
    EXPECT_EQ(loadState, LOADED);
    EXPECT_TRUE(desktop.opened.empty());
}

TEST_F(Boot, AnUpdateGoesToTheStoreAndCloses) {
    Config::LINK_STOREPAGE = "https://store.example/lastroost";
    StartScene();
    loadState = UPDATENEEDED;
    Tap({505, 330});
    // Comparing the whole list also proves that the tap opened the page just once, though it spans
    // two frames.
    EXPECT_EQ(desktop.opened, std::vector<std::string>{Config::LINK_STOREPAGE});
    EXPECT_TRUE(desktop.IsQuitting());
    EXPECT_EQ(loadState, UPDATENEEDED) << "there is no other way out";
}

TEST_F(Boot, AFailedNewGameSaysSoInsteadOfLeavingAnEmptyBase) {
    struct Case {
        const char* why;
        HttpReply reply;
    };
    // Two answers arrive and two do not. The garbled one begins like a success, so that prefix
    // alone must not count as a new account.
    for (const Case& c : {Case{"refused", {HttpReply::Outcome::Answered, "ERROR:busy"}},
                          Case{"garbled", {HttpReply::Outcome::Answered, "SUCCESS:garbage"}},
                          Case{"timed out", {HttpReply::Outcome::TimedOut, ""}},
                          Case{"unreachable", {HttpReply::Outcome::Failed, ""}}}) {
        SCOPED_TRACE(c.why);
        Scene::Clear();
        SetClock(0);
        StartScene();
        RunUntil(16);  // the buttons have risen into place
        // The answer has to be in place before the tap that sends the request.
        http.SetAnswer([&c](const HttpRequest&) { return c.reply; });
        Tap({325, 540});
        ASSERT_FALSE(Endpoints().empty());
        EXPECT_EQ(Endpoints().back(), "newgame.php");
        http.Poll(0);
        Step();
        EXPECT_EQ(loadState, NOTLOADED);
        // No account may be left behind, in any of the four ways to fail.
        EXPECT_EQ(ID, "");
        EXPECT_THAT(Texts(), Contains("Failed to load.."));
        Tap({490, 360});
        EXPECT_TRUE(desktop.IsQuitting()) << "Try Again closes the game, which boots afresh";
        // Assigning over the member clears the quit flag for the next case and keeps its address,
        // which Devices::desktop still points to.
        desktop = HeadlessDesktop{};
    }
}

TEST_F(Boot, ALogInOnTheTitleScreenTakesTheAccountAndLoadsIt) {
    StartScene();
    RunUntil(16);
    Tap({705, 540});
    ASSERT_TRUE(accountLoader);
    EXPECT_THAT(Texts(), Contains("Load Account"));
    EXPECT_THAT(Texts(), Not(Contains("New Game"))) << "the forms stand in for the title buttons";

    // The fields are filled directly, as if typed, since the forms read these same globals.
    recoverEmail = "farmer@example.com";
    recoverPass = "roosting1";
    AnswerWith(Success("otheraccnt", AESBASIC));
    Tap({690, 440});
    // The request does not go out with the tap but loginDelay seconds later, so the run goes a
    // little beyond that.
    RunFor(loginDelay + 0.1f);
    ASSERT_FALSE(Endpoints().empty());
    EXPECT_EQ(Endpoints().back(), "recoverid.php");
    // Brings back the answer and lets the game act on it: the forms close, the account is taken,
    // and a load for it is sent straight away.
    Exchange();
    EXPECT_FALSE(accountLoader);
    EXPECT_EQ(ID, "otheraccnt");
    // Storing the account as well is what lets the next start load it without another log-in.
    EXPECT_EQ(preferences.Get(LOCALID), "otheraccnt");
    EXPECT_EQ(Endpoints().back(), "load.php");
    EXPECT_EQ(loadState, LOADING);
    // The number of dots changes with time, so only the start of the title is fixed.
    EXPECT_THAT(Texts(), Contains(StartsWith("Loading.")));
}

TEST_F(Boot, TheChooserLoadsOnlyTheAccountOnTheDevice) {
    Config::developerBuild = true;
    StartScene();
    // Goes to the chooser directly instead of sitting through the logo.
    loadState = CHOOSING;
    Step();
    EXPECT_THAT(Texts(), Not(Contains("Account Maker")));
    EXPECT_TRUE(Drawn("ButtonGreen")) << "Load is green while the developer's value is set";

    const Vec2 load{570, 300};
    // With neither an account nor a name, the button only reports the error.
    Tap(load);
    EXPECT_EQ(Passive::error, "No game ID");
    EXPECT_EQ(loadState, CHOOSING);

    // A name is remembered on the device, yet it sends nothing.
    debugName = "someone";
    Tap(load);
    EXPECT_EQ(preferences.Get(DEBUGNAME), "someone");
    EXPECT_TRUE(Endpoints().empty()) << "no account is loaded by name";

    ID = ACCOUNT;
    // The name has to go back to its unset value, or the tap would take the road of the check
    // above.
    debugName = DEBUGNAMEUNSET;
    Config::debugBuild = true;
    Passive::debugVal = "";
    Step();
    EXPECT_THAT(Texts(), Contains("Account Maker"));
    EXPECT_TRUE(Drawn("ButtonRed"));
    Tap(load);
    EXPECT_EQ(loadState, LOADING);
    // The whole list is compared, so the two earlier taps on the same button are shown to have
    // sent nothing.
    EXPECT_EQ(Endpoints(), std::vector<std::string>{"load.php"});
}

class LoadingWindow : public Boot {
  protected:
    LoadingWindow() {
        // Starting the scene runs a frame of the boot, so the values below go in after it, where
        // that frame cannot disturb them.
        StartScene();
        loadState = LOADING;
        fastForwarding = true;
        loggedOnTime = 0;
        Passive::offlineBattleTime = Passive::offlineZombiesKilled = Passive::offlineBonuses = 0;
        Passive::offlineDefeat = false;
    }
    // A run marked as still going would carry over into the next test.
    ~LoadingWindow() override { fastForwarding = false; }

    /// One pass of the window alone, so that nothing of the base is in it.
    static void Draw() {
        GuiHarness::Frame(DrawLoadingWindow);
        // Set again after the pass, so that the next one begins with a run going, whatever this
        // one left.
        fastForwarding = true;
    }

    // Counts by the start of the style, so eggs of every colour are included.
    static int Eggs() {
        int eggs = 0;
        for (const GuiDrawCommand& command : Gui::DrawList()) {
            if (command.kind == GuiDrawCommand::Kind::Picture && command.style.starts_with("Egg")) ++eggs;
        }
        return eggs;
    }
};

TEST_F(LoadingWindow, TheSummaryTellsTheTimeAwayWithItsUnit) {
    struct Case {
        int seconds;
        const char* line;
    };
    // Hours are not padded as minutes and seconds are: 3725 is 3600 + 2 * 60 + 5, shown as
    // 1:02:05.
    for (const Case& c : {Case{45, "00:45secs"}, Case{303, "05:03mins"}, Case{3725, "1:02:05hours"}}) {
        Passive::offlineBattleTime = c.seconds;
        Draw();
        EXPECT_THAT(Texts(), Contains(c.line));
    }
    // While the run is going, the seconds played through so far, and the counts so far.
    Passive::offlineBattleTime = 0;
    // With offlineBattleTime at 0 the time comes from here, and its fraction is dropped: 125.7
    // gives 02:05, where rounding would give 02:06.
    fakeTime = 125.7f;
    ffZombiesKilled = 12;
    ffBonuses = 0;
    Draw();
    EXPECT_THAT(Texts(), Contains("02:05mins"));
    EXPECT_THAT(Texts(), Contains("Zombies Killed = 12"));
    EXPECT_THAT(Texts(), Contains("Eggs Laid: 0"));
    EXPECT_THAT(Texts(), Contains(StartsWith("Loading Battle.")));
    EXPECT_EQ(Eggs(), 0);
}

TEST_F(LoadingWindow, EggsShrinkIntoThreeRowsAtMost) {
    Passive::rewards.assign(100, Passive::Present{.colour = "Egg3"});
    ffBonuses = 100;
    Draw();
    // A hundred eggs are asked for, but three rows of 25 are as many as are drawn.
    EXPECT_EQ(Eggs(), 75);
    const GuiDrawCommand* egg = nullptr;
    for (const GuiDrawCommand& command : Gui::DrawList()) {
        if (command.style == "Egg3") egg = &command;
    }
    ASSERT_NE(egg, nullptr);
    // The factor is 1 - 25 / 48.6, about 0.486, so an egg 30 wide shrinks to about 14.6.
    EXPECT_NEAR(egg->rect.width, 30 * (1 - 25 / 48.6f), 0.5f) << "about half size";

    // The rewards list still holds a hundred, so the number drawn follows ffBonuses and not the
    // length of the list.
    ffBonuses = 3;
    Draw();
    EXPECT_EQ(Eggs(), 3);
}

TEST_F(LoadingWindow, ADefeatWhileAwayCanBeSkipped) {
    Draw();
    EXPECT_THAT(Texts(), Not(Contains("Got You!")));
    Passive::offlineDefeat = true;
    Passive::offlineBattleTime = 40;
    Draw();
    EXPECT_THAT(Texts(), Contains(StartsWith("Processing replay.")));
    EXPECT_THAT(Texts(), Contains("Got You!"));
    const Rect skip = Passive::Place({620, 175, 64, 64});
    // Press and release fall in separate passes of the window. Boot's Tap would not do, because it
    // steps the whole scene.
    GuiHarness::Down(skip.Center());
    Draw();
    GuiHarness::Up(skip.Center());
    Draw();
    EXPECT_TRUE(killReplay);
    // The flag is a global, so it is put back before the rest of the test and for the tests after
    // it.
    killReplay = false;

    // Waiting for the server there is no run yet: a short window with the plain title.
    fastForwarding = false;
    Passive::offlineDefeat = false;
    dots.clear();
    changeTimer = 0;
    std::vector<std::string> titles;
    // Starting from no dots and a timer of 0, the first pass changes at once to two dots. At 11.0
    // the second and a half is not up, at 11.6 it is, and by 13.2 the three dots have gone back to
    // one.
    for (const float t : {10.0f, 11.0f, 11.6f, 13.2f}) {
        SetClock(t);
        // Draws the pass itself, because Draw would switch fastForwarding on again.
        GuiHarness::Frame(DrawLoadingWindow);
        // The title is the first text that the window draws.
        titles.push_back(Texts().front());
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"Loading..", "Loading..", "Loading...", "Loading."}))
        << "the dots change every second and a half";
    EXPECT_THAT(Texts(), Not(Contains("Eggs Laid: 0")));
}

class AccountForms : public Boot {
  protected:
    AccountForms() {
        recoverEmail.clear();
        recoverPass.clear();
        loginDelay = 2;
        forgotPass = emailSent = false;
        helperTip.clear();
        Passive::error.clear();
    }

    /// A pass of the forms, with a tap on that point of the canvas if one is given.
    static void Pass(std::optional<Vec2> tap = std::nullopt) {
        // With a tap this runs two passes, one pressed and one released; without one it is a
        // single pass. Either way the texts seen afterwards are those of the last pass.
        if (tap) {
            const Rect at = Passive::Place({tap->x, tap->y, 0, 0});
            GuiHarness::Down({at.x, at.y});
            GuiHarness::Frame(AccountLoaderGUI);
            GuiHarness::Up({at.x, at.y});
        }
        GuiHarness::Frame(AccountLoaderGUI);
    }
    static constexpr Vec2 SEND{690, 440};
};

TEST_F(AccountForms, ALogInIsCheckedBeforeItIsSent) {
    struct Case {
        std::string email, pass;
        bool button;
        std::string error;
    };
    // An empty field hides the button, so tapping its place does nothing and gives no error. An
    // address without a dot after the @ and a password of seven characters get the button, but are
    // refused when it is pressed.
    for (const Case& c : {Case{"", "secret123", false, ""}, Case{"me@home.org", "", false, ""},
                          Case{"me@home", "secret123", true, "Invalid email address"},
                          Case{"me@home.org", "1234567", true, "Password too short!"}}) {
        SCOPED_TRACE(c.email + " " + c.pass);
        recoverEmail = c.email;
        recoverPass = c.pass;
        Passive::error.clear();
        Pass();
        // Value turns the matcher into a plain bool, so one line checks both that the button shows
        // and that it does not.
        EXPECT_EQ(c.button, testing::Value(Texts(), Contains("Log-In")));
        Pass(SEND);
        EXPECT_EQ(Passive::error, c.error);
        EXPECT_EQ(WWWPHP::clientTimeOut, NONE) << "nothing is sent";
    }

    // A sound one: the busy marker holds whole seconds, and the request goes after the delay.
    recoverEmail = "me@home.org";
    recoverPass = "12345678";
    SetClock(10.6f);
    Pass(SEND);
    // The clock stands at 10.6, yet the marker is a whole number.
    EXPECT_EQ(WWWPHP::clientTimeOut, 19);
    EXPECT_FALSE(testing::Value(Texts(), Contains("Log-In"))) << "the spinner stands in for the button";
    EXPECT_TRUE(Endpoints().empty());
    // Just over the delay of 2 seconds that the fixture set.
    RunFor(2.1f);
    EXPECT_EQ(Endpoints(), std::vector<std::string>{"recoverid.php"});
}

TEST_F(AccountForms, TheLostPasswordPageAndClosingKeepWhatWasTyped) {
    recoverEmail = "me@home.org";
    recoverPass = "12345678";
    helperTip = "See any hidden spaces?";
    Pass();
    EXPECT_THAT(Texts(), Not(Contains(helperTip)));
    Pass(Vec2{384, 393});
    EXPECT_TRUE(forgotPass);
    EXPECT_EQ(helperTip, "") << "a tip from before the switch is cleared";
    // The switch happens during the pass that takes the tap, so the new page is read from a pass
    // of its own.
    Pass();
    EXPECT_THAT(Texts(), Contains("Lost Password"));
    EXPECT_THAT(Texts(), Contains("Send"));

    recoverEmail.clear();
    Pass();
    // Without an email there is nothing to send to, and the missing button must not be taken for a
    // request under way, which would show the spinner.
    EXPECT_THAT(Texts(), Not(Contains("Send")));
    EXPECT_FALSE(Drawn("GUIspinner"));

    recoverEmail = "me@home.org";
    emailSent = true;
    Pass();
    EXPECT_THAT(Texts(), Contains("We have sent you an email"));
    EXPECT_THAT(Texts(), Not(Contains("Send")));

    // The forms are drawn here without the title screen that opens them, so the flag is raised by
    // hand to see it fall.
    accountLoader = true;
    Pass(Vec2{776, 236});
    EXPECT_FALSE(accountLoader);
    EXPECT_EQ(recoverEmail, "me@home.org");
    EXPECT_EQ(recoverPass, "12345678");
}

}  // namespace
