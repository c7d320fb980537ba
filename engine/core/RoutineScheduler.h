#pragma once

#include "engine/core/Routine.h"

#include <string>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Log;
class Time;

// Runs timed routines in the order they were started. A routine belongs to a
// component (it ends when the component's object is deactivated or destroyed) or
// to nobody (a main-thread task).
class RoutineScheduler {
public:
    RoutineScheduler(const Time& time, Log& log) : time_(time), log_(log) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine's first step inside the call.
    RoutineHandle Start(Routine routine, Component* owner);
    void Stop(RoutineHandle handle);
    void StopAllOf(const GameObject& object);
    void StopAllOf(const Component& component);
    bool IsRunning(RoutineHandle handle) const;
    std::size_t RunningCount() const;

    void ResumeDue();

    double Now() const;
    unsigned long long Frame() const;

private:
    struct Entry {
        unsigned long long id;
        Routine::Handle handle;
        Component* owner;
        bool running = false;
        bool stopRequested = false;
    };

    bool IsDue(const Routine::promise_type& promise) const;
    Entry* Find(unsigned long long id);
    void Step(unsigned long long id);
    void Finish(Entry& entry);
    void RemoveFinished();
    std::string Describe(const Entry& entry) const;

    const Time& time_;
    Log& log_;
    unsigned long long nextId_ = 1;
    std::vector<Entry> entries_;
};

}  // namespace engine
