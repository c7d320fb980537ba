#pragma once

#include "engine/core/Ref.h"
#include "engine/core/TrackedObject.h"

#include <concepts>
#include <cstddef>
#include <memory>

namespace engine {

// How a service holds a listener that may be gone before the service calls back:
// a component or scene object through a Ref, a shared object through a weak
// pointer. A call to a listener that no longer exists is dropped. A listener
// made just for one request is handed over as a unique_ptr: the service then
// owns it, and it lives as long as some callback of that request may still
// reach it. A plain pointer to an untracked object is refused at compile time,
// since nothing would tell the service that it died.
template <class Listener>
class ListenerLink {
public:
    ListenerLink() = default;
    ListenerLink(std::nullptr_t) {}
    template <class Tracked>
    requires std::derived_from<Tracked, Listener> && std::derived_from<Tracked, TrackedObject> ListenerLink(
        Tracked* tracked)
        : tracked_(static_cast<Listener*>(tracked)) {}
    ListenerLink(Ref<Listener> tracked) : tracked_(std::move(tracked)) {}
    template <class Shared>
    requires std::derived_from<Shared, Listener> ListenerLink(const std::shared_ptr<Shared>& shared)
        : shared_(std::shared_ptr<Listener>(shared)) {}

    template <class Owned>
    requires std::derived_from<Owned, Listener> ListenerLink(std::unique_ptr<Owned> owned)
        : owned_(std::shared_ptr<Listener>(std::move(owned))) {}

    // Runs `call` with the listener if it is still there; a shared listener is
    // kept alive for the length of the call.
    template <class Call>
    void Notify(Call&& call) const {
        if (owned_) return call(*owned_);
        if (const auto shared = shared_.lock()) return call(*shared);
        if (Listener* tracked = tracked_.Get()) call(*tracked);
    }

private:
    Ref<Listener> tracked_;
    std::weak_ptr<Listener> shared_;
    // Shared between the copies of this link that the pending callbacks hold.
    std::shared_ptr<Listener> owned_;
};

}  // namespace engine
