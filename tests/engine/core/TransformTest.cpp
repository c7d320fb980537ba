/*
 * Tests how transforms combine with their parents, keep their sibling order and report world
 * values after changes. The first fixture holds one parent, whose turn and scale make the expected
 * numbers easy to work out by hand, and one child. The second is run once per named change: it
 * builds a chain, reads its world values, applies the change and compares what each transform then
 * reports with a fresh walk up its parents. That comparison is bit for bit, so the walk has to
 * combine values in the same order as the engine does.
 */
#include "engine/Engine.h"
#include "engine/math/BitCast.h"
#include "engine/reflect/ReadContext.h"
#include "engine/reflect/TypeRegistry.h"
#include "tests/engine/core/EngineTest.h"
#include "tests/engine/math/MathTestUtil.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace engine::test {
namespace {

// A parent moved to (10, 0), turned 90° counter-clockwise and doubled in size.
class TransformTest : public EngineTest {
public:
    // The members below are initialised before this body runs, so the child is already attached,
    // with its default local values, when the parent is moved, turned and scaled.
    TransformTest() {
        parent.GetTransform().SetLocalPosition({10, 0, 0});
        parent.GetTransform().SetLocalRotation(RotationZ(90));
        parent.GetTransform().SetLocalScale({2, 2, 2});
    }

