#pragma once

#include "engine/core/Routine.h"

#include <functional>
#include <memory>

namespace engine {

class RoutineScheduler;

// Work that finishes in some later frame and that a routine can await: `co_await task;`.
// The task does not belong to any object, so it outlives scene loads; nothing times it out.
// Await a named task, not a temporary one: GCC 12 destroys a temporary co_await operand
// twice, which a task, holding shared state, does not survive.
class Task {
public:
    // Completes in the first frame on which `condition` holds. The condition is tested once
    // a frame with the timed routines, after the per-frame steps, and once at the start.
    static Task WhenTrue(RoutineScheduler& routines, std::function<bool()> condition);

    bool IsCompleted() const;

    // An awaiting routine goes on in the frame in which the task completes.
    bool await_ready() const { return state_->Poll(); }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}

private:
    struct State {
        std::function<bool()> condition;
        bool completed = false;
        bool Poll();
    };

    explicit Task(std::shared_ptr<State> state) : state_(std::move(state)) {}
    static Routine Watch(std::shared_ptr<State> state);

    std::shared_ptr<State> state_;
};

}  // namespace engine
