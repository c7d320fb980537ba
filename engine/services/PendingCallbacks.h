#pragma once

#include <functional>
#include <vector>

namespace engine {

// Listener calls held back until the owner's next update, so that they arrive
// on the main thread and never inside the request that caused them.
class PendingCallbacks {
public:
    void Post(std::function<void()> callback) { pending_.push_back(std::move(callback)); }
    // Calls posted while these run wait for the next time.
    void RunAll();

private:
    std::vector<std::function<void()>> pending_;
};

}  // namespace engine
