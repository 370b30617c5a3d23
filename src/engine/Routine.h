// Timed routines, written as coroutines:
//
//     Routine Blink(int times) {
//         for (int i = 0; i < times; ++i) {
//             lit = !lit;
//             co_yield Seconds(0.15f);
//         }
//     }
//     Launch(Blink(4));
//
// Keep each co_yield a statement of its own, take arguments by value, and never make a routine of a capturing lambda.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

/// What a routine waits for. Yielding the Task that Launch returned waits for that routine to end.
struct Wait {
    enum class Kind { Seconds, EndOfFrame, Task };

    Kind kind = Kind::Seconds;
    float seconds = 0;
    uint64_t task = 0;
};

/// On scaled time, and never less than one frame.
constexpr Wait Seconds(float seconds) { return {Wait::Kind::Seconds, seconds, 0}; }
constexpr Wait NextFrame() { return Seconds(0); }
/// After this frame's GUI.
constexpr Wait EndOfFrame() { return {Wait::Kind::EndOfFrame, 0, 0}; }

/// A routine that has been launched. An empty Task is not running.
struct Task {
    uint64_t id = 0;

    bool IsRunning() const;
    void Stop() const;
};

class [[nodiscard]] Routine {
  public:
    struct promise_type {
        Wait wait;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(Wait next) noexcept {
            wait = next;
            return {};
        }
        std::suspend_always yield_value(Task task) noexcept { return yield_value({Wait::Kind::Task, 0, task.id}); }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    /// Runs to the next wait and returns it; null when the routine has ended.
    const Wait* Resume() {
        handle_.resume();
        return handle_.done() ? nullptr : &handle_.promise().wait;
    }

  private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

    std::coroutine_handle<promise_type> handle_;
};

/// Runs the routine to its first wait, inside this call, and from then on with the frames. A routine that uses a
/// component is launched with Component::Launch instead, so that it ends with its object.
Task Launch(Routine routine);
