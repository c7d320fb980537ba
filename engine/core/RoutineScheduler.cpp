#include "engine/core/RoutineScheduler.h"

#include "engine/core/Component.h"
#include "engine/core/CoreServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guarded.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"

#include <algorithm>

namespace engine {

namespace {

// Scaled time is summed in doubles; this keeps a wait of exactly N frames of
// time from slipping to N + 1 frames through rounding.
constexpr double kTimeTolerance = 1e-9;

}  // namespace

RoutineScheduler::~RoutineScheduler() {
    for (Entry& entry : entries_) {
        if (entry.handle) entry.handle.destroy();
    }
}

double RoutineScheduler::Now() const { return time_.TimeSinceStart(); }

unsigned long long RoutineScheduler::Frame() const { return time_.FrameCount(); }

// An inactive object could never end the routine by being deactivated, so it
// cannot start one.
RoutineHandle RoutineScheduler::Start(Routine routine, Component* owner) {
    if (owner && !owner->GetGameObject().IsActiveInHierarchy()) {
        const GameObject& object = owner->GetGameObject();
        object.GetCore().GetLog().Error("A timed routine cannot start on the inactive object '" + object.GetName() +
                                          "'.");
        return {};
    }
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    handle.promise().scheduler = this;
    const unsigned long long id = nextId_++;
    entries_.push_back({id, handle, owner});
    Step(entries_.back().id);
    return IsRunning({id}) ? RoutineHandle{id} : RoutineHandle{};
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.id == handle.id && e.handle && !e.stopRequested; });
}

std::size_t RoutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.handle && !e.stopRequested; }));
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (Entry& entry : entries_) {
        if (entry.id == handle.id) Finish(entry);
    }
}

void RoutineScheduler::StopAllOf(const GameObject& object) {
    for (Entry& entry : entries_) {
        if (entry.owner && &entry.owner->GetGameObject() == &object) Finish(entry);
    }
}

void RoutineScheduler::StopAllOf(const Component& component) {
    for (Entry& entry : entries_) {
        if (entry.owner == &component) Finish(entry);
    }
}

bool RoutineScheduler::IsDue(const Routine::promise_type& promise) const {
    if (promise.suspendedInFrame >= Frame()) return false;
    switch (promise.wait.kind) {
        case RoutineWait::Kind::Seconds:
            return Now() + kTimeTolerance >= promise.wait.until;
        case RoutineWait::Kind::Condition:
            return promise.wait.condition();
        default:
            return true;
    }
}

void RoutineScheduler::ResumeDue() {
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!entries_[i].handle || entries_[i].stopRequested) continue;
        const unsigned long long id = entries_[i].id;
        // A waiting condition may deactivate the routine's own object; the frame
        // it runs in must survive until it returns.
        entries_[i].running = true;
        bool due = false;
        const bool tested = Guarded(
            log_, [&] { due = IsDue(entries_[i].handle.promise()); }, [&] { return Describe(*Find(id)); });
        Entry& entry = *Find(id);
        entry.running = false;
        if (entry.stopRequested || !tested) {
            entry.stopRequested = false;
            Finish(entry);
        } else if (due) {
            Step(id);
        }
    }
    RemoveFinished();
}

RoutineScheduler::Entry* RoutineScheduler::Find(unsigned long long id) {
    for (Entry& entry : entries_) {
        if (entry.id == id) return &entry;
    }
    return nullptr;
}

// Entries are looked up by id around the resumption: the routine may start
// others, which can move the list.
void RoutineScheduler::Step(unsigned long long id) {
    Entry* entry = Find(id);
    if (!entry || !entry->handle) return;
    Routine::Handle handle = entry->handle;  // resuming is not const in every library
    entry->running = true;
    handle.promise().wait = {};
    handle.resume();
    entry = Find(id);
    entry->running = false;
    if (entry->stopRequested || handle.done()) {
        entry->stopRequested = false;
        Finish(*entry);
    }
}

// A routine that stops itself (or whose owner is deactivated by it) cannot be
// destroyed while it runs; it is destroyed as soon as it suspends. A finished
// entry stays listed until the next resumption, possibly beyond its owner's
// life, so it lets go of the owner at once.
void RoutineScheduler::Finish(Entry& entry) {
    if (!entry.handle) return;
    if (entry.running) {
        entry.stopRequested = true;
        return;
    }
    // A failure ends its own routine only; the frame and every other routine go on.
    if (const std::exception_ptr failure = entry.handle.promise().failure) ReportFailure(log_, Describe(entry), failure);
    entry.handle.destroy();
    entry.handle = {};
    entry.owner = nullptr;
}

std::string RoutineScheduler::Describe(const Entry& entry) const {
    return entry.owner ? "The timed routine of " + engine::Describe(*entry.owner) : std::string("A task");
}

void RoutineScheduler::RemoveFinished() {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.handle; }),
                   entries_.end());
}

}  // namespace engine
