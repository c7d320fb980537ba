/*
 * Checks that sorting by hierarchy order gives the same sequence as walking the scene from its
 * roots. Two reference walks produce the expected lists, a recursive one that takes siblings first
 * to last and a stack-based one that takes them last to first, and shuffled copies are sorted back
 * to each. The other tests sort components, directly and through places read from them beforehand.
 * In both sibling orders a parent comes before what is under it, and components of one object keep
 * the order they were added in.
 */
#include "engine/core/HierarchyOrder.h"
#include "engine/core/Scene.h"
#include "tests/engine/core/EngineTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace engine::test {
namespace {

std::vector<std::string> Names(const std::vector<const GameObject*>& objects) {
    std::vector<std::string> names;
    for (const GameObject* object : objects) names.push_back(object->GetName());
    return names;
}

// Adds an object before its children, so each subtree forms one unbroken run in the list.
void WalkFirstToLast(const GameObject& object, std::vector<const GameObject*>& met) {
    met.push_back(&object);
    for (const Transform* child : object.GetTransform().Children()) WalkFirstToLast(child->GetGameObject(), met);
}

// The walk that takes the next object off a stack it pushed the roots and then each object's children on.
std::vector<const GameObject*> WalkFromAStack(const Scene& scene) {
    std::vector<const GameObject*> met;
    // What is pushed last is taken first, so roots and siblings come out last to first, while a
    // parent still precedes its children because they are pushed only once it has been taken.
    std::vector<const GameObject*> pending(scene.Roots().begin(), scene.Roots().end());
    while (!pending.empty()) {
        const GameObject* object = pending.back();
        pending.pop_back();
        met.push_back(object);
        for (const Transform* child : object->GetTransform().Children()) pending.push_back(&child->GetGameObject());
    }
    return met;
}

// Works on its own copy, so the caller can sort the same shuffled list again. Each object is
// placed by its transform.
std::vector<const GameObject*> Sorted(std::vector<const GameObject*> objects, SiblingOrder siblings) {
    HierarchyOrder(siblings).Sort(objects.begin(), objects.end(),
                                  [](const GameObject* object) -> const Component& { return object->GetTransform(); });
    return objects;
}

using HierarchyOrderTest = EngineTest;

// A hierarchy whose order is not the creation order: objects moved between parents, a
// child let go to be a root, a sibling moved to the front.
TEST_F(HierarchyOrderTest, SortsObjectsAsTheWalksFromTheRootsMeetThem) {
    GameObject& first = engine.CreateObject("First");
    GameObject& second = engine.CreateObject("Second");
    GameObject& a = engine.CreateObject("A", &first.GetTransform());
    GameObject& b = engine.CreateObject("B", &first.GetTransform());
    engine.CreateObject("A1", &a.GetTransform());
    GameObject& freed = engine.CreateObject("Freed", &a.GetTransform());
    GameObject& moved = engine.CreateObject("Moved");
    engine.CreateObject("Moved1", &moved.GetTransform());
    moved.GetTransform().SetParent(&second.GetTransform());
    engine.CreateObject("Second1", &second.GetTransform());
    // Let go from under A, it becomes the last root, after Second, although it was made before
    // Moved.
    freed.GetTransform().SetParent(nullptr);
    // Puts B ahead of A under First.
    b.GetTransform().SetSiblingIndex(0);

    std::vector<const GameObject*> walked;
    for (const GameObject* root : engine.GetScene().Roots()) WalkFirstToLast(*root, walked);
    // Spelled out by hand so that the comparisons below rest on a known order and not only on the
    // walk agreeing with the sort.
    ASSERT_EQ(Names(walked),
              (std::vector<std::string>{"First", "B", "A", "A1", "Second", "Moved", "Moved1", "Second1", "Freed"}));
    // For this scene: Freed, Second, Second1, Moved, Moved1, First, A, A1, B.
    const std::vector<const GameObject*> fromAStack = WalkFromAStack(engine.GetScene());
    for (std::vector<const GameObject*> shuffled : {walked, fromAStack}) {
        // For the walked list this starts at Second and moves First with everything under it to
        // the end.
        std::rotate(shuffled.begin(), shuffled.begin() + 4, shuffled.end());
        EXPECT_EQ(Names(Sorted(shuffled, SiblingOrder::FirstToLast)), Names(walked));
        // Reversing puts children ahead of their parents, so the sort has to restore that order
        // too and not just the order of siblings.
        std::reverse(shuffled.begin(), shuffled.end());
        EXPECT_EQ(Names(Sorted(shuffled, SiblingOrder::LastToFirst)), Names(fromAStack));
    }
}

TEST_F(HierarchyOrderTest, ComponentsOfOneObjectKeepTheirOrderAheadOfTheObjectsUnderIt) {
    GameObject& holder = engine.CreateObject("Holder");
    Recorder& firstOnHolder = AddRecorder(holder, "first");
    GameObject& child = engine.CreateObject("Child", &holder.GetTransform());
    Recorder& onChild = AddRecorder(child, "child");
    Recorder& secondOnHolder = AddRecorder(holder, "second");
    // Reversing the siblings must change nothing here: it affects neither components of one object
    // nor the relation of parent and child.
    for (const SiblingOrder siblings : {SiblingOrder::FirstToLast, SiblingOrder::LastToFirst}) {
        // Starts from the exact reverse of the expected result.
        std::vector<const Component*> components{&onChild, &secondOnHolder, &firstOnHolder};
        // The order also serves directly as a comparison for the standard sort.
        std::sort(components.begin(), components.end(), HierarchyOrder(siblings));
        EXPECT_EQ(components, (std::vector<const Component*>{&firstOnHolder, &secondOnHolder, &onChild}));
    }
}

// Places read once order as their components do: siblings by their place among them, and
// components of one object, or objects under different parents, as the hierarchy has them.
TEST_F(HierarchyOrderTest, PlacesReadOnceSortAsTheirComponents) {
    GameObject& root = engine.CreateObject("Root");
    GameObject& later = engine.CreateObject("Later");
    GameObject& a = engine.CreateObject("A", &root.GetTransform());
    GameObject& b = engine.CreateObject("B", &root.GetTransform());
    GameObject& deep = engine.CreateObject("Deep", &b.GetTransform());
    // B now precedes A, against their creation order, and Deep under it moves along.
    b.GetTransform().SetSiblingIndex(0);
    const Component* onDeep = &AddRecorder(deep, "deep");
    const Component* firstOnA = &AddRecorder(a, "first");
    const Component* onLater = &AddRecorder(later, "later");
    const Component* secondOnA = &AddRecorder(a, "second");
    // A transform has a place like any other component, and here it stands for its object.
    const Component* onRoot = &root.GetTransform();
    const Component* onB = &AddRecorder(b, "b");

    const struct {
        SiblingOrder siblings;
        std::vector<const Component*> expected;
    } cases[] = {
        {SiblingOrder::FirstToLast, {onRoot, onB, onDeep, firstOnA, secondOnA, onLater}},
        {SiblingOrder::LastToFirst, {onLater, onRoot, firstOnA, secondOnA, onB, onDeep}},
    };
    for (const auto& [siblings, expected] : cases) {
        // Sorting from both directions shows that the result doesn't depend on the order of the
        // input.
        for (const bool reversed : {false, true}) {
            std::vector<HierarchyOrder::Place> places;
            // The hierarchy is settled by now and stays unchanged until the places have been
            // sorted.
            for (const Component* component : {onDeep, firstOnA, onLater, secondOnA, onRoot, onB})
                places.push_back(HierarchyOrder::PlaceOf(*component));
            if (reversed) std::reverse(places.begin(), places.end());
            HierarchyOrder(siblings).Sort(
                places.begin(), places.end(),
                [](const HierarchyOrder::Place& place) -> const HierarchyOrder::Place& { return place; });
            std::vector<const Component*> sorted;
            for (const HierarchyOrder::Place& place : places) sorted.push_back(place.component);
            EXPECT_EQ(sorted, expected) << (reversed ? "from the reversed list" : "from the list as made");
        }
    }
}

}  // namespace
}  // namespace engine::test
