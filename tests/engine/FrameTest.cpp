/*
 * Pins down the order of a frame's phases, which objects take part in them, and how the clock
 * runs. Components and routines write to the shared `events` list as they are called, and a test
 * steps some frames and compares the list. A shown frame runs any start that is due, updates,
 * routines, late updates, a GUI pass for input, a GUI pass for painting, then end-of-frame
 * routines. Where setting up writes entries of its own, the list is cleared before the steps that
 * count.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/Gui.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "support/SceneFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::vector<std::string> events;

// Takes the prefix by value: a coroutine copies its parameters into its own frame, so the name
// outlives the call that launched it.
Routine Note(std::string prefix) {
    for (;;) {
        events.push_back(prefix + " routine");
        co_yield NextFrame();
    }
}

Routine NoteAtEnd(std::string prefix) {
    for (;;) {
        // Waits before it writes, so each note falls at the end of a frame and not at launch.
        co_yield EndOfFrame();
        events.push_back(prefix + " end of frame");
    }
}

// Writes down each callback that reaches it.
class Recorder : public Component {
  public:
    explicit Recorder(std::string name) : name_(std::move(name)) {}

    void Init() override { events.push_back(name_ + " init"); }
    void Start() override { events.push_back(name_ + " start"); }
    void Update() override { events.push_back(name_ + " update"); }
    void LateUpdate() override { events.push_back(name_ + " late"); }
    void DrawGui() override { events.push_back(name_ + (Gui::IsPainting() ? " paint" : " input")); }

  private:
    std::string name_;
};

class FrameTest : public SceneFixture {
  protected:
    // The list is global and outlives a test, so each one starts by emptying it.
    FrameTest() { events.clear(); }
};

TEST_F(FrameTest, PhasesRunInTheirOrder) {
    Recorder& recorder = Object::Create("a").Add<Recorder>("a");
    Step();
    events.clear();
    recorder.Launch(Note("a"));
    recorder.Launch(NoteAtEnd("a"));
    // Drops anything the routines wrote while being launched, so the list holds one frame.
    events.clear();
    Step();
    EXPECT_THAT(events, ElementsAre("a update", "a routine", "a late", "a input", "a paint", "a end of frame"));
}

TEST_F(FrameTest, AFrameThatIsNotShownSkipsOnlyThePaint) {
    Object::Create("a").Add<Recorder>("a");
    Step();
    events.clear();
    Step(1, false);
    EXPECT_FALSE(Time::IsFrameRendered());
    EXPECT_THAT(events, ElementsAre("a update", "a late", "a input"));
    Step();
    EXPECT_TRUE(Time::IsFrameRendered());
}

TEST_F(FrameTest, InitRunsAtOnceAndStartJustBeforeTheFirstUpdate) {
    Object::Create("a").Add<Recorder>("a");
    EXPECT_THAT(events, ElementsAre("a init"));
    Step();
    EXPECT_THAT(events, ElementsAre("a init", "a start", "a update", "a late", "a input", "a paint"));
}

// Made in the middle of an update: its first update is in the next frame, with its start just before.
class Spawner : public Component {
  public:
    void Update() override {
        // `made` keeps it to one spawn. The new object gets its init here, inside the running
        // update, and nothing more in this frame, not even the late update or GUI.
        if (!made) Object::Create("b").Add<Recorder>("b");
        made = true;
    }
    bool made = false;
};

TEST_F(FrameTest, AnObjectMadeDuringTheUpdateStartsInTheNextFrame) {
    Object::Create("spawner").Add<Spawner>();
    Step();
    EXPECT_THAT(events, ElementsAre("b init"));
    events.clear();
    Step();
    EXPECT_THAT(events, ElementsAre("b start", "b update", "b late", "b input", "b paint"));
}

// Its callbacks are out of the frame's sight, which must not cost it them.
class Private : public Component {
    // Access is checked on the type a call is made through, so a virtual call through the base
    // reaches these private overrides.
    void Update() override { events.emplace_back("private update"); }
    void DrawGui() override { events.emplace_back("private gui"); }
};

TEST_F(FrameTest, CallbacksThatAreNotPublicStillRun) {
    Object::Create("a").Add<Private>();
    Step();
    EXPECT_THAT(events, ElementsAre("private update", "private gui", "private gui"));
}

TEST_F(FrameTest, StartRunsOnceEvenWhenCalledByHand) {
    Recorder& recorder = Object::Create("a").Add<Recorder>("a");
    recorder.EnsureStarted();
    recorder.EnsureStarted();
    Step(3);
    EXPECT_EQ(std::count(events.begin(), events.end(), "a start"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "a update"), 3);
}

TEST_F(FrameTest, ADisabledComponentGetsNoCallbacksButItsRoutinesGoOn) {
    Recorder& recorder = Object::Create("a").Add<Recorder>("a");
    recorder.enabled = false;
    recorder.Launch(Note("a"));
    events.clear();
    Step(2);
    EXPECT_THAT(events, ElementsAre("a routine", "a routine"));
    recorder.enabled = true;
    events.clear();
    Step();
    // The start was put off while the component was disabled, and comes just before its first
    // update.
    EXPECT_THAT(events, ElementsAre("a start", "a update", "a routine", "a late", "a input", "a paint"));
}

TEST_F(FrameTest, AnInactiveParentSilencesEverythingUnderIt) {
    Object& parent = Object::Create("parent");
    parent.AddChild("child").Add<Recorder>("child");
    parent.active = false;
    // Adding the recorder has already written its init.
    events.clear();
    Step(2);
    EXPECT_THAT(events, IsEmpty());
    parent.active = true;
    Step();
    EXPECT_THAT(events, ElementsAre("child start", "child update", "child late", "child input", "child paint"));
}

TEST_F(FrameTest, TheNearestComponentTakesInputFirstAndPaintsLast) {
    Object::Create("panel").Add<Recorder>("panel").guiDepth = 5;
    Object::Create("arrow").Add<Recorder>("arrow").guiDepth = -2;
    Object::Create("window").Add<Recorder>("window").guiDepth = 0;
    Step();
    events.clear();
    Step();
    // The frame closes with these six entries: input from the nearest depth, -2, to the farthest,
    // 5, then paints the other way, so the nearest lands on top. The depths do not follow the
    // order of creation, so that order cannot give this result.
    EXPECT_THAT(std::vector(events.end() - 6, events.end()), ElementsAre("arrow input", "window input", "panel input",
                                                                         "panel paint", "window paint", "arrow paint"));
}

// Reads the clock in each phase of a frame.
class ClockReader : public Component {
  public:
    void Update() override { seen.push_back(Time::Now()); }
    void LateUpdate() override { seen.push_back(Time::Now()); }
    void DrawGui() override { seen.push_back(Time::Now()); }
    std::vector<float> seen;
};

TEST_F(FrameTest, TimeIsExactAndConstantWithinAFrame) {
    ClockReader& reader = Object::Create("clock").Add<ClockReader>();
    Step(9000);
    // 9000 frames of 1/30 s make 300 s. Adding 1.0f / 30 up in a float would gather rounding
    // error, and this comparison allows none.
    EXPECT_EQ(Time::Now(), 300.0f);
    EXPECT_EQ(Time::Frame(), 9000);
    EXPECT_EQ(Time::Delta(), 1.0f / 30);
    // Four readings a frame: update, late update and the two GUI passes.
    const std::vector<float> last(reader.seen.end() - 4, reader.seen.end());
    EXPECT_THAT(last, ElementsAre(300.0f, 300.0f, 300.0f, 300.0f));
}

TEST_F(FrameTest, AtTimeScaleZeroTimeStandsButUpdatesAndTheGuiGoOn) {
    Object::Create("a").Add<Recorder>("a");
    Step(3);
    const float before = Time::Now();
    Time::scale = 0;
    events.clear();
    Step(2);
    EXPECT_EQ(Time::Now(), before);
    EXPECT_EQ(Time::Delta(), 0);
    EXPECT_EQ(std::count(events.begin(), events.end(), "a update"), 2);
    EXPECT_EQ(std::count(events.begin(), events.end(), "a paint"), 2);
    Time::scale = 0.5f;
    Step(2);
    // Two frames at half speed add as much time as one at full speed, and nothing is made up for
    // the frames spent at 0.
    EXPECT_FLOAT_EQ(Time::Now(), before + 1.0f / 30);
}

// Hears the window's pause and close.
class Listener : public Component {
  public:
    void OnPause(bool paused) override { events.emplace_back(paused ? "paused" : "resumed"); }
    void OnQuit() override { events.emplace_back("quit"); }
};

TEST_F(FrameTest, PauseAndQuitReachEveryListenerAndQuitOnlyOnce) {
    Object::Create("a").Add<Listener>();
    Object& hidden = Object::Create("b");
    hidden.Add<Listener>();
    // Inactive objects get no updates, but this one must still hear the window.
    hidden.active = false;
    Frame::SetMinimised(true);
    Frame::SetMinimised(false);
    Frame::Quit();
    Frame::Quit();
    // Each event reaches both listeners before the next one does; the second Quit adds nothing.
    EXPECT_THAT(events, ElementsAre("paused", "paused", "resumed", "resumed", "quit", "quit"));
}

}  // namespace