    // Has to stay above child: members are initialised in the order of declaration, and child
    // needs this object's transform.
    GameObject& parent = engine.CreateObject("Parent");
    GameObject& child = engine.CreateObject("Child", &parent.GetTransform());
};

TEST_F(TransformTest, WorldPlacementFollowsTheParentChain) {
    Transform& transform = child.GetTransform();
    transform.SetLocalPosition({1, 0, 0});
    transform.SetLocalRotation(RotationZ(30));

    // Scale, then turn, then move: (1, 0) doubles to (2, 0), the quarter turn makes it (0, 2), and
    // the parent's position brings it to (10, 2). The rotations add up to 90 + 30 = 120 degrees.
    EXPECT_TRUE(Near(transform.Position(), {10, 2, 0}));
    EXPECT_TRUE(SameRotation(transform.Rotation(), RotationZ(120)));
    EXPECT_TRUE(Near(transform.LossyScale(), {2, 2, 2}));
    // The point is turned by the child's 30 degrees to (0.866, 0.5), doubled, and turned by the
    // parent's 90 degrees, which gives an offset of (-1, 1.732) from the child's position.
    EXPECT_TRUE(Near(transform.TransformPoint({1, 0, 0}), transform.Position() + Vec3{-2 * 0.5f, 2 * 0.8660254f, 0}));
    EXPECT_TRUE(Near(transform.InverseTransformPoint(transform.TransformPoint({3, -4, 0})), {3, -4, 0}));
    // Up has length 1 in spite of the scale: at 120 degrees it points along 210 degrees, (-0.866,
    // -0.5).
    EXPECT_TRUE(Near(transform.Up(), {-0.8660254f, -0.5f, 0}));

    // World setters work back to local values. The offset from the parent is (0, -4); undoing the
    // quarter turn gives (-4, 0), and undoing the scale gives (-2, 0).
    transform.SetPosition({10, -4, 0});
    EXPECT_TRUE(Near(transform.LocalPosition(), {-2, 0, 0}));
    transform.SetRotation(RotationZ(0));
    // The local turn has to cancel the parent's 90 degrees for the world rotation to be zero.
    EXPECT_TRUE(SameRotation(transform.LocalRotation(), RotationZ(-90)));
}

TEST_F(TransformTest, SetParentKeepsWorldPlacementOrLocalValues) {
    GameObject& loose = engine.CreateObject("Loose");
    loose.GetTransform().SetLocalPosition({10, 4, 0});
    loose.GetTransform().SetLocalRotation(RotationZ(90));

    // By default the world placement is kept and the local values are recomputed: the offset (0,
    // 4) turned back is (4, 0), halved (2, 0). The world scale stays 1 under a parent of scale 2.
    loose.GetTransform().SetParent(&parent.GetTransform());
    EXPECT_TRUE(Near(loose.GetTransform().Position(), {10, 4, 0}));
    EXPECT_TRUE(SameRotation(loose.GetTransform().Rotation(), RotationZ(90)));
    EXPECT_TRUE(Near(loose.GetTransform().LocalPosition(), {2, 0, 0}));
    EXPECT_TRUE(Near(loose.GetTransform().LossyScale(), {1, 1, 1}));

    // With false the local values are kept instead, so the local position (2, 0) is now read as a
    // world position.
    loose.GetTransform().SetParent(nullptr, false);
    EXPECT_TRUE(Near(loose.GetTransform().Position(), {2, 0, 0}));
    EXPECT_EQ(parent.GetTransform().ChildCount(), 1u);
}

TEST_F(TransformTest, RefusesToBecomeItsOwnAncestor) {
    // The request is ignored and both links stay as they were. Obeying it would close a loop, and
    // a walk up the parents would never end.
    parent.GetTransform().SetParent(&child.GetTransform());
    EXPECT_EQ(parent.GetTransform().Parent(), nullptr);
    EXPECT_EQ(child.GetTransform().Parent(), &parent.GetTransform());
}

TEST_F(TransformTest, TranslateMovesAlongTheObjectsOwnAxes) {
    // The child starts at the parent's origin, (10, 0). One unit along its own up leads to (9, 0);
    // a move stretched by the parent's scale would end at (8, 0).
    child.GetTransform().Translate({0, 1, 0});
    // The parent's turn points local up at world -x; its scale does not stretch the move.
    EXPECT_TRUE(Near(child.GetTransform().Position(), {9, 0, 0}));
}

TEST_F(TransformTest, SiblingOrderAndPathLookup) {
    GameObject& second = engine.CreateObject("Second", &parent.GetTransform());
    GameObject& third = engine.CreateObject("Third", &parent.GetTransform());
    engine.CreateObject("Leaf", &second.GetTransform());
    // Reads the children anew at each call, so that one lambda serves for the order after each
    // move.
    const auto order = [&] {
        std::vector<std::string> names;
        for (const Transform* node : parent.GetTransform().Children()) names.push_back(node->GetGameObject().GetName());
        return names;
    };

    EXPECT_EQ(third.GetTransform().SiblingIndex(), 2);
    third.GetTransform().SetSiblingIndex(0);
    EXPECT_EQ(order(), (std::vector<std::string>{"Third", "Child", "Second"}));
    // An index past the end is clamped to the last place, here 2.
    child.GetTransform().SetSiblingIndex(99);
    EXPECT_EQ(order(), (std::vector<std::string>{"Third", "Second", "Child"}));

    // A path names one child per level, separated by slashes. A single dot means the transform
    // itself, and a path with a missing step gives null.
    EXPECT_EQ(&parent.GetTransform().Find("Second/Leaf")->GetGameObject(),
              &second.GetTransform().Child(0)->GetGameObject());
    EXPECT_EQ(parent.GetTransform().Find("."), &parent.GetTransform());
    EXPECT_EQ(parent.GetTransform().Find("Second/Missing"), nullptr);
    EXPECT_EQ(&second.GetTransform().Root(), &parent.GetTransform());
}

// Every object's place among its parent's children as a search of them finds it, roots at
// 0; the objects that differ, by name.
std::vector<std::string> MisnumberedSiblings(const Scene& scene) {
    // The position found by counting is compared with the index each transform reports, so an
    // empty result means that both agree throughout the scene.
    std::vector<std::string> wrong;
    // A std::function rather than auto, because the lambda has to call itself by name.
    const std::function<void(const Transform&, int)> visit = [&](const Transform& node, int place) {
        if (node.SiblingIndex() != place) wrong.push_back(node.GetGameObject().GetName());
        for (std::size_t at = 0; at < node.ChildCount(); ++at) visit(*node.Child(at), static_cast<int>(at));
    };
    for (const GameObject* root : scene.Roots()) visit(root->GetTransform(), 0);
    return wrong;
}

// The kept sibling index after each kind of change to a parent's children, one after another.
TEST_F(TransformTest, SiblingIndexFollowsEveryChangeOfTheChildren) {
    GameObject& other = engine.CreateObject("Other");
    // The explicit return type is needed: without it the lambda would return a GameObject by
    // value.
    const auto under = [&](GameObject& holder, const char* name) -> GameObject& {
        return engine.CreateObject(name, &holder.GetTransform());
    };
    GameObject& a = under(parent, "A");
    GameObject& b = under(parent, "B");
    GameObject& c = under(parent, "C");
    GameObject& d = under(parent, "D");
    under(other, "O1");
    GameObject& shell = NewPrototype("Shell");
    NewPrototype("Core", &shell);
    // The steps build on one another, so their order matters. From Child, A, B, C, D the first six
    // lead to C, Child, D, B, A, which is why B then leaves from the middle and C from the front.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"first to the back", [&] { child.GetTransform().SetSiblingIndex(99); }},
        {"last to the front", [&] { child.GetTransform().SetSiblingIndex(0); }},
        {"forward within", [&] { a.GetTransform().SetSiblingIndex(3); }},
        {"back within", [&] { d.GetTransform().SetSiblingIndex(1); }},
        {"below the front", [&] { c.GetTransform().SetSiblingIndex(-5); }},
        {"to its own place", [&] { b.GetTransform().SetSiblingIndex(b.GetTransform().SiblingIndex()); }},
        {"a root asked to move", [&] { other.GetTransform().SetSiblingIndex(3); }},
        {"from the middle to another parent", [&] { b.GetTransform().SetParent(&other.GetTransform()); }},
        {"from the front to be a root", [&] { c.GetTransform().SetParent(nullptr); }},
        {"back in at the end", [&] { c.GetTransform().SetParent(&parent.GetTransform()); }},
        {"made under it", [&] { under(parent, "E"); }},
        {"a template copied under it", [&] { engine.Instantiate(shell, parent.GetTransform()); }},
        {"destroyed from the middle",
         [&] {
             // D stands second among the children here, so those after it have to move down by
             // one. The tick comes before the check, which thus sees the scene a frame after the
             // call.
             engine.Destroy(d);
             engine.Tick(kFrame);
         }},
        {"a parent with children destroyed",
         [&] {
             // By now this root holds O1 and also B, which an earlier step moved here.
             engine.Destroy(other);
             engine.Tick(kFrame);
         }},
    };
    for (const auto& [name, change] : changes) {
        change();
        EXPECT_EQ(MisnumberedSiblings(engine.GetScene()), std::vector<std::string>{}) << "after " << name;
    }
}

