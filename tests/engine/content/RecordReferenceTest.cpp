/*
 * Checks that references nested in records, and in lists of records, are re-pointed when a
 * hierarchy is copied and resolved when a scene is loaded from JSON. Both tests build the same
 * shape, a "Root" with children "A" and "B" beside a separate "Outside", one in code and one in
 * content. ExpectPointsInside then compares addresses, so a reference left on the source hierarchy
 * fails even though the objects look alike.
 */
#include "engine/ContentLoader.h"
#include "engine/core/Behaviour.h"
#include "engine/reflect/TypeRegistry.h"
#include "tests/engine/content/ContentTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::test {
namespace {

// References held inside records, two levels deep: a roster lists squads, each
// squad names its leader and lists its members' recorders.
struct Member {
    Ref<Recorder> recorder;
    int rank = 0;

    static void Reflect(TypeBuilder<Member>& type) {
        type.Name("Member").Field("recorder", &Member::recorder).Field("rank", &Member::rank);
    }
};

struct Squad {
    Ref<GameObject> leader;
    std::vector<Member> members;

    static void Reflect(TypeBuilder<Squad>& type) {
        type.Name("Squad").Field("leader", &Squad::leader).Field("members", &Squad::members);
    }
};

class Roster : public Behaviour {
public:
    // One squad held directly and others in a list, so a nested reference is reached both through
    // a plain record field and through list elements.
    Squad first;
    std::vector<Squad> reserves;

    static void Reflect(TypeBuilder<Roster>& type) {
        type.Name("Roster").Base<Behaviour>().Field("first", &Roster::first).Field("reserves", &Roster::reserves);
    }
};

class RecordReferenceTest : public ContentTest {
public:
    RecordReferenceTest() {
        // Goes from the inside out: Member is held by Squad, and Squad by Roster.
        engine.Types().Register<Member>();
        engine.Types().Register<Squad>();
        engine.Types().Register<Roster>();
    }

    // The roster on `root` must point into root's own hierarchy (children "A" and
    // "B"), except for the one member that names an object outside it.
    static void ExpectPointsInside(const GameObject& root, const GameObject& outside) {
        const Roster& roster = *root.GetComponent<Roster>();
        // The children are taken by position, so a caller must add "A" before "B".
        const GameObject& a = root.GetTransform().Child(0)->GetGameObject();
        const GameObject& b = root.GetTransform().Child(1)->GetGameObject();
        EXPECT_EQ(roster.first.leader.Get(), &a);
        // A failed ASSERT leaves only this helper, not the test that called it; it is here to keep
        // the indexing below within the list.
        ASSERT_EQ(roster.first.members.size(), 2u);
        EXPECT_EQ(roster.first.members[0].recorder.Get(), a.GetComponent<Recorder>());
        EXPECT_EQ(roster.first.members[1].recorder.Get(), outside.GetComponent<Recorder>());
        EXPECT_EQ(roster.first.members[1].rank, 2);
        ASSERT_EQ(roster.reserves.size(), 1u);
        // The root counts as part of its own hierarchy: a reference to it must name the copy's
        // root, not the source's.
        EXPECT_EQ(roster.reserves[0].leader.Get(), &root);
        ASSERT_EQ(roster.reserves[0].members.size(), 1u);
        EXPECT_EQ(roster.reserves[0].members[0].recorder.Get(), b.GetComponent<Recorder>());
    }
};

TEST_F(RecordReferenceTest, InstantiatePointsReferencesInsideRecordsAtTheCopy) {
    GameObject& outside = engine.CreateObject("Outside");
    AddRecorder(outside, "outside");
    GameObject& root = NewPrototype("Root");
    GameObject& a = NewPrototype("A", &root);
    GameObject& b = NewPrototype("B", &root);
    AddRecorder(a, "a");
    AddRecorder(b, "b");
    Roster& roster = root.AddComponent<Roster>();
    // The second member points outside the hierarchy and must keep its target through each copy.
    // Its rank of 2 shows that plain data beside a reference is carried along.
    roster.first = {a, {{a.GetComponent<Recorder>(), 1}, {outside.GetComponent<Recorder>(), 2}}};
    roster.reserves = {{root, {{b.GetComponent<Recorder>(), 3}}}};

    const GameObject& copy = engine.Instantiate(root);
    ExpectPointsInside(copy, outside);
    // Copies the live copy again. Its references were already moved once and must now move to the
    // second copy instead of staying on the first.
    ExpectPointsInside(engine.Instantiate(copy), outside);
    ExpectPointsInside(root, outside);  // the template keeps its own
}

TEST_F(RecordReferenceTest, SceneLoadingPointsReferencesInsideRecordsAtTheSceneObjects) {
    // The roster names "Root/A" and "Root/B" before those children appear in the text, so the
    // paths cannot be resolved in reading order. Paths start at the top of the scene, and one
    // given for a recorder field names the object that carries the recorder. The last member
    // leaves out its rank, which loads without an error.
    const auto content = WriteContent(
        "records", {{"project.json", R"({"firstScene": "Field"})"},
                    {"scenes/Field.json", R"({"name": "Field", "objects": [
                        {"name": "Outside", "components": [{"type": "Recorder", "label": "outside"}]},
                        {"name": "Root", "components": [{"type": "Roster",
                          "first": {"leader": {"path": "Root/A"},
                                    "members": [{"recorder": {"path": "Root/A"}, "rank": 1},
                                                {"recorder": {"path": "Outside"}, "rank": 2}]},
                          "reserves": [{"leader": {"path": "Root"}, "members": [{"recorder": {"path": "Root/B"}}]}]}],
                         "children": [{"name": "A", "components": [{"type": "Recorder", "label": "a"}]},
                                      {"name": "B", "components": [{"type": "Recorder", "label": "b"}]}]}]})"}});
    ASSERT_TRUE(LoadContent(engine, content).empty());
    // Makes the scene current at once, so the lookups below need no tick in between.
    engine.LoadSceneNow("Field");

    const GameObject* root = engine.GetScene().FindByPath("Root");
    const GameObject* outside = engine.GetScene().FindByPath("Outside");
    ASSERT_TRUE(root && outside);
    // Scene objects are live, unlike the prototypes that the copying test starts from.
    EXPECT_FALSE(root->IsPrototype());
    ExpectPointsInside(*root, *outside);
}

}  // namespace
}  // namespace engine::test
