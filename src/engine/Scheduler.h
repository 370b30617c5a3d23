// The routines' side of the frame. Only the engine's own files use this.
#pragma once

#include "engine/Ref.h"
#include "engine/Routine.h"

namespace Scheduler {

/// Runs it to its first wait. With an owner, the routine ends when the owner is destroyed.
Task Launch(Routine routine, Entity::Id owner);

/// Resumes each routine whose wait is over.
void RunDue();
/// Resumes those that wait for the end of the frame.
void RunEndOfFrame();
/// Frees routines that have ended, or whose owner has been destroyed.
void FreeEnded();

}  // namespace Scheduler
