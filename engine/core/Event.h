#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A multicast callback without results. Handlers may subscribe or unsubscribe
// while the event is being raised; a handler added during a raise is first called
// by the next raise, one removed during a raise is not called again.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    int Subscribe(Handler handler) {
        const int id = nextId_++;
        handlers_.push_back({id, std::move(handler)});
        return id;
    }

    void Unsubscribe(int id) {
        for (auto& entry : handlers_) {
            if (entry.id == id) entry.id = 0;
        }
        if (raising_ == 0) Compact();
    }

    bool HasSubscribers() const {
        return std::any_of(handlers_.begin(), handlers_.end(), [](const Entry& e) { return e.id != 0; });
    }

    // A handler that throws ends the raise; the exception goes on to the caller,
    // and the event stays usable.
    void Raise(Args... args) {
        const RaiseScope scope(*this);
        const std::size_t count = handlers_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (handlers_[i].id == 0) continue;
            Handler handler = handlers_[i].handler;  // the list may grow while it runs
            handler(args...);
        }
    }

    void Clear() {
        for (auto& entry : handlers_) entry.id = 0;
        if (raising_ == 0) Compact();
    }

private:
    struct Entry {
        int id;
        Handler handler;
    };

    struct RaiseScope {
        explicit RaiseScope(Event& event) : event(event) { ++event.raising_; }
        ~RaiseScope() {
            if (--event.raising_ == 0) event.Compact();
        }
        RaiseScope(const RaiseScope&) = delete;
        RaiseScope& operator=(const RaiseScope&) = delete;
        Event& event;
    };

    void Compact() {
        handlers_.erase(std::remove_if(handlers_.begin(), handlers_.end(), [](const Entry& e) { return e.id == 0; }),
                        handlers_.end());
    }

    std::vector<Entry> handlers_;
    int nextId_ = 1;
    int raising_ = 0;
};

}  // namespace engine
