/*
 * Keeps operations to be called by name on components once a given time has passed. Schedule
 * checks the operation and stores the call, Cancel empties its target, and RunDue takes out and
 * invokes whatever has come due. Times are measured on the TimeSinceStart clock, so nothing
 * happens between calls to RunDue.
 */
#include "engine/core/DelayedCalls.h"

#include "engine/core/Component.h"
#include "engine/core/CoreServices.h"
#include "engine/core/Guarded.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/reflect/TypeInfo.h"

#include <algorithm>

namespace engine {

// A later call has no argument to give, so an operation that takes one is refused
// rather than called with a made-up value.
void DelayedCalls::Schedule(Component& target, std::string operation, double seconds) {
    const std::string& typeName = target.GetType().name;
    const OperationInfo* found = target.GetType().FindOperation(operation);
    if (!found) {
        target.GetCore().GetLog().Error(typeName + " has no operation '" + operation + "' to call later");
        return;
    }
    if (found->argument != ValueKind::None) {
        target.GetCore().GetLog().Error(typeName + "'s operation '" + operation +
                                          "' takes an argument and cannot be called later");
        return;
    }
    // The due time is absolute: 2 seconds asked for at 10 gives 12. Scheduling the same operation
    // again adds a second call and does not move the first.
    calls_.push_back({Ref<Component>(target), std::move(operation), time_.TimeSinceStart() + seconds});
}

void DelayedCalls::Cancel(const Component& target, std::string_view operation) {
    for (Call& call : calls_) {
        // Only the target is cleared, so the list keeps its length while it is walked; RunDue
        // removes the entry later. Every matching call is cancelled, not just the first.
        if (call.target.Get() == &target && call.operation == operation) call.target.Reset();
    }
}

bool DelayedCalls::IsScheduled(const Component& target, std::string_view operation) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& call) { return call.target.Get() == &target && call.operation == operation; });
}

void DelayedCalls::RunDue() {
    std::vector<Call> due;
    // The small allowance absorbs rounding in summed time steps. Ten additions of 0.1 end just
    // below 1, and without it a call due at 1 would wait for another run.
    const double now = time_.TimeSinceStart() + 1e-9;
    // Calls without a target go to the due side whatever their time, which is how they leave the
    // list. The stable partition keeps scheduling order, so of two calls due in one run the one
    // scheduled first goes first, even if its due time is later.
    auto notDue = std::stable_partition(calls_.begin(), calls_.end(),
                                        [&](const Call& call) { return call.target && call.due > now; });
    // Due calls leave calls_ before any is invoked, so an operation may schedule more without
    // disturbing the loop. Such a call waits for the next RunDue, even with a delay of 0.
    due.assign(std::make_move_iterator(notDue), std::make_move_iterator(calls_.end()));
    calls_.erase(notDue, calls_.end());
    for (const Call& call : due) {
        Component* target = call.target.Get();
        // Checked again for each call, as an operation run earlier in this loop may have ended
        // this target.
        if (!target) continue;
        const TypeInfo& type = target->GetType();
        const OperationInfo* operation = type.FindOperation(call.operation);
        // An operation may be inherited, so the component is cast to the type that declares it
        // before the invoke.
        const TypeInfo* owner = type.DeclaringType(call.operation);
        if (!operation || !owner) continue;
        Guarded(
            target->GetCore().GetLog(), [&] { operation->invoke(owner->cast(target), Value()); },
            [&] { return "The delayed call " + operation->name + " of " + Describe(*target); });
    }
}

}  // namespace engine
