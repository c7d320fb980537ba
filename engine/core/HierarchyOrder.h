#pragma once

#include <iterator>
#include <utility>

namespace engine {

class Component;
class GameObject;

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

    // Of two objects of one scene, or of components on them; an object never comes before itself.
    bool operator()(const GameObject& a, const GameObject& b) const;
    bool operator()(const Component& a, const Component& b) const;
    bool operator()(const Component* a, const Component* b) const { return (*this)(*a, *b); }

    // Sorts items by the component `componentOf` gives for each. A record read in the order
    // its members became live is nearly in this order already (objects are made and switched
    // on parents first, mostly in creation order), and this sort takes about one comparison
    // per item for such a list, where a general sort would take many.
    template <class Iterator, class ComponentOf>
    void Sort(Iterator first, Iterator last, ComponentOf componentOf) const {
        for (Iterator next = first; next != last; ++next) {
            auto item = std::move(*next);
            Iterator hole = next;
            for (; hole != first && (*this)(componentOf(item), componentOf(*std::prev(hole))); --hole)
                *hole = std::move(*std::prev(hole));
            *hole = std::move(item);
        }
    }

private:
    SiblingOrder siblings_;
};

}  // namespace engine
