/*
 * Checks that a scene's lists of live components, asked for by type, stay right while objects and
 * components are switched, moved, added, destroyed or replaced by a scene change. A list is asked
 * for before the changes begin and again after them, so the tests cover how it is kept up to date
 * as well as how it is first filled. Most checks go through a helper that turns a list into sorted
 * Recorder labels.
 */
#include "engine/core/Scene.h"
#include "tests/engine/content/ContentTest.h"
#include "tests/engine/core/EngineTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace engine::test {
namespace {

// T may be a base such as Behaviour, but every live component of that kind in the scene must
// really be a Recorder, because the cast below does not check.
template <class T>
std::vector<std::string> LiveLabels(const Scene& scene) {
    std::vector<std::string> labels;
    for (const Component* component : scene.LiveComponents<T>())
        labels.push_back(static_cast<const Recorder*>(component)->label);
    // Sorting keeps the order within the scene's list out of the comparison.
    std::sort(labels.begin(), labels.end());
    return labels;
}

using LiveComponentsTest = EngineTest;

// The steps run on one scene and build on each other, so a step's expected labels depend on all
// the steps before it.
TEST_F(LiveComponentsTest, FollowsEveryWayAComponentStartsOrStopsBeingActiveAndEnabled) {
    GameObject& parent = engine.CreateObject("Parent");
    Recorder& parentRecorder = AddRecorder(parent, "parent");
    GameObject& child = engine.CreateObject("Child", &parent.GetTransform());
    AddRecorder(child, "child");
    GameObject& loose = engine.CreateObject("Loose");
    Recorder& looseRecorder = AddRecorder(loose, "loose");
    GameObject& shelf = engine.CreateObject("Shelf");
    shelf.SetActive(false);
    // Asked for once everything above is live: the record starts from the scene as it is.
    EXPECT_EQ(LiveLabels<Recorder>(engine.GetScene()), (std::vector<std::string>{"child", "loose", "parent"}));

    struct Step {
        const char* what;
        std::function<void()> change;
        std::vector<std::string> live;
    };
    // For example, the parent's recorder is switched off while its object is inactive, so
    // reactivating the parent brings back "child" but not "parent". Destroying "Loose" later takes
    // both "loose" and "second" away, but only once the frame has ended.
    const Step steps[] = {
        {"a switch turned off", [&] { looseRecorder.SetEnabled(false); }, {"child", "parent"}},
        {"and on again", [&] { looseRecorder.SetEnabled(true); }, {"child", "loose", "parent"}},
        {"a parent deactivated", [&] { parent.SetActive(false); }, {"loose"}},
        {"switched off while inactive", [&] { parentRecorder.SetEnabled(false); }, {"loose"}},
        {"reactivated", [&] { parent.SetActive(true); }, {"child", "loose"}},
        {"moved under an inactive object", [&] { child.GetTransform().SetParent(&shelf.GetTransform()); }, {"loose"}},
        {"moved out again", [&] { child.GetTransform().SetParent(nullptr); }, {"child", "loose"}},
        {"added to a live object", [&] { AddRecorder(loose, "second"); }, {"child", "loose", "second"}},
        {"added to an inactive one", [&] { AddRecorder(shelf, "shelved"); }, {"child", "loose", "second"}},
        {"destroyed: live to the end of the frame", [&] { engine.Destroy(loose); }, {"child", "loose", "second"}},
        {"the frame ended", [&] { engine.Tick(kFrame); }, {"child"}},
    };
    for (const Step& step : steps) {
        step.change();
        EXPECT_EQ(LiveLabels<Recorder>(engine.GetScene()), step.live) << step.what;
    }
    // Behaviour has not been asked for until now, so its list is filled from the scene as it
    // stands and must match the Recorder list that went through every step.
    EXPECT_EQ(LiveLabels<Behaviour>(engine.GetScene()), steps[std::size(steps) - 1].live)
        << "a kind first asked for late agrees with one kept all along";
    EXPECT_TRUE(LiveLabels<Recorder>(engine.Resources().Prototypes()).empty()) << "templates are never live";
}

// Each scene numbers its records in the order it is asked for them, so two scenes asked in
// opposite orders must each still answer every kind with its own list.
TEST_F(LiveComponentsTest, ScenesAskedForKindsInOtherOrdersKeepTheirOwnRecords) {
    Engine other;
    other.Types().Register<Recorder>();
    for (Engine* each : {&engine, &other}) {
        // Two objects with a Transform each but only one Recorder give the kinds different counts,
        // 2 and 1, so a mix-up between their lists shows.
        AddRecorder(each->CreateObject("WithRecorder"), "recorder");
        each->CreateObject("Bare");
    }
    // This engine is asked for Transform first and the other for Recorder first; the opposite
    // order is the point of the test.
    EXPECT_EQ(engine.GetScene().LiveComponents<Transform>().size(), 2u);
    EXPECT_EQ(engine.GetScene().LiveComponents<Recorder>().size(), 1u);
    EXPECT_EQ(other.GetScene().LiveComponents<Recorder>().size(), 1u);
    EXPECT_EQ(other.GetScene().LiveComponents<Transform>().size(), 2u);
}

// "Arena" holds a surviving "Keeper" and a "Guard"; "Second" holds "A" and "B".
using LiveComponentsAcrossScenesTest = ContentTest;

TEST_F(LiveComponentsAcrossScenesTest, ASceneChangeLeavesTheSurvivorsAndTheNewScenesComponents) {
    ASSERT_TRUE(LoadContent(engine, Fixture("prototypes")).empty());
    engine.LoadSceneNow("Arena");
    // Asking before the change matters: the list already exists when "Second" loads, so it has to
    // drop "guard", keep "keeper" and take in "a" and "b".
    EXPECT_EQ(LiveLabels<Recorder>(engine.GetScene()), (std::vector<std::string>{"guard", "keeper"}));
    engine.LoadSceneNow("Second");
    EXPECT_EQ(LiveLabels<Recorder>(engine.GetScene()), (std::vector<std::string>{"a", "b", "keeper"}));
}

}  // namespace
}  // namespace engine::test