// Kept world values must equal what a walk up the parent chain derives now, bit
// for bit, whatever changed since they were last read.
Mat4 WalkedMatrix(const Transform& transform) {
    // The recursion multiplies from the root down, (Top * Upper) * Middle and so on. Float
    // products depend on their grouping, so another grouping could differ in the last bits and
    // fail the comparison.
    const Mat4 local = Mat4::TRS(transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale());
    return transform.Parent() ? WalkedMatrix(*transform.Parent()) * local : local;
}

Quat WalkedRotation(const Transform& transform) {
    const Transform* parent = transform.Parent();
    return parent ? WalkedRotation(*parent) * transform.LocalRotation() : transform.LocalRotation();
}

// Only the scales go in, with no rotation, so under turned and unevenly scaled parents this is not
// the full stretch that the matrix holds.
Vec3 WalkedScale(const Transform& transform) {
    const Transform* parent = transform.Parent();
    return parent ? Scale(WalkedScale(*parent), transform.LocalScale()) : transform.LocalScale();
}

// As bits, so that a NaN equals a NaN and a -0 differs from a +0.
std::vector<std::uint32_t> WorldValues(const Mat4& matrix, Vec3 position, Quat rotation, Vec3 scale) {
    std::vector<float> values(std::begin(matrix.m), std::end(matrix.m));
    values.insert(values.end(), {position.x, position.y, position.z, rotation.x, rotation.y, rotation.z, rotation.w,
                                 scale.x, scale.y, scale.z});
    std::vector<std::uint32_t> bits;
    // Comparing floats would fail wherever both sides hold a NaN, and the infinite position among
    // the changes can lead to one, as infinity times zero is NaN.
    for (const float value : values) bits.push_back(BitCast<std::uint32_t>(value));
    return bits;
}

// Some callers drop the result: there the call is made for the read itself, which leaves world
// values behind for a later change to outdate.
std::vector<std::uint32_t> KeptValues(const Transform& transform) {
    return WorldValues(transform.LocalToWorld(), transform.Position(), transform.Rotation(), transform.LossyScale());
}

std::vector<std::uint32_t> WalkedValues(const Transform& transform) {
    const Transform* parent = transform.Parent();
    // The position is derived from the parent's matrix and the local position, not taken out of
    // the transform's own matrix, where rounding might differ. A root's position is its local one,
    // unchanged.
    const Vec3 position = parent ? MultiplyPoint(WalkedMatrix(*parent), transform.LocalPosition()) : transform.LocalPosition();
    return WorldValues(WalkedMatrix(transform), position, WalkedRotation(transform), WalkedScale(transform));
}

// Resolves each reference to null. That is enough here, because the JSON read in these tests holds
// only numbers.
class NoReferences final : public ReferenceResolver {
public:
    GameObject* FindByPath(std::string_view) const override { return nullptr; }
    GameObject* FindTemplate(std::string_view) const override { return nullptr; }
    std::shared_ptr<TrackedObject> FindAsset(std::string_view) const override { return nullptr; }
};

// Declared early because Change takes the fixture as an argument while the fixture names Change as
// its parameter type.
class TransformKeptValuesTest;

