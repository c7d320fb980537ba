/*
 * Checks the searches that find something by its type alone: scene objects carrying a component,
 * live components, and loaded assets. Each test makes several candidates in an order that differs
 * from the expected one, or adds candidates that must be passed over, so that a search using the
 * wrong order or ignoring state returns a different pointer. Scene searches go by the creation of
 * the object and asset searches by name, and a search without a match gives null.
 */
#include "engine/content/ResourceStore.h"
#include "engine/render/Sprite.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/core/EngineTest.h"

#include <gtest/gtest.h>

namespace engine::test {
namespace {

using FindByTypeTest = EngineTest;

TEST_F(FindByTypeTest, FindsTheFirstActiveSceneObjectCarryingTheComponentInCreationOrder) {
    GameObject& inactive = engine.CreateObject("Inactive");
    AddRecorder(inactive, "inactive");
    inactive.SetActive(false);
    GameObject& dying = engine.CreateObject("Dying");
    AddRecorder(dying, "dying");
    // No frame runs afterwards, so the object still exists when the search passes it over.
    engine.Destroy(dying);
    engine.CreateObject("Plain");
    GameObject& first = engine.CreateObject("First");
    Recorder& wanted = AddRecorder(first, "first");
    AddRecorder(engine.CreateObject("Second"), "second");

    EXPECT_EQ(engine.GetScene().FindObjectOfType<Recorder>(), &wanted);
    EXPECT_EQ(engine.GetScene().FindObjectOfType<Behaviour>(), &wanted) << "a base type finds derived components";
    EXPECT_EQ(engine.GetScene().FindObjectOfType<Rigidbody>(), nullptr);
}

// The live one made first, wherever the hierarchy has put it, and never one switched off.
TEST_F(FindByTypeTest, FindsTheFirstLiveComponentByTheCreationOfItsObject) {
    GameObject& dying = engine.CreateObject("Dying");
    AddRecorder(dying, "dying");
    engine.Destroy(dying);
    GameObject& switchedOff = engine.CreateObject("Switched off");
    AddRecorder(switchedOff, "switched off").SetEnabled(false);
    GameObject& holder = engine.CreateObject("Holder");
    GameObject& first = engine.CreateObject("First");
    Recorder& firstOfTwo = AddRecorder(first, "first of two");
    AddRecorder(first, "second of two");
    AddRecorder(holder, "made before, switched on after").SetEnabled(false);
    // Puts First under a root made after it, so its place in the hierarchy no longer agrees with
    // its creation order.
    first.GetTransform().SetParent(&engine.CreateObject("Later root").GetTransform());
    // Switching off and on again must not move it behind the second recorder of the same object.
    firstOfTwo.SetEnabled(false);
    firstOfTwo.SetEnabled(true);

    EXPECT_EQ(engine.GetScene().FirstLive<Recorder>(), &firstOfTwo);
    // This recorder was added and switched on last, but Holder was created before First, so it now
    // wins.
    holder.GetComponent<Recorder>()->SetEnabled(true);
    EXPECT_EQ(engine.GetScene().FirstLive<Recorder>(), holder.GetComponent<Recorder>());
    EXPECT_EQ(engine.GetScene().FindObjectOfType<Recorder>(), switchedOff.GetComponent<Recorder>())
        << "the search through every object takes a switched-off one too";
    EXPECT_EQ(engine.GetScene().FirstLive<Rigidbody>(), nullptr);
}

TEST_F(FindByTypeTest, FindsTheFirstLoadedAssetOfAKindByName) {
    auto zebra = std::make_shared<AudioClip>();
    auto alpha = std::make_shared<AudioClip>();
    // Added in reverse order of name, so returning the first one added would give Zebra.
    engine.Resources().AddAsset("Zebra", zebra);
    engine.Resources().AddAsset("Alpha", alpha);
    engine.Resources().AddAsset("Shape", std::make_shared<Sprite>());

    EXPECT_EQ(engine.Resources().FindAssetOfType<AudioClip>(), alpha);
    EXPECT_NE(engine.Resources().FindAssetOfType<Sprite>(), nullptr);
    EXPECT_EQ(engine.Resources().FindAssetOfType<Asset>(), alpha) << "Alpha comes first of all names";
}

TEST_F(FindByTypeTest, FindsNoAssetOfAKindNothingIsOf) {
    EXPECT_EQ(engine.Resources().FindAssetOfType<AudioClip>(), nullptr);
}

}  // namespace
}  // namespace engine::test
