/*
 * Checks what a copy made by Instantiate contains and when its steps run. The fixture builds a
 * template of a turret with a barrel under it, whose linker refers to parts of the template and to
 * one object outside it; after copying, the inner references must lead to the copy's own parts and
 * the outer one to the same object as before. Further tests cover copies of live objects, disabled
 * parts, placement, and the rule that templates themselves don't step.
 */
#include "engine/Engine.h"
#include "tests/engine/content/Linker.h"
#include "tests/engine/core/EngineTest.h"
#include "tests/engine/math/MathTestUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::test {
namespace {

// A template "Turret" whose linker points at itself, at its child "Barrel", at
// the barrel's recorder and at a live object outside the template.
class InstantiateTest : public EngineTest {
public:
    InstantiateTest() {
        engine.Types().Register<Linker>();
        AddRecorder(barrel, "barrel");
        barrel.GetTransform().SetLocalPosition({0, 1, 0});
        turret.GetTransform().SetLocalPosition({1, 2, 0});
        Linker& linker = turret.AddComponent<Linker>();
        linker.self = turret;
        linker.inside = barrel;
        linker.insideRecorder = barrel.GetComponent<Recorder>();
        linker.outside = outside;
        linker.transforms = {turret.GetTransform(), barrel.GetTransform(), outside.GetTransform()};
        linker.count = 3;
    }

    // The barrel is the first child; whatever a test adds to the turret later comes after it.
    static GameObject& BarrelOf(const GameObject& root) { return root.GetTransform().Child(0)->GetGameObject(); }

    // Holds for a copy of the template and for a copy of a copy alike, since it compares only with
    // the given root and the outside object.
    void ExpectLinkedInside(const GameObject& copy) {
        const Linker& linker = *copy.GetComponent<Linker>();
        const GameObject& copiedBarrel = BarrelOf(copy);
        EXPECT_EQ(linker.self.Get(), &copy);
        EXPECT_EQ(linker.inside.Get(), &copiedBarrel);
        EXPECT_EQ(linker.insideRecorder.Get(), copiedBarrel.GetComponent<Recorder>());
        EXPECT_EQ(linker.outside.Get(), &outside);
        EXPECT_EQ(linker.transforms, (std::vector<Ref<Transform>>{copy.GetTransform(), copiedBarrel.GetTransform(),
                                                                  outside.GetTransform()}));
        EXPECT_EQ(linker.count, 3);
    }

    // These three are initialised in this order before the constructor's body runs, and the barrel
    // needs the turret as its parent.
    GameObject& outside = engine.CreateObject("Outside");
    GameObject& turret = NewPrototype("Turret");
    GameObject& barrel = NewPrototype("Barrel", &turret);
};

TEST_F(InstantiateTest, CopiesFieldsAndPointsInsideReferencesAtTheCopy) {
    const GameObject& copy = engine.Instantiate(turret);

    EXPECT_FALSE(copy.IsPrototype());
    EXPECT_EQ(copy.GetName(), "Turret");
    EXPECT_EQ(BarrelOf(copy).GetComponent<Recorder>()->label, "barrel");
    ExpectLinkedInside(copy);
    EXPECT_EQ(turret.GetComponent<Linker>()->inside.Get(), &barrel);  // the template is untouched
}

TEST_F(InstantiateTest, CopyOfALiveObjectPointsAtItsOwnParts) {
    const GameObject& first = engine.Instantiate(turret);
    const GameObject& second = engine.Instantiate(first);
    ExpectLinkedInside(second);
    // Making the second copy must not redirect the first one's references.
    ExpectLinkedInside(first);
}

TEST_F(InstantiateTest, CreationStepsRunInsideTheCallOnTheFinishedCopy) {
    const std::size_t before = Calls().size();
    engine.Instantiate(turret);
    // No frame has run, so these lines come from the call itself. The linker's line already names
    // the barrel, ahead of the barrel's own creation step, so references are set before any step
    // runs.
    EXPECT_EQ(CallsFrom(before), (std::vector<std::string>{"linker sees barrel", "barrel.Create", "barrel.Enable"}));
}

TEST_F(InstantiateTest, CopiesDisabledComponentsAndInactiveObjectsAsTheyAre) {
    barrel.GetComponent<Recorder>()->SetEnabled(false);
    GameObject& hidden = NewPrototype("Hidden", &turret);
    AddRecorder(hidden, "hidden");
    hidden.SetActive(false);
    const std::size_t before = Calls().size();

    const GameObject& copy = engine.Instantiate(turret);
    engine.Tick(kFrame);

    // The disabled recorder is created but not enabled, while the one on the inactive object gets
    // no step at all, not even in the frame that follows.
    EXPECT_EQ(CallsFrom(before), (std::vector<std::string>{"linker sees barrel", "barrel.Create"}));
    EXPECT_FALSE(copy.GetTransform().Child(1)->GetGameObject().IsActiveSelf());
}

TEST_F(InstantiateTest, TypedCopyReturnsTheMatchingComponent) {
    // The barrel now has two recorders, so the copy has to return the one at the same position,
    // index 1, and not the first of that type.
    Recorder& second = AddRecorder(barrel, "second");
    Recorder& copy = engine.Instantiate(second);
    EXPECT_EQ(copy.label, "second");
    EXPECT_NE(&copy, &second);
    EXPECT_EQ(copy.GetGameObject().GetComponents<Recorder>().at(1), &copy);
}

TEST_F(InstantiateTest, PlacesTheCopyInTheWorldOrUnderAParent) {
    const GameObject& placed = engine.Instantiate(turret, Vec3{5, 5, 0}, RotationZ(90));
    EXPECT_TRUE(Near(placed.GetTransform().Position(), {5, 5, 0}));
    // The barrel sits at (0, 1, 0) in the turret. Turned by 90 degrees about z that is (-1, 0, 0),
    // which added to (5, 5, 0) gives (4, 5, 0).
    EXPECT_TRUE(Near(BarrelOf(placed).GetTransform().Position(), {4, 5, 0}));

    outside.GetTransform().SetLocalPosition({10, 0, 0});
    const GameObject& child = engine.Instantiate(turret, outside.GetTransform());
    EXPECT_EQ(child.GetTransform().Parent(), &outside.GetTransform());
    // Without a given position the template's own (1, 2, 0) counts relative to the parent at (10,
    // 0, 0).
    EXPECT_TRUE(Near(child.GetTransform().Position(), {11, 2, 0}));
}

TEST_F(InstantiateTest, TemplatesNeverStep) {
    AddRecorder(turret, "template");
    // On a live object these switches would log disable and enable steps.
    turret.SetActive(false);
    turret.SetActive(true);
    barrel.GetComponent<Recorder>()->SetEnabled(false);
    barrel.GetComponent<Recorder>()->SetEnabled(true);
    engine.Tick(kFrame);
    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(turret.IsPrototype());
    EXPECT_FALSE(turret.IsActiveInHierarchy());
}

}  // namespace
}  // namespace engine::test