struct Change {
    const char* name;
    std::function<void(TransformKeptValuesTest&)> apply;
};

// GoogleTest finds this overload by argument lookup and prints the name in place of the object's
// raw bytes.
void PrintTo(const Change& change, std::ostream* out) { *out << change.name; }

// A chain Top / Upper / Middle / Lower / Leaf, each turned, scaled and moved, a
// loose object beside it and a two-object template; every world value in the
// scene is read before the change, so each is kept when it happens.
class TransformKeptValuesTest : public EngineTest, public ::testing::WithParamInterface<Change> {
public:
    TransformKeptValuesTest() {
        Transform* parent = nullptr;
        for (const char* name : {"Top", "Upper", "Middle", "Lower", "Leaf"}) {
            Transform& link = engine.CreateObject(name, parent).GetTransform();
            // Runs from 1 to 5, so no two links share their local values: Top is turned 17 degrees
            // and sits at (1, -0.5), Leaf is turned 85 degrees and sits at (5, -2.5).
            const float step = static_cast<float>(chain.size() + 1);
            link.SetLocalPosition({step, -0.5f * step, 0});
            link.SetLocalRotation(RotationZ(17 * step));
            // Uneven on purpose of the checks: together with the turns it shears the lower links,
            // so the matrix and the separate rotation and scale each have to be right on their
            // own.
            link.SetLocalScale({1.5f, 0.75f, 1});
            chain.push_back(&link);
            parent = &link;
        }
        loose.GetTransform().SetLocalPosition({-3, 2, 0});
        loose.GetTransform().SetLocalRotation(RotationZ(-40));
        barrel.GetTransform().SetLocalPosition({0, 1, 0});
        barrel.GetTransform().SetLocalRotation(RotationZ(25));
        turret.GetTransform().SetLocalScale({2, 2, 1});
        for (const Transform* transform : SceneTransforms()) KeptValues(*transform);
        // The walk over the scene does not reach templates, so this one is read separately; its
        // clones then come from an object whose world values were already read.
        KeptValues(barrel.GetTransform());
    }

    // Collected afresh at each call, parents before children, so that clones made by a change are
    // included and destroyed objects are not.
    std::vector<const Transform*> SceneTransforms() {
        std::vector<const Transform*> all;
        const std::function<void(const Transform&)> visit = [&](const Transform& transform) {
            all.push_back(&transform);
            for (const Transform* child : transform.Children()) visit(*child);
        };
        for (const GameObject* root : engine.GetScene().Roots()) visit(root->GetTransform());
        return all;
    }

    void ReadTransformFields(Transform& transform, const char* json) {
        const NoReferences references;
        std::vector<ContentError> errors;
        ReadContext context(engine.Types(), references, "Level.json", errors);
        // Writes the local values through the registered fields, as content does, with no setter
        // called from the test. World values have to follow on this path too.
        ReadFields(nlohmann::json::parse(json), engine.Types().Get<Transform>(), &transform, nullptr, {}, context, "");
        EXPECT_TRUE(errors.empty());
    }

    std::vector<Transform*> chain;
    GameObject& loose = engine.CreateObject("Loose");
    GameObject& turret = NewPrototype("Turret");
    GameObject& barrel = NewPrototype("Barrel", &turret);
};

TEST_P(TransformKeptValuesTest, FollowEveryChange) {
    GetParam().apply(*this);
    // Parents are read before their children, and each transform is checked, not just the one that
    // was changed.
    for (const Transform* transform : SceneTransforms()) {
        SCOPED_TRACE(transform->GetGameObject().GetName());
        EXPECT_EQ(KeptValues(*transform), WalkedValues(*transform));
    }
}

