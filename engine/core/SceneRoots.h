#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

namespace engine {

class GameObject;

// The objects of a scene that have no parent, in creation order, found as they
// are walked, so that a walk from the roots that runs every frame builds no list.
// The walk goes by position up to the objects there were when the roots were
// asked for: objects created during it are not reached, and none is read from
// storage that their creation moved.
class SceneRoots {
public:
    using Objects = std::vector<std::unique_ptr<GameObject>>;

    class Iterator {
    public:
        using value_type = GameObject*;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(const Objects& objects, std::size_t index, std::size_t limit)
            : objects_(&objects), index_(index), limit_(limit) {
            SkipChildren();
        }

        GameObject* operator*() const { return (*objects_)[index_].get(); }
        Iterator& operator++() {
            ++index_;
            SkipChildren();
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return index_ == other.index_; }

    private:
        void SkipChildren();

        const Objects* objects_ = nullptr;
        std::size_t index_ = 0;
        std::size_t limit_ = 0;
    };

    explicit SceneRoots(const Objects& objects) : objects_(objects), limit_(objects.size()) {}

    Iterator begin() const { return {objects_, 0, limit_}; }
    Iterator end() const { return {objects_, limit_, limit_}; }
    // Counts as it goes.
    std::size_t size() const { return static_cast<std::size_t>(std::distance(begin(), end())); }

private:
    const Objects& objects_;
    std::size_t limit_;
};

}  // namespace engine
