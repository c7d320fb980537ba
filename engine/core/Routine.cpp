/*
 * Records in a routine's promise what it waits for and the frame it suspended in, both of which
 * the scheduler's IsDue reads.
 */
#include "engine/core/Routine.h"

#include "engine/core/RoutineScheduler.h"

namespace engine {

namespace {

void Suspend(Routine::Handle handle, RoutineWait wait) {
    auto& promise = handle.promise();
    promise.wait = std::move(wait);
    promise.suspendedInFrame = promise.scheduler->Frame();
}

}  // namespace

void WaitFrame::await_suspend(Routine::Handle handle) const { Suspend(handle, {RoutineWait::Kind::NextFrame, 0, {}}); }

// The deadline is fixed at suspension: 0.5 seconds awaited at time 2.0 gives 2.5.
void WaitSeconds::await_suspend(Routine::Handle handle) const {
    Suspend(handle, {RoutineWait::Kind::Seconds, handle.promise().scheduler->Now() + seconds, {}});
}

void WaitUntil::await_suspend(Routine::Handle handle) const {
    Suspend(handle, {RoutineWait::Kind::Condition, 0, condition});
}

}  // namespace engine
