#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <thread>

#include "engine/Component.h"
#include "engine/Devices.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "platform/FilePreferences.h"
#include "platform/Graphics.h"
#include "platform/HeadlessHttp.h"
#include "platform/Machine.h"
#include "platform/MainLoop.h"

namespace {

using namespace std::chrono_literals;

/// Notes what the loop tells the scene, and sends requests as the game does: one on leaving, one on closing.
class Listener : public Component {
  public:
    // Called on leaving and again on coming back, so one trip away counts as two pauses. Only the
    // leaving half notes the frame and sends a request.
    void OnPause(bool paused) override {
        ++pauses;
        if (!paused) return;
        framesAtPause = Time::Frame();
        // The handler compares the frame number at the reply with the one noted at the pause. They
        // are equal only if no step ran in between, so a reply held back until the window returned
        // and stepping resumed would leave the flag false.
        Devices::http->Send({"https://server.example/left"},
                            [this](const HttpReply&) { answeredWhileAway = Time::Frame() == framesAtPause; });
    }
    // The reply to this request can arrive only if the loop goes on polling after it has told the
    // scene to quit.
    void OnQuit() override {
        ++quits;
        Devices::http->Send({"https://server.example/sync"}, [this](const HttpReply&) { lastReplyArrived = true; });
    }

    int64_t framesAtPause = -1;
    int pauses = 0;
    bool answeredWhileAway = false;
    int quits = 0;
    bool lastReplyArrived = false;
};

// SDL copies the event into its queue and allows pushing from any thread, so a local variable will
// do and the player thread may call this.
void PushWindowEvent(Uint8 kind) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = kind;
    SDL_PushEvent(&event);
}

// Processor time used by all threads of the process together. Sleeping adds nothing to it, which
// is what sets a resting loop apart from a spinning one.
double ProcessorSeconds() {
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

TEST(MainLoopTest, PacesTheGameRestsWhileMinimisedAndFinishesTheLastRequests) {
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
    std::string error;
    GraphicsOptions options;
    options.mode = GraphicsOptions::Mode::Headless;
    const std::unique_ptr<Graphics> graphics = Graphics::Open(options, &error);
    ASSERT_TRUE(graphics) << error;

    std::vector<std::string> answered;
    // The function notes each address before it answers. It holds the list by reference, so the
    // list is declared ahead of the machine that is given this client.
    auto http = std::make_unique<HeadlessHttp>([&](const HttpRequest& request) {
        answered.push_back(request.url);
        return HttpReply{HttpReply::Outcome::Answered, "SUCCESS:"};
    });
    const std::unique_ptr<Machine> machine = Machine::Headless(std::move(http), std::make_unique<MemoryPreferences>());
    // The clock handed over returns the same value at each call, so the pace measured below cannot
    // come from it.
    machine->Install([] { return 1.8e9; });
    Listener& listener = Object::Create("listener").Add<Listener>();

    // A second of play, a second minimised, half a second more, then the window closes.
    std::thread player([&] {
        std::this_thread::sleep_for(1s);
        PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
        std::this_thread::sleep_for(1s);
        PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
        std::this_thread::sleep_for(500ms);
        PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    });
    const double processorBefore = ProcessorSeconds();
    const auto start = std::chrono::steady_clock::now();
    // Blocks until the player's close event has been handled. Without that event the test would
    // not end.
    MainLoop::Run(*graphics, *machine);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double processor = ProcessorSeconds() - processorBefore;
    player.join();

    // Thirty steps a second while shown, none while minimised.
    EXPECT_NEAR(static_cast<double>(Time::Frame()), 45, 6) << "in " << seconds << " s";
    // One second at thirty steps gives 30 at the pause. The half second after the restore adds 15,
    // which makes the 45 expected above; the margins allow for sleeps that overrun.
    EXPECT_NEAR(static_cast<double>(listener.framesAtPause), 30, 4);
    EXPECT_EQ(listener.pauses, 2);
    EXPECT_TRUE(listener.answeredWhileAway) << "a reply comes in while minimised, with no frame run";
    // Between frames the loop sleeps: 2.5 seconds of it cost a small part of that in processor time.
    EXPECT_LT(processor, 0.5) << "busy waiting?";
    EXPECT_EQ(listener.quits, 1);
    EXPECT_TRUE(listener.lastReplyArrived) << "the loop waits briefly for what the closing game sent";
    // The first address appears once although OnPause ran twice, and the closing request comes
    // last.
    EXPECT_EQ(answered, (std::vector<std::string>{"https://server.example/left", "https://server.example/sync"}));
    // The listener goes while the machine still exists, as that is a local destroyed at the end of
    // the test.
    Scene::Clear();
    SDL_Quit();
}

/// Takes 50 ms to draw each frame: a machine too slow to show thirty frames a second.
class SlowGraphics final : public Graphics {
  public:
    // The wrapped graphics serves only to supply font metrics; nothing is drawn through it.
    explicit SlowGraphics(std::unique_ptr<Graphics> measuring) : measuring_(std::move(measuring)) {}

    void Render() override {
        ++rendered;
        std::this_thread::sleep_for(50ms);
    }
    void Draw(const SceneFrame&, const std::vector<GuiDrawCommand>&) override {}
    Image Capture() override { return {}; }
    void Swap() override {}
    FontMetrics& Fonts() override { return measuring_->Fonts(); }
    SDL_Window* Window() override { return nullptr; }
    void ShowIcon(const std::shared_ptr<const Picture>&) override {}
    void Resize(int, int) override {}
    int Width() const override { return 1024; }
    int Height() const override { return 600; }

    int rendered = 0;

  private:
    std::unique_ptr<Graphics> measuring_;
};

// At 50 ms a draw, 1.5 s has room for about 30 draws, while thirty steps a second ask for 45. The
// loop must therefore leave some steps undrawn to keep the game at its proper speed.
TEST(MainLoopTest, ASlowMachineSkipsDrawingButNotSteps) {
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
    std::string error;
    GraphicsOptions options;
    options.mode = GraphicsOptions::Mode::Headless;
    SlowGraphics graphics(Graphics::Open(options, &error));
    const std::unique_ptr<Machine> machine =
        Machine::Headless(std::make_unique<HeadlessHttp>(), std::make_unique<MemoryPreferences>());
    machine->Install([] { return 1.8e9; });

    std::thread player([] {
        std::this_thread::sleep_for(1500ms);
        PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    });
    MainLoop::Run(graphics, *machine);
    player.join();

    EXPECT_NEAR(static_cast<double>(Time::Frame()), 45, 6) << "every step still runs";
    EXPECT_LT(graphics.rendered, Time::Frame() - 10) << "some steps go undrawn";
    // Each draw may be followed by at most MAX_UNDRAWN_STEPS steps without one, so it accounts for
    // itself and that many more. Fewer draws than this would mean the picture had stood still for
    // too long.
    EXPECT_GE(graphics.rendered * (MainLoop::MAX_UNDRAWN_STEPS + 1), Time::Frame()) << "but one every few steps";
    SDL_Quit();
}

}  // namespace
