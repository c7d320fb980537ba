#pragma once

#include <memory>

namespace engine {

// The shared cell through which handles learn that their object is gone.
struct Lifeline {
    class TrackedObject* target = nullptr;
};

// Base of everything a Ref can point at. The lifeline is cut when the object is
// destroyed, so handles read as none instead of dangling.
class TrackedObject {
public:
    TrackedObject() : lifeline_(std::make_shared<Lifeline>(Lifeline{this})) {}
    TrackedObject(const TrackedObject&) = delete;
    TrackedObject& operator=(const TrackedObject&) = delete;
    virtual ~TrackedObject() { lifeline_->target = nullptr; }

    const std::shared_ptr<Lifeline>& GetLifeline() const { return lifeline_; }

private:
    std::shared_ptr<Lifeline> lifeline_;
};

}  // namespace engine
