#pragma once

#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {

class Component;
class Time;

// Calls of a component's own operation (one without an argument) by name after
// some seconds of scaled time. A call whose component has been destroyed is dropped.
class DelayedCalls {
public:
    explicit DelayedCalls(const Time& time) : time_(time) {}

    void Schedule(Component& target, std::string operation, double seconds);
    void Cancel(const Component& target, std::string_view operation);
    bool IsScheduled(const Component& target, std::string_view operation) const;
    void RunDue();

private:
    struct Call {
        Ref<Component> target;
        std::string operation;
        double due;
    };

    const Time& time_;
    std::vector<Call> calls_;
};

}  // namespace engine
