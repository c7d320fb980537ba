#pragma once

#include <memory>

namespace engine {

// The shared cell through which handles learn that their object is gone.
struct Lifeline {
    class TrackedObject* target = nullptr;
};

// Base of everything a Ref can point at. The lifeline is cut when the object is
// destroyed, so handles read as none instead of dangling. Most objects (a bullet's
// parts, say) are never referred to, so the lifeline is made by the first handle.
class TrackedObject {
public:
    TrackedObject() = default;
    TrackedObject(const TrackedObject&) = delete;
    TrackedObject& operator=(const TrackedObject&) = delete;
    virtual ~TrackedObject() {
        if (lifeline_) lifeline_->target = nullptr;
    }

    const std::shared_ptr<Lifeline>& GetLifeline() const {
        if (!lifeline_) lifeline_ = std::make_shared<Lifeline>(Lifeline{const_cast<TrackedObject*>(this)});
        return lifeline_;
    }

private:
    // Handing out a handle does not change the object as its users see it.
    mutable std::shared_ptr<Lifeline> lifeline_;
};

}  // namespace engine
