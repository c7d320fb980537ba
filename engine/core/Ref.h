#pragma once

#include "engine/core/TrackedObject.h"

#include <memory>
#include <type_traits>

namespace engine {

// A safe reference to a scene object, component or template: reads as none once
// its target has been destroyed. Default-constructed means none.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    Ref(T& target) { Reset(&target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {
        Reset(other.Get());
    }

    T* Get() const {
        if (!lifeline_ || !lifeline_->target) return nullptr;
        return pointer_;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    void Reset(T* target = nullptr) {
        pointer_ = target;
        lifeline_ = target ? AsTracked(target)->GetLifeline() : nullptr;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    static const TrackedObject* AsTracked(const T* target) {
        if constexpr (std::is_convertible_v<const T*, const TrackedObject*>) {
            return target;
        } else {
            // Interfaces (IDamageTaker and the like) are not tracked themselves; their
            // implementing object is.
            return dynamic_cast<const TrackedObject*>(target);
        }
    }

    T* pointer_ = nullptr;
    std::shared_ptr<Lifeline> lifeline_;
};

}  // namespace engine
