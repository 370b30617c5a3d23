#include "engine/Component.h"

#include "engine/Scheduler.h"

Task Component::Launch(Routine routine) {
    // A destroyed component's routines would end at once: spare them their first steps too.
    if (IsDestroyed()) return {};
    return Scheduler::Launch(std::move(routine), EntityId());
}

void Component::EnsureStarted() {
    if (started_) return;
    started_ = true;
    Start();
}
