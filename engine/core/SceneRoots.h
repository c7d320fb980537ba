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

        // Past the last root.
        Iterator() = default;
        // At the first root made before `madeBefore`.
        Iterator(const List& roots, std::uint64_t madeBefore) : roots_(&roots), at_(0), madeBefore_(madeBefore) {
            Meet();
        }

        GameObject* operator*() const { return (*roots_)[at_].object; }
        Iterator& operator++() {
            const List& roots = *roots_;
            if (at_ < roots.size() && roots[at_].creationIndex == met_) {
                ++at_;
            } else {
                // A step of the walk changed the list before this place.
                at_ = FirstMadeAfter(roots, met_);
            }
            Meet();
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return at_ == other.at_; }

    private:
        static constexpr std::size_t kPast = SIZE_MAX;

        static std::size_t FirstMadeAfter(const List& roots, std::uint64_t creationIndex);
        void Meet() {
            const List& roots = *roots_;
            if (at_ < roots.size() && roots[at_].creationIndex < madeBefore_) {
                met_ = roots[at_].creationIndex;
            } else {
                at_ = kPast;
            }
        }

        const List* roots_ = nullptr;
        std::size_t at_ = kPast;
        std::uint64_t madeBefore_ = 0;
        // The creation index of the root last met, to find the walk's place again.
        std::uint64_t met_ = 0;
    };

    SceneRoots(const List& roots, std::uint64_t madeBefore) : roots_(roots), madeBefore_(madeBefore) {}

    Iterator begin() const { return {roots_, madeBefore_}; }
    Iterator end() const { return {}; }
    // Counts as it goes.
    std::size_t size() const { return static_cast<std::size_t>(std::distance(begin(), end())); }

private:
    const List& roots_;
    std::uint64_t madeBefore_;
};

}  // namespace engine
