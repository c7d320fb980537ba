#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

namespace engine {

class GameObject;

// The objects of a scene that have no parent, in creation order, read from the list the
// scene keeps as objects lose and gain parents, so that a walk from the roots that runs
// every frame builds no list and passes over no object under them.
// The walk meets, in creation order, each object there was when the roots were asked for
// that is a root when the walk comes to its place: objects created during it are not
// reached, one that a step of the walk makes a root is met if its place is still ahead,
// and none is read from storage that a change of the list moved.
class SceneRoots {
public:
    struct Root {
        std::uint64_t creationIndex;
        GameObject* object;

        friend bool operator<(const Root& root, std::uint64_t creationIndex) { return root.creationIndex < creationIndex; }
        friend bool operator<(std::uint64_t creationIndex, const Root& root) { return creationIndex < root.creationIndex; }
    };
    using List = std::vector<Root>;

    class Iterator {
    public:
        using value_type = GameObject*;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(const List& roots, std::size_t at, std::uint64_t madeBefore)
            : roots_(&roots), at_(at), madeBefore_(madeBefore) {
            Meet();
        }

        GameObject* operator*() const { return (*roots_)[at_].object; }
        Iterator& operator++();
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const {
            return Done() == other.Done() && (Done() || at_ == other.at_);
        }

    private:
        bool Done() const { return !roots_ || at_ >= roots_->size() || (*roots_)[at_].creationIndex >= madeBefore_; }
        void Meet() {
            if (!Done()) met_ = (*roots_)[at_].creationIndex;
        }

        const List* roots_ = nullptr;
        std::size_t at_ = 0;
        std::uint64_t madeBefore_ = 0;
        // The creation index of the root last met, to find the walk's place again when a
        // step of it changed the list before that place.
        std::uint64_t met_ = 0;
    };

    SceneRoots(const List& roots, std::uint64_t madeBefore) : roots_(roots), madeBefore_(madeBefore) {}

    Iterator begin() const { return {roots_, 0, madeBefore_}; }
    Iterator end() const { return {roots_, roots_.size(), madeBefore_}; }
    // Counts as it goes.
    std::size_t size() const { return static_cast<std::size_t>(std::distance(begin(), end())); }

private:
    const List& roots_;
    std::uint64_t madeBefore_;
};

}  // namespace engine
