#pragma once

#include "engine/core/TrackedObject.h"

#include <unordered_map>

namespace engine {

class TypeRegistry;

// While a hierarchy is cloned: which copy stands for which original, so that
// references inside the hierarchy point at the copies and the rest stay as they are.
class CopyContext {
public:
    explicit CopyContext(const TypeRegistry& types) : types_(types) {}

    // Records are copied field by field through the registry, so that references
    // inside them are remapped like those held directly by a component.
    const TypeRegistry& Types() const { return types_; }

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
    const TypeRegistry& types_;
    std::unordered_map<const TrackedObject*, TrackedObject*> copies_;
};

}  // namespace engine
