#include "engine/core/Scene.h"
#include "tests/engine/core/EngineTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace engine::test {
namespace {

std::vector<std::string> RootNames(const Scene& scene) {
    std::vector<std::string> names;
    for (const GameObject* root : scene.Roots()) names.push_back(root->GetName());
    return names;
}

class SceneRootsTest : public EngineTest {
public:
    GameObject& Make(const std::string& name, GameObject* parent = nullptr) {
        GameObject& object = engine.CreateObject(name, parent ? &parent->GetTransform() : nullptr);
        made.emplace_back(object);
        return object;
    }
    // What a pass over every object in creation order keeps: those without a parent.
    std::vector<std::string> ParentlessInCreationOrder() const {
        std::vector<std::string> names;
        for (const Ref<GameObject>& object : made) {
            if (object && !object->GetTransform().Parent()) names.push_back(object->GetName());
        }
        return names;
    }

    std::vector<Ref<GameObject>> made;
};

// The kept roots after each kind of change that gives an object a parent or takes it away.
TEST_F(SceneRootsTest, StayTheParentlessObjectsInCreationOrder) {
    GameObject& first = Make("First");
    GameObject& second = Make("Second");
    GameObject& held = Make("Held", &first);
    GameObject& third = Make("Third");
    GameObject& deep = Make("Deep", &held);
    GameObject& shell = NewPrototype("Shell");
    NewPrototype("Core", &shell);
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"made", [] {}},
        {"a child let go to be a root among them", [&] { held.GetTransform().SetParent(nullptr); }},
        {"a root moved under another", [&] { second.GetTransform().SetParent(&third.GetTransform()); }},
        {"moved from one parent to another", [&] { second.GetTransform().SetParent(&held.GetTransform()); }},
        {"the first root moved under the last", [&] { first.GetTransform().SetParent(&deep.GetTransform()); }},
        {"the first back to be a root", [&] { first.GetTransform().SetParent(nullptr); }},
        {"a template copied as a root", [&] { made.emplace_back(engine.Instantiate(shell)); }},
        {"a template copied under a root", [&] { made.emplace_back(engine.Instantiate(shell, third.GetTransform())); }},
        {"a root destroyed",
         [&] {
             engine.Destroy(third);
             engine.Tick(kFrame);
         }},
        {"a child destroyed",
         [&] {
             engine.Destroy(second);
             engine.Tick(kFrame);
         }},
        {"a root with children destroyed",
         [&] {
             engine.Destroy(held);
             engine.Tick(kFrame);
         }},
    };
    for (const auto& [name, change] : changes) {
        change();
        EXPECT_EQ(RootNames(engine.GetScene()), ParentlessInCreationOrder()) << "after " << name;
    }
    EXPECT_EQ(RootNames(engine.Resources().Prototypes()), std::vector<std::string>{"Shell"});
}

// Steps of a walk that move objects in and out of the roots: the walk meets each object made
// before it began that is a root when the walk reaches its place in creation order.
TEST_F(SceneRootsTest, AWalkMeetsWhatIsARootWhenItComesToItsPlace) {
    GameObject& r0 = Make("R0");
    GameObject& r1 = Make("R1");
    GameObject& c1 = Make("C1", &r0);
    Make("R2");
    GameObject& r3 = Make("R3");
    GameObject& c2 = Make("C2", &r3);
    GameObject& r4 = Make("R4");
    const std::map<std::string, std::function<void()>> steps = {
        {"R0",
         [&] {
             r0.GetTransform().SetParent(&r4.GetTransform());  // the one met leaves
             Make("New");                                      // made during the walk
         }},
        {"R1",
         [&] {
             c1.GetTransform().SetParent(nullptr);             // ahead: met
             r3.GetTransform().SetParent(&r1.GetTransform());  // ahead: passed
         }},
        {"C1",
         [&] {
             c2.GetTransform().SetParent(nullptr);             // ahead: met
             r1.GetTransform().SetParent(&c1.GetTransform());  // behind: leaves before the place
         }},
        {"R2", [&] { r0.GetTransform().SetParent(nullptr); }},  // behind: not met
    };
    std::vector<std::string> met;
    for (GameObject* root : engine.GetScene().Roots()) {
        met.push_back(root->GetName());
        if (const auto step = steps.find(root->GetName()); step != steps.end()) step->second();
    }
    EXPECT_EQ(met, (std::vector<std::string>{"R0", "R1", "C1", "R2", "C2", "R4"}));
}

}  // namespace
}  // namespace engine::test
