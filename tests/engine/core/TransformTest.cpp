#include "engine/Engine.h"
#include "tests/engine/core/EngineTest.h"
#include "tests/engine/math/MathTestUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::test {
namespace {

// A parent moved to (10, 0), turned 90° counter-clockwise and doubled in size.
class TransformTest : public EngineTest {
public:
    TransformTest() {
        parent.GetTransform().SetLocalPosition({10, 0, 0});
        parent.GetTransform().SetLocalRotation(RotationZ(90));
        parent.GetTransform().SetLocalScale({2, 2, 2});
    }

    GameObject& parent = engine.CreateObject("Parent");
    GameObject& child = engine.CreateObject("Child", &parent.GetTransform());
};

TEST_F(TransformTest, WorldPlacementFollowsTheParentChain) {
    Transform& transform = child.GetTransform();
    transform.SetLocalPosition({1, 0, 0});
    transform.SetLocalRotation(RotationZ(30));

    EXPECT_TRUE(Near(transform.Position(), {10, 2, 0}));
    EXPECT_TRUE(SameRotation(transform.Rotation(), RotationZ(120)));
    EXPECT_TRUE(Near(transform.LossyScale(), {2, 2, 2}));
    EXPECT_TRUE(Near(transform.TransformPoint({1, 0, 0}), transform.Position() + Vec3{-2 * 0.5f, 2 * 0.8660254f, 0}));
    EXPECT_TRUE(Near(transform.InverseTransformPoint(transform.TransformPoint({3, -4, 0})), {3, -4, 0}));
    EXPECT_TRUE(Near(transform.Up(), {-0.8660254f, -0.5f, 0}));

    transform.SetPosition({10, -4, 0});
    EXPECT_TRUE(Near(transform.LocalPosition(), {-2, 0, 0}));
    transform.SetRotation(RotationZ(0));
    EXPECT_TRUE(SameRotation(transform.LocalRotation(), RotationZ(-90)));
}

TEST_F(TransformTest, SetParentKeepsWorldPlacementOrLocalValues) {
    GameObject& loose = engine.CreateObject("Loose");
    loose.GetTransform().SetLocalPosition({10, 4, 0});
    loose.GetTransform().SetLocalRotation(RotationZ(90));

    loose.GetTransform().SetParent(&parent.GetTransform());
    EXPECT_TRUE(Near(loose.GetTransform().Position(), {10, 4, 0}));
    EXPECT_TRUE(SameRotation(loose.GetTransform().Rotation(), RotationZ(90)));
    EXPECT_TRUE(Near(loose.GetTransform().LocalPosition(), {2, 0, 0}));
    EXPECT_TRUE(Near(loose.GetTransform().LossyScale(), {1, 1, 1}));

    loose.GetTransform().SetParent(nullptr, false);
    EXPECT_TRUE(Near(loose.GetTransform().Position(), {2, 0, 0}));
    EXPECT_EQ(parent.GetTransform().ChildCount(), 1u);
}

TEST_F(TransformTest, RefusesToBecomeItsOwnAncestor) {
    parent.GetTransform().SetParent(&child.GetTransform());
    EXPECT_EQ(parent.GetTransform().Parent(), nullptr);
    EXPECT_EQ(child.GetTransform().Parent(), &parent.GetTransform());
}

TEST_F(TransformTest, TranslateMovesAlongTheObjectsOwnAxes) {
    child.GetTransform().Translate({0, 1, 0});
    // The parent's turn points local up at world -x; its scale does not stretch the move.
    EXPECT_TRUE(Near(child.GetTransform().Position(), {9, 0, 0}));
}

TEST_F(TransformTest, SiblingOrderAndPathLookup) {
    GameObject& second = engine.CreateObject("Second", &parent.GetTransform());
    GameObject& third = engine.CreateObject("Third", &parent.GetTransform());
    engine.CreateObject("Leaf", &second.GetTransform());
    const auto order = [&] {
        std::vector<std::string> names;
        for (const Transform* node : parent.GetTransform().Children()) names.push_back(node->GetGameObject().GetName());
        return names;
    };

    EXPECT_EQ(third.GetTransform().SiblingIndex(), 2);
    third.GetTransform().SetSiblingIndex(0);
    EXPECT_EQ(order(), (std::vector<std::string>{"Third", "Child", "Second"}));
    child.GetTransform().SetSiblingIndex(99);
    EXPECT_EQ(order(), (std::vector<std::string>{"Third", "Second", "Child"}));

    EXPECT_EQ(&parent.GetTransform().Find("Second/Leaf")->GetGameObject(),
              &second.GetTransform().Child(0)->GetGameObject());
    EXPECT_EQ(parent.GetTransform().Find("."), &parent.GetTransform());
    EXPECT_EQ(parent.GetTransform().Find("Second/Missing"), nullptr);
    EXPECT_EQ(&second.GetTransform().Root(), &parent.GetTransform());
}

}  // namespace
}  // namespace engine::test
