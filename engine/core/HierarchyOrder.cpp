/*
 * Decides which of two objects or components a depth-first walk meets first, without doing the
 * walk. Two objects are lifted to ancestors under a common parent, and the order of those siblings
 * decides.
 */
#include "engine/core/HierarchyOrder.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace engine {

namespace {

int Depth(const Transform& node) {
    int depth = 0;
    for (const Transform* above = node.Parent(); above; above = above->Parent()) ++depth;
    return depth;
}

// `steps` must not exceed the depth of the node, or the climb would go past its root.
const Transform& Up(const Transform& node, int steps) {
    const Transform* reached = &node;
    for (; steps > 0; --steps) reached = reached->Parent();
    return *reached;
}

// A sibling index and a creation index are different scales, so ranks compare only between nodes
// with the same parent, or between roots.
std::uint64_t RankAmongSiblings(const Transform& node) {
    return node.Parent() ? static_cast<std::uint64_t>(node.SiblingIndex()) : node.GetGameObject().CreationIndex();
}

// Two distinct children of one parent, or two roots.
bool EarlierSibling(const Transform& a, const Transform& b) { return RankAmongSiblings(a) < RankAmongSiblings(b); }

}  // namespace

HierarchyOrder::Place HierarchyOrder::PlaceOf(const Component& component) {
    const Transform& node = component.GetGameObject().GetTransform();
    return {&component, node.Parent(), RankAmongSiblings(node)};
}

bool HierarchyOrder::operator()(const GameObject& a, const GameObject& b) const {
    if (&a == &b) return false;
    const bool firstToLast = siblings_ == SiblingOrder::FirstToLast;
    // Most of what is sorted are roots (bullets, enemies, panels) or siblings (the enemies of one spawner).
    if (a.GetTransform().Parent() == b.GetTransform().Parent())
        return EarlierSibling(a.GetTransform(), b.GetTransform()) == firstToLast;
    const int depthA = Depth(a.GetTransform());
    const int depthB = Depth(b.GetTransform());
    // The deeper one is lifted to the depth of the other: with depths 3 and 1, x climbs two steps
    // and y none.
    const Transform* x = &Up(a.GetTransform(), depthA - std::min(depthA, depthB));
    const Transform* y = &Up(b.GetTransform(), depthB - std::min(depthA, depthB));
    // One holds the other: the holder comes first.
    if (x == y) return depthA < depthB;
    // Both climb in step from equal depth, so the loop ends at the roots at the latest, where both
    // parents are null.
    while (x->Parent() != y->Parent()) {
        x = x->Parent();
        y = y->Parent();
    }
    return EarlierSibling(*x, *y) == firstToLast;
}

bool HierarchyOrder::operator()(const Component& a, const Component& b) const {
    const GameObject& object = a.GetGameObject();
    if (&object != &b.GetGameObject()) return (*this)(object, b.GetGameObject());
    // Whichever is met first in the list comes first. A component compared with itself gives
    // false, as sorting requires.
    for (const auto& component : object.Components()) {
        if (component.get() == &a) return &a != &b;
        if (component.get() == &b) return false;
    }
    return false;
}

}  // namespace engine
