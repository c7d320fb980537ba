#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace engine {

class Component;
class Log;

// Runs `action`; a failure escaping it ends that action only. It is logged as an
// error, "<what> failed: <reason>", with `what` built by `describe` only then,
// so the guard costs nothing while nothing fails. Returns whether it succeeded.
template <class Action, class Describe>
bool Guarded(Log& log, Action&& action, Describe&& describe) {
    try {
        action();
        return true;
    } catch (...) {
        ReportFailure(log, describe(), std::current_exception());
        return false;
    }
}

void ReportFailure(Log& log, std::string_view what, std::exception_ptr failure);

// "Spawner on 'Section 3'": which component of which object, for failure reports.
std::string Describe(const Component& component);

}  // namespace engine
