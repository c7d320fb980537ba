#pragma once

#include "engine/core/TrackedObject.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

namespace engine {

class TypeRegistry;

// While a hierarchy is cloned: which copy stands for which original, so that
// references inside the hierarchy point at the copies and the rest stay as they are.
class CopyContext {
public:
    explicit CopyContext(const TypeRegistry& types) : types_(types) { copies_.reserve(kUsualEntries); }

    // Records are copied field by field through the registry, so that references
    // inside them are remapped like those held directly by a component.
    const TypeRegistry& Types() const { return types_; }

    // A second copy for the same original replaces the first.
    void Map(const TrackedObject& original, TrackedObject& copy) {
        copies_.push_back({&original, &copy, copies_.size()});
        sorted_ = false;
    }

    // Forgets every copy, keeping the storage for the next clone.
    void Clear() {
        copies_.clear();
        sorted_ = true;
    }

    template <class T>
    T* Remap(T* original) const {
        if (!original) return nullptr;
        const auto* tracked = dynamic_cast<const TrackedObject*>(original);
        TrackedObject* copy = CopyOf(tracked);
        if (!copy) return original;
        return dynamic_cast<T*>(copy);
    }

private:
    // Enough for a bullet or an enemy with its parts, in one allocation.
    static constexpr std::size_t kUsualEntries = 16;

    struct Entry {
        const TrackedObject* original = nullptr;
        TrackedObject* copy = nullptr;
        std::size_t order = 0;  // of mapping, so that the last of equal originals wins
    };

    // A clone maps every object before it remaps any reference, so the list is sorted
    // once and then searched: a bullet's handful of entries cost no allocation each.
    TrackedObject* CopyOf(const TrackedObject* original) const {
        const auto before = [](const Entry& a, const Entry& b) {
            if (a.original != b.original) return std::less<>{}(a.original, b.original);
            return a.order < b.order;
        };
        if (!sorted_) {
            std::sort(copies_.begin(), copies_.end(), before);
            sorted_ = true;
        }
        const auto after = std::upper_bound(
            copies_.begin(), copies_.end(), original,
            [](const TrackedObject* key, const Entry& entry) { return std::less<>{}(key, entry.original); });
        if (after == copies_.begin() || (after - 1)->original != original) return nullptr;
        return (after - 1)->copy;
    }

    const TypeRegistry& types_;
    mutable std::vector<Entry> copies_;
    mutable bool sorted_ = true;
};

}  // namespace engine