// The last argument turns each change's name into part of a test name, so the names have to be
// unique and consist of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Changes, TransformKeptValuesTest,
    ::testing::Values(
        Change{"TopMoved", [](auto& t) { t.chain[0]->SetLocalPosition({4, 4, 0}); }},
        Change{"MiddleTurnedInWorld", [](auto& t) { t.chain[2]->SetRotation(RotationZ(5)); }},
        Change{"UpperScaled", [](auto& t) { t.chain[1]->SetLocalScale({3, 1, 1}); }},
        Change{"LowerPlacedInWorld", [](auto& t) { t.chain[3]->SetPositionAndRotation({1, 1, 0}, RotationZ(80)); }},
        Change{"TopMovedTwiceBetweenReads",
               [](auto& t) {
                   t.chain[0]->SetLocalPosition({4, 4, 0});
                   // Only the Leaf is read here, which brings the chain up to date once; the
                   // second move has to outdate it again.
                   KeptValues(*t.chain[4]);
                   t.chain[0]->Translate({0, 2, 0});
               }},
        Change{"TopMovedAgainAfterOnlyUpperWasRead",
               [](auto& t) {
                   t.chain[0]->SetLocalPosition({4, 4, 0});
                   // Upper is read after each of the first two changes while the links below it
                   // are not. They must not pass for current at the end just because their parent
                   // was.
                   KeptValues(*t.chain[1]);
                   t.chain[0]->SetLocalRotation(RotationZ(-70));
                   KeptValues(*t.chain[1]);
                   t.chain[0]->SetLocalScale({2, 1, 1});
               }},
        Change{"LowerMoved", [](auto& t) { t.chain[3]->SetLocalPosition({-2, 5, 0}); }},
        Change{"TopMovedThenTurnedBetweenReads",
               [](auto& t) {
                   t.chain[0]->SetLocalPosition({4, 4, 0});
                   KeptValues(*t.chain[4]);
                   t.chain[0]->SetLocalRotation(RotationZ(-70));
               }},
        Change{"UpperScaledThenMovedBetweenReads",
               [](auto& t) {
                   t.chain[1]->SetLocalScale({0.5f, 2, 1});
                   KeptValues(*t.chain[4]);
                   t.chain[1]->SetLocalPosition({-1, 3, 0});
               }},
        Change{"TopMovedToInfinity",
               [](auto& t) { t.chain[0]->SetLocalPosition({std::numeric_limits<float>::infinity(), 0, 0}); }},
        Change{"UpperMovedToNaNAndBackBetweenReads",
               [](auto& t) {
                   t.chain[1]->SetLocalPosition({0, std::numeric_limits<float>::quiet_NaN(), 0});
                   // Reads the chain while it holds NaN. After the move back no NaN may remain,
                   // though NaN compares unequal even to itself.
                   KeptValues(*t.chain[4]);
                   t.chain[1]->SetLocalPosition({2, -1, 0});
               }},
        Change{"MiddleDeactivatedAndMoved",
               [](auto& t) {
                   // An inactive object still has to follow both its own move and that of its
                   // parent.
                   t.chain[2]->GetGameObject().SetActive(false);
                   t.chain[2]->SetLocalPosition({3, 3, 0});
                   t.chain[1]->SetLocalPosition({-4, 0, 0});
               }},
        Change{"MiddleKeptByTheLooseWhenItsParentIsDestroyed",
               [](auto& t) {
                   KeptValues(*t.chain[4]);
                   // Middle leaves Upper before Upper is destroyed, so it survives with Lower and
                   // Leaf. The later move of the loose object has to reach them through the new
                   // link.
                   t.chain[2]->SetParent(&t.loose.GetTransform());
                   t.engine.Destroy(t.chain[1]->GetGameObject());
                   t.engine.Tick(EngineTest::kFrame);
                   t.loose.GetTransform().SetLocalPosition({6, 1, 0});
               }},
        Change{"MiddleMovedUnderLoose", [](auto& t) { t.chain[2]->SetParent(&t.loose.GetTransform()); }},
        Change{"LowerMovedUnderLooseKeepingLocals",
               [](auto& t) { t.chain[3]->SetParent(&t.loose.GetTransform(), false); }},
        Change{"UpperMadeARoot", [](auto& t) { t.chain[1]->SetParent(nullptr, false); }},
        Change{"LooseMovedAfterTakingTheMiddle",
               [](auto& t) {
                   t.chain[2]->SetParent(&t.loose.GetTransform(), false);
                   // Brings the values up to date under the new parent, so the turn that follows
                   // has to travel down from the loose object to the Leaf.
                   KeptValues(*t.chain[4]);
                   t.loose.GetTransform().SetLocalRotation(RotationZ(10));
               }},
        Change{"UpperMovedByContent", [](auto& t) { t.ReadTransformFields(*t.chain[1], R"({"localPosition": [7, 1]})"); }},
        Change{"UpperTurnedByContent", [](auto& t) { t.ReadTransformFields(*t.chain[1], R"({"localRotation": 33})"); }},
        Change{"UpperScaledByContent", [](auto& t) { t.ReadTransformFields(*t.chain[1], R"({"localScale": [2, 3]})"); }},
        Change{"TemplateClonedUnderTheMiddle", [](auto& t) { t.engine.Instantiate(t.turret, *t.chain[2]); }},
        Change{"TemplateClonedAndPlaced",
               [](auto& t) { t.engine.Instantiate(t.turret, Vec3{2, -1, 0}, RotationZ(60)); }}),
    [](const ::testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::test
