#include "platform/MainLoop.h"

#include <SDL.h>

#include <chrono>
#include <cmath>

#include "engine/Scene.h"
#include "engine/Time.h"
#include "platform/Graphics.h"
#include "platform/Machine.h"
#include "platform/SdlInput.h"

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr Seconds FRAME{1.0 / Time::FRAME_RATE};
/// How often a minimised game looks for its replies and for being restored.
constexpr int MINIMISED_WAIT_MS = 50;

class Loop {
  public:
    Loop(Graphics& graphics, Machine& machine) : graphics_(graphics), machine_(machine), input_(graphics.Window()) {}

    void Run() {
        while (TakeEvents()) {
            if (minimised_) {
                WhileMinimised();
            } else if (Clock::now() < nextFrame_) {
                WaitForEvent(nextFrame_ - Clock::now());
            } else {
                StepDueFrames();
            }
        }
    }

  private:
    /// False once the window closes or the game quits.
    bool TakeEvents() {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            switch (input_.Handle(event)) {
                case SdlInput::Action::Close: return false;
                case SdlInput::Action::Minimised:
                    minimised_ = true;
                    Frame::SetMinimised(true);
                    break;
                case SdlInput::Action::Restored:
                    minimised_ = false;
                    Frame::SetMinimised(false);
                    nextFrame_ = Clock::now();
                    break;
                case SdlInput::Action::None: break;
            }
        }
        machine_.Tick(minimised_);
        return !machine_.Desktop().IsQuitting();
    }

    // No frames run, but what was sent before is still answered: the time away depends on it.
    void WhileMinimised() {
        machine_.Http().Poll(MINIMISED_WAIT_MS / 1000.0f);
        SDL_WaitEventTimeout(nullptr, MINIMISED_WAIT_MS);
    }

    static void WaitForEvent(Clock::duration wait) {
        const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(wait).count();
        SDL_WaitEventTimeout(nullptr, static_cast<int>(std::max<int64_t>(milliseconds, 1)));
    }

    // Every step that is due runs; when several are, only the last is drawn. Further behind than a few steps, the
    // game slows down rather than never catching up.
    void StepDueFrames() {
        const Clock::time_point now = Clock::now();
        int due = 1 + static_cast<int>(std::floor(Seconds(now - nextFrame_) / FRAME));
        if (due > MainLoop::MAX_UNDRAWN_STEPS + 1) {
            due = MainLoop::MAX_UNDRAWN_STEPS + 1;
            nextFrame_ = now + std::chrono::duration_cast<Clock::duration>(FRAME);
        } else {
            nextFrame_ += std::chrono::duration_cast<Clock::duration>(FRAME * due);
        }
        for (int step = 1; step <= due; ++step) {
            machine_.Http().Poll(0);
            Frame::Step(step == due);
        }
        graphics_.Render();
        graphics_.Swap();
    }

    Graphics& graphics_;
    Machine& machine_;
    SdlInput input_;
    bool minimised_ = false;
    Clock::time_point nextFrame_ = Clock::now();
};

}  // namespace

void MainLoop::Run(Graphics& graphics, Machine& machine) {
    Loop(graphics, machine).Run();
    Frame::Quit();
    FinishRequests(machine, QUIT_GRACE_SECONDS);
}

void MainLoop::FinishRequests(Machine& machine, float seconds) {
    const Clock::time_point end = Clock::now() + std::chrono::duration_cast<Clock::duration>(Seconds(seconds));
    while (machine.Http().IsBusy() && Clock::now() < end) machine.Http().Poll(0.05f);
}
