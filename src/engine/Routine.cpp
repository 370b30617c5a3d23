#include <algorithm>
#include <memory>
#include <vector>

#include "engine/Scheduler.h"
#include "engine/Time.h"

namespace {

struct Running {
    Running(uint64_t id, Routine&& routine, Entity::Id owner) : id(id), routine(std::move(routine)), owner(owner) {}

    uint64_t id;
    Routine routine;
    Entity::Id owner;  // none when the routine belongs to no component
    Wait wait;
    double due = 0;                 // scaled seconds, for a timed wait
    int64_t waitedAtFrame = 0;      // every wait lasts at least until the next frame
    int64_t waitedAtFrameEnds = 0;  // the count of end-of-frame phases when it began to wait
    bool ended = false;
};

struct Schedule {
    std::vector<std::unique_ptr<Running>> routines;  // by id, ascending
    uint64_t lastId = 0;
    int64_t frameEnds = 0;
};

// Never destroyed: routines still waiting at exit are left alone, whatever their locals would do as they went.
Schedule& TheSchedule() {
    static auto* schedule = new Schedule;
    return *schedule;
}

// On the same count as Time::Now, in double; a wait gets a float's worth of slack, so that Seconds(0.1f) is 3 frames.
double Clock() { return Time::Detail::scaledFrames / Time::FRAME_RATE; }

Running* Find(uint64_t id) {
    auto& routines = TheSchedule().routines;
    auto found =
        std::lower_bound(routines.begin(), routines.end(), id,
                         [](const std::unique_ptr<Running>& running, uint64_t key) { return running->id < key; });
    return found != routines.end() && (*found)->id == id ? found->get() : nullptr;
}

bool OwnerGone(const Running& running) {
    if (running.owner == Entity::Id{}) return false;
    const Entity* owner = Entity::Lookup(running.owner);
    return owner == nullptr || owner->IsDestroyed();
}

bool IsOver(Running& running) {
    if (!running.ended && OwnerGone(running)) running.ended = true;
    return running.ended;
}

void Advance(Running& running) {
    const Wait* next = running.routine.Resume();
    if (!next) {
        running.ended = true;
        return;
    }
    running.wait = *next;
    running.due = Clock() + next->seconds;
    running.waitedAtFrame = Time::Frame();
    running.waitedAtFrameEnds = TheSchedule().frameEnds;
}

bool IsDue(Running& running) {
    if (IsOver(running) || Time::Frame() <= running.waitedAtFrame) return false;
    switch (running.wait.kind) {
        case Wait::Kind::Seconds: return Clock() >= running.due - 1e-5;
        case Wait::Kind::Task: return !Task{running.wait.task}.IsRunning();
        case Wait::Kind::EndOfFrame: return false;
    }
    return false;
}

}  // namespace

Task Launch(Routine routine) { return Scheduler::Launch(std::move(routine), {}); }

bool Task::IsRunning() const {
    Running* running = id ? Find(id) : nullptr;
    return running && !IsOver(*running);
}

void Task::Stop() const {
    if (Running* running = id ? Find(id) : nullptr) running->ended = true;
}

Task Scheduler::Launch(Routine routine, Entity::Id owner) {
    Schedule& schedule = TheSchedule();
    schedule.routines.push_back(std::make_unique<Running>(++schedule.lastId, std::move(routine), owner));
    // The routine may launch others, which moves the list but not the routine itself.
    Running& running = *schedule.routines.back();
    Advance(running);
    return {running.id};
}

void Scheduler::RunDue() {
    auto& routines = TheSchedule().routines;
    // By index and reading the count afresh: those launched meanwhile have run already this frame.
    for (size_t i = 0; i < routines.size(); ++i) {
        Running& running = *routines[i];
        if (IsDue(running)) Advance(running);
    }
}

void Scheduler::RunEndOfFrame() {
    Schedule& schedule = TheSchedule();
    const int64_t phase = ++schedule.frameEnds;
    for (size_t i = 0; i < schedule.routines.size(); ++i) {
        Running& running = *schedule.routines[i];
        if (running.wait.kind != Wait::Kind::EndOfFrame || running.waitedAtFrameEnds >= phase) continue;
        if (!IsOver(running)) Advance(running);
    }
}

void Scheduler::FreeEnded() {
    auto& routines = TheSchedule().routines;
    // Moved out first: a routine's locals may do anything as they go, even launch another.
    std::vector<std::unique_ptr<Running>> ended;
    for (auto& running : routines) {
        if (IsOver(*running)) ended.push_back(std::move(running));
    }
    std::erase(routines, nullptr);
    ended.clear();
}
