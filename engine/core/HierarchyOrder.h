#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace engine {

class Component;
class GameObject;
class Transform;

// The order in which a depth-first walk from a scene's roots meets its objects: each
// object before the objects under it, and the components of one object in their own
// order. Siblings (roots among themselves in creation order) are taken first to last,
// or last to first as a walk does that takes the next object off the top of a stack it
// pushed the children on. Records kept in no order (LiveComponents) are sorted by it
// to give what such a walk would have found, ties between equals decided alike.
enum class SiblingOrder { FirstToLast, LastToFirst };

class HierarchyOrder {
public:
    explicit HierarchyOrder(SiblingOrder siblings = SiblingOrder::FirstToLast) : siblings_(siblings) {}

    // What orders a component's object among its siblings, read once, so that a sort of many
    // items puts two siblings (most of what is sorted) in order without reading their objects.
    // It stays true while the hierarchy does not change.
    struct Place {
        const Component* component;
        const Transform* parent;
        std::uint64_t rank;  // among the siblings, or among the roots
    };
    static Place PlaceOf(const Component& component);

    // Of two objects of one scene, or of components on them; an object never comes before itself.
    bool operator()(const GameObject& a, const GameObject& b) const;
    bool operator()(const Component& a, const Component& b) const;
    bool operator()(const Component* a, const Component* b) const { return (*this)(*a, *b); }
    // Two places of one rank under one parent are one object's.
    bool operator()(const Place& a, const Place& b) const {
        if (a.parent == b.parent && a.rank != b.rank)
            return (a.rank < b.rank) == (siblings_ == SiblingOrder::FirstToLast);
        return (*this)(*a.component, *b.component);
    }

    // Sorts items by the component, or the place, `componentOf` gives for each. A record read
    // in the order its members became live is nearly in this order already (objects are made
    // and switched on parents first, mostly in creation order), and this sort takes about one
    // comparison per item for such a list, where a general sort would take many.
    template <class Iterator, class ComponentOf>
    void Sort(Iterator first, Iterator last, ComponentOf componentOf) const {
        if (first == last) return;
        for (Iterator next = std::next(first); next != last; ++next) {
            // One in place already is left where it is.
            if (!(*this)(componentOf(*next), componentOf(*std::prev(next)))) continue;
            auto item = std::move(*next);
            Iterator hole = next;
            do {
                *hole = std::move(*std::prev(hole));
                --hole;
            } while (hole != first && (*this)(componentOf(item), componentOf(*std::prev(hole))));
            *hole = std::move(item);
        }
    }

private:
    SiblingOrder siblings_;
};

}  // namespace engine
