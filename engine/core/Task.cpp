/*
 * Turns a condition into state shared by the watching routine, awaiting routines and every copy of
 * the task, so it lives as long as one of them holds it.
 */
#include "engine/core/Task.h"

#include "engine/core/RoutineScheduler.h"

#include <utility>

namespace engine {

bool Task::State::Poll() {
    // Once completed, the condition is not called again, so its turning false later undoes
    // nothing.
    if (!completed && condition()) completed = true;
    return completed;
}

Task Task::WhenTrue(RoutineScheduler& routines, std::function<bool()> condition) {
    auto state = std::make_shared<State>(State{std::move(condition)});
    routines.Start(Watch(state), nullptr);
    return Task(std::move(state));
}

// Keeps the task's state up to date even while nobody awaits it.
Routine Task::Watch(std::shared_ptr<State> state) {
    const WaitUntil completion{[state] { return state->Poll(); }};
    co_await completion;
}

bool Task::IsCompleted() const { return state_->completed; }

void Task::await_suspend(Routine::Handle handle) const {
    WaitUntil{[state = state_] { return state->Poll(); }}.await_suspend(handle);
}

}  // namespace engine
