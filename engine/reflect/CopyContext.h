#pragma once

#include "engine/core/TrackedObject.h"

#include <unordered_map>

namespace engine {

// While a hierarchy is cloned: which copy stands for which original, so that
// references inside the hierarchy point at the copies and the rest stay as they are.
class CopyContext {
public:
    void Map(const TrackedObject& original, TrackedObject& copy) { copies_[&original] = &copy; }

    template <class T>
    T* Remap(T* original) const {
        if (!original) return nullptr;
        const auto* tracked = dynamic_cast<const TrackedObject*>(original);
        const auto found = copies_.find(tracked);
        if (found == copies_.end()) return original;
        return dynamic_cast<T*>(found->second);
    }

private:
    std::unordered_map<const TrackedObject*, TrackedObject*> copies_;
};

}  // namespace engine
