/*
 * Drives routines through a scene frame by frame and checks when they resume, end and are freed.
 * They report through pointers they are handed or through resumedAt, which the tests share and the
 * fixture empties each time. Launch runs a routine to its first co_yield inside the call, and Step
 * then plays the frames. A routine launched on a component ends with that component's object; one
 * launched without an owner goes on until it returns or is stopped.
 */
#include <gmock/gmock.h>

#include <vector>

#include "engine/Object.h"
#include "engine/Time.h"
#include "support/SceneFixture.h"

namespace {

using ::testing::ElementsAre;

class Host : public Component {};

std::vector<int64_t> resumedAt;  // frames

Routine WaitOnce(Wait wait) {
    co_yield wait;
    resumedAt.push_back(Time::Frame());
}

Routine Steps(int* progress) {
    *progress = 1;
    co_yield NextFrame();
    *progress = 2;
    co_yield NextFrame();
    *progress = 3;
}

class RoutineTest : public SceneFixture {
  protected:
    RoutineTest() { resumedAt.clear(); }
    Host& host = Object::Create("host").Add<Host>();
    // For routines that outlive the test's body, until the scene is cleared.
    int disabled = 0;
    bool freedDisabled = false;
};

TEST_F(RoutineTest, LaunchingRunsToTheFirstWaitInsideTheCall) {
    int progress = 0;
    const Task task = host.Launch(Steps(&progress));
    EXPECT_EQ(progress, 1);
    EXPECT_TRUE(task.IsRunning());
    Step();
    EXPECT_EQ(progress, 2);
    Step();
    EXPECT_EQ(progress, 3);
    EXPECT_FALSE(task.IsRunning());
}

struct Timed {
    float seconds;
    float scale;
    int64_t frames;  // until it resumes
};

TEST_F(RoutineTest, ATimedWaitLastsItsScaledSecondsAndAtLeastAFrame) {
    // At scale 1 a second is 30 frames, and a part frame rounds up: 0.15 s is 4.5 frames, so 5.
    // Half scale doubles the wait, so 0.1 s takes 6 frames; double scale makes it 1.5, so 2. A
    // wait of 0 s takes one frame even with the clock standing.
    const Timed cases[] = {
        {0, 1, 1}, {0.01f, 1, 1}, {0.1f, 1, 3}, {0.15f, 1, 5}, {1, 1, 30}, {0.1f, 0.5f, 6}, {0.1f, 2, 2}, {0, 0, 1},
    };
    for (const Timed& timed : cases) {
        Time::scale = timed.scale;
        resumedAt.clear();
        const int64_t launched = Time::Frame();
        host.Launch(WaitOnce(Seconds(timed.seconds)));
        Step(40);
        ASSERT_EQ(resumedAt.size(), 1u) << timed.seconds << " s at scale " << timed.scale;
        EXPECT_EQ(resumedAt[0] - launched, timed.frames) << timed.seconds << " s at scale " << timed.scale;
    }
}

TEST_F(RoutineTest, ATimedWaitCountsFromTheClockAsItStands) {
    SetClock(100);
    host.Launch(WaitOnce(Seconds(1)));
    // The wait is due at 101, which the 30th frame reaches, so 29 leave it one short.
    Step(29);
    EXPECT_TRUE(resumedAt.empty());
    Step();
    EXPECT_EQ(resumedAt.size(), 1u);
    EXPECT_EQ(Time::Now(), 101.0f);
}

TEST_F(RoutineTest, AtTimeScaleZeroATimedWaitNeverEnds) {
    Time::scale = 0;
    host.Launch(WaitOnce(Seconds(0.1f)));
    Step(100);
    EXPECT_TRUE(resumedAt.empty());
    Time::scale = 1;
    // 0.1 s is 3 frames at full scale, so the 100 frames with the clock stopped counted for
    // nothing.
    Step(3);
    EXPECT_EQ(resumedAt.size(), 1u);
}

// Waits for the end of the frame from its update, and again from the end of the frame.
class EndWaiter : public Component {
  public:
    void Update() override {
        // The first wait is asked for during the updates of frame 2, so it ends with frame 2. The
        // second is asked for when that end has already come, so it ends with frame 3.
        if (Time::Frame() == 2) Launch(Twice());
    }
    static Routine Twice() {
        co_yield EndOfFrame();
        resumedAt.push_back(Time::Frame());
        co_yield EndOfFrame();
        resumedAt.push_back(Time::Frame());
    }
};

TEST_F(RoutineTest, TheEndOfTheFrameIsThisFramesUnlessItHasComeAlready) {
    Object::Create("waiter").Add<EndWaiter>();
    Step(4);
    EXPECT_THAT(resumedAt, ElementsAre(2, 3));
}

Routine WaitFor(Task task, std::vector<std::string>* log) {
    co_yield task;
    log->emplace_back("waiter");
}

Routine Work(int frames, std::vector<std::string>* log) {
    for (int i = 0; i < frames; ++i) co_yield NextFrame();
    log->emplace_back("work");
}

TEST_F(RoutineTest, WaitingOnATaskResumesAfterItEnds) {
    std::vector<std::string> log;
    const Task work = host.Launch(Work(3, &log));
    host.Launch(WaitFor(work, &log));
    Step(2);
    EXPECT_TRUE(log.empty());
    Step();
    EXPECT_THAT(log, ElementsAre("work", "waiter")) << "in the frame that the work ends";

    // A task that is already over, or stopped, still costs the waiter a frame.
    log.clear();
    host.Launch(WaitFor(work, &log));
    EXPECT_TRUE(log.empty());
    const Task stopped = host.Launch(Work(100, &log));
    host.Launch(WaitFor(stopped, &log));
    stopped.Stop();
    EXPECT_FALSE(stopped.IsRunning());
    Step();
    EXPECT_THAT(log, ElementsAre("waiter", "waiter"));
}

// Sets a flag when the routine's frame is freed.
struct Witness {
    bool* freed;
    // As a local of a routine, this is destroyed when the body ends or when the frame of a
    // suspended routine is destroyed.
    ~Witness() { *freed = true; }
};

Routine DestroysItsOwnObject(Ref<Object> self, bool* freed, int* progress) {
    Witness witness{freed};
    co_yield NextFrame();
    Destroy(self);
    *progress = 1;  // runs on to its next wait
    // The object is destroyed by now, so this wait is never resumed and progress stays 1.
    co_yield NextFrame();
    *progress = 2;
}

TEST_F(RoutineTest, ARoutineThatDestroysItsOwnObjectStopsAtItsNextWait) {
    bool freed = false;
    int progress = 0;
    const Task task = host.Launch(DestroysItsOwnObject(host.Owner(), &freed, &progress));
    Step();
    EXPECT_EQ(progress, 1);
    EXPECT_FALSE(task.IsRunning());
    EXPECT_TRUE(freed) << "freed at the end of the frame";
    Step(3);
    EXPECT_EQ(progress, 1);
}

Routine Counts(int* count, bool* freed) {
    Witness witness{freed};
    for (;;) {
        // Counts before it waits: 1 straight after the launch, then one more for each frame, so 3
        // after two frames.
        ++*count;
        co_yield NextFrame();
    }
}

// Destroys the host's object in its update, before the routines run.
class Killer : public Component {
  public:
    void Update() override { Destroy(victim); }
    Ref<Object> victim;
};

TEST_F(RoutineTest, ARoutineEndsWhenItsObjectIsDestroyedWhileItWaits) {
    int count = 0;
    bool freed = false;
    const Task task = host.Launch(Counts(&count, &freed));
    Step(2);
    EXPECT_EQ(count, 3);

    Object::Create("killer").Add<Killer>().victim = host.Owner();
    Step();
    EXPECT_EQ(count, 3);
    EXPECT_FALSE(task.IsRunning());
    EXPECT_TRUE(freed);
}

Routine DestroysLater(Ref<Object> victim) {
    co_yield NextFrame();
    Destroy(victim);
}

TEST_F(RoutineTest, ARoutineDestroyedByAnEarlierRoutineInTheSameFrameDoesNotResume) {
    int count = 0;
    bool freed = false;
    // Launched first, so it also resumes first. Having no owner, it does not depend on the host it
    // destroys.
    Launch(DestroysLater(host.Owner()));
    host.Launch(Counts(&count, &freed));
    Step();
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(freed);
}

TEST_F(RoutineTest, RoutinesWithoutAnOwnerAndOfDisabledOnesGoOn) {
    int loose = 0;
    bool freedLoose = false;
    const Task looseTask = Launch(Counts(&loose, &freedLoose));
    host.enabled = false;
    host.Owner().active = false;
    // The host is switched off before the launch, so both the launch and the resumes must ignore
    // that: 1 in the call and 4 from the frames make 5.
    host.Launch(Counts(&disabled, &freedDisabled));
    Step(4);
    EXPECT_EQ(loose, 5);
    EXPECT_EQ(disabled, 5);
    looseTask.Stop();
    Step();
    EXPECT_TRUE(freedLoose);
}

}  // namespace
