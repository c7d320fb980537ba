/*
 * Writes small sets of JSON content to a temporary directory, loads them into an engine, and
 * checks either the objects that result or the errors that are reported. The first fixture loads
 * one armoury of templates and a scene, then follows overrides and references through placed,
 * nested, copied and scene instances. The second runs once for each broken set and compares the
 * whole error list, so an additional follow-on error fails a case just as a missing one does. Both
 * pass the loader's result through the same text conversion, where an empty list means the content
 * loaded without errors.
 */
#include "engine/ContentLoader.h"
#include "tests/engine/content/ContentTest.h"
#include "tests/engine/math/MathTestUtil.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace engine::test {
namespace {

using Files = std::vector<std::pair<std::string, std::string>>;

// Keeps the loader's order, so a comparison with the result checks the sequence of errors as well
// as their text.
std::vector<std::string> Describe(const std::vector<ContentError>& errors) {
    std::vector<std::string> lines;
    for (const ContentError& error : errors) lines.push_back(error.ToString());
    return lines;
}

// A gun whose linker points into itself, and a turret placing two guns, the left one
// changed, and a battery placing a turret whose left gun it changes again.
const Files kArmoury = {
    {"project.json", R"({"layers": ["Default", "Turrets"]})"},
    {"templates/Gun.json", R"({"name": "Gun", "components": [
        {"type": "Linker", "self": {"path": "."}, "inside": {"path": "Barrel"},
         "insideRecorder": {"path": "Barrel"}, "count": 1}],
      "children": [{"name": "Barrel", "components": [{"type": "Recorder", "label": "barrel"}]}]})"},
    {"templates/Turret.json", R"({"name": "Turret", "components": [
        {"type": "Linker", "inside": {"path": "Left/Barrel"}}],
      "children": [
        {"instance": "Gun", "name": "Left", "layer": "Turrets", "position": [-1, 0],
         "components": {"Linker": {"count": 5}},
         "children": {"Barrel": {"active": false, "components": {"Recorder": {"label": "left barrel"}}}}},
        {"instance": "Gun", "name": "Right", "position": [1, 0]}]})"},
    {"templates/Battery.json", R"({"instance": "Turret", "name": "Battery", "scale": 2,
        "children": {"Left": {"components": {"Linker": {"count": 9}}}}})"},
    {"scenes/Range.json", R"({"name": "Range", "objects": [
        {"name": "Target", "components": [{"type": "Recorder", "label": "target"}]},
        {"instance": "Gun", "name": "Placed", "components": {"Linker": {"outside": {"path": "Target"}}}}]})"},
};

// Every test here starts with the armoury loaded. The base fixtures have already registered Linker
// and Recorder, which its files name as component types.
class TemplateInstanceTest : public ContentTest {
public:
    // An EXPECT is used because gtest's ASSERT macros return from the function and so cannot stand
    // in a constructor. After a failed load the test body therefore still runs, and the load
    // errors are the ones to read first.
    TemplateInstanceTest() {
        EXPECT_EQ(Describe(LoadContent(engine, WriteContent("armoury", kArmoury))), std::vector<std::string>{});
    }

    // The result of the lookup is dereferenced at once, so the name must be that of a template the
    // armoury holds.
    const GameObject& Template(const std::string& name) { return *engine.Resources().FindTemplate(name); }
    // A slash in the path goes down a level, so "Left/Barrel" is the barrel of the left gun. The
    // object must exist, since the found transform is dereferenced unchecked.
    static const GameObject& Child(const GameObject& root, const std::string& path) {
        return root.GetTransform().Find(path)->GetGameObject();
    }
};

// The left gun overrides its layer, position, count and barrel, while the right one changes only
// name and position. Comparing the two with Gun itself shows that each holds values of its own.
TEST_F(TemplateInstanceTest, AnInstanceIsAnOwnCopyWithItsOverrides) {
    const GameObject& turret = Template("Turret");
    const GameObject& left = Child(turret, "Left");
    const GameObject& right = Child(turret, "Right");
    ASSERT_EQ(turret.GetTransform().ChildCount(), 2u);

    // "Turrets" is the second name in the project's layer list, and layers count from 0, which
    // gives 1.
    EXPECT_EQ(left.GetLayer(), 1);
    // The file gives two numbers, [-1, 0], and the third coordinate is expected to stay 0.
    EXPECT_TRUE(Near(left.GetTransform().LocalPosition(), {-1, 0, 0}));
    // Gun sets the count to 1 and the turret's override replaces it with 5.
    EXPECT_EQ(left.GetComponent<Linker>()->count, 5);
    // Overrides for deeper objects are keyed by child path: the "Barrel" entry switches the object
    // off and also relabels its Recorder.
    EXPECT_FALSE(Child(left, "Barrel").IsActiveSelf());
    EXPECT_EQ(Child(left, "Barrel").GetComponent<Recorder>()->label, "left barrel");
    // What is not overridden comes from the template, which itself is left as it was.
    EXPECT_EQ(right.GetComponent<Linker>()->count, 1);
    EXPECT_EQ(Child(right, "Barrel").GetComponent<Recorder>()->label, "barrel");
    // An override written through to the shared template would show here as 5 instead of 1, and as
    // "left barrel" on the next line.
    EXPECT_EQ(Template("Gun").GetComponent<Linker>()->count, 1);
    EXPECT_EQ(Child(Template("Gun"), "Barrel").GetComponent<Recorder>()->label, "barrel");
}

// Both guns come from the same description with the same paths, "." and "Barrel", yet each must
// end up pointing at its own objects.
TEST_F(TemplateInstanceTest, PathsInsideAnInstanceResolveWithinIt) {
    const GameObject& turret = Template("Turret");
    for (const std::string name : {"Left", "Right"}) {
        const GameObject& gun = Child(turret, name);
        const Linker& linker = *gun.GetComponent<Linker>();
        // Addresses are compared, not names, so a reference left on the Gun template or on the
        // sibling gun fails even though the objects look alike. The streamed name tells which gun
        // it was.
        EXPECT_EQ(linker.self.Get(), &gun) << name;
        EXPECT_EQ(linker.inside.Get(), &Child(gun, "Barrel")) << name;
        EXPECT_EQ(linker.insideRecorder.Get(), Child(gun, "Barrel").GetComponent<Recorder>()) << name;
    }
    // The placing template's own paths reach into its instances by their new names.
    EXPECT_EQ(turret.GetComponent<Linker>()->inside.Get(), &Child(turret, "Left/Barrel"));
}

// Battery is itself an instance at the root of its file, so three layers of values meet in its
// left gun: Gun, then Turret, then Battery.
TEST_F(TemplateInstanceTest, InstancesNestAndTheOutermostOverrideWins) {
    const GameObject& battery = Template("Battery");
    EXPECT_EQ(battery.GetName(), "Battery");
    // A scale given as the single number 2 applies to all three axes.
    EXPECT_TRUE(Near(battery.GetTransform().LocalScale(), {2, 2, 2}));
    // The count goes from 1 in Gun to 5 in Turret to 9 in Battery, and the outermost value is the
    // one that stays.
    EXPECT_EQ(Child(battery, "Left").GetComponent<Linker>()->count, 9);
    // Battery overrides only the Linker of "Left", so the label that Turret gave the barrel must
    // survive the second round of overrides.
    EXPECT_EQ(Child(battery, "Left/Barrel").GetComponent<Recorder>()->label, "left barrel");
    // This path was written in Turret's file, but in the battery it must lead to the battery's own
    // barrel, not to the one in the Turret template.
    EXPECT_EQ(battery.GetComponent<Linker>()->inside.Get(), &Child(battery, "Left/Barrel"));
    EXPECT_EQ(Child(Template("Turret"), "Left").GetComponent<Linker>()->count, 5);
}

// Here the copy is made by Instantiate after loading, so the references are already resolved and
// have to be redirected from the template's objects to their counterparts in the copy.
TEST_F(TemplateInstanceTest, ACopyOfATemplateWithInstancesPointsAtItsOwnParts) {
    const GameObject& copy = engine.Instantiate(Template("Battery"));
    const GameObject& left = Child(copy, "Left");
    EXPECT_EQ(left.GetComponent<Linker>()->self.Get(), &left);
    EXPECT_EQ(left.GetComponent<Linker>()->insideRecorder.Get(), Child(left, "Barrel").GetComponent<Recorder>());
    EXPECT_EQ(copy.GetComponent<Linker>()->inside.Get(), &Child(copy, "Left/Barrel"));
}

// One component holds paths from two places: "outside" comes from the scene's override and starts
// at the scene, while "inside" comes from Gun and starts at the placed instance.
TEST_F(TemplateInstanceTest, ASceneOverrideResolvesItsPathsInTheScene) {
    engine.LoadSceneNow("Range");
    const GameObject* placed = engine.GetScene().FindByPath("Placed");
    // Stops the test before the pointer is dereferenced below.
    ASSERT_NE(placed, nullptr);
    const Linker& linker = *placed->GetComponent<Linker>();
    EXPECT_EQ(linker.outside.Get(), engine.GetScene().FindByPath("Target"));
    EXPECT_EQ(linker.inside.Get(), engine.GetScene().FindByPath("Placed/Barrel"));
}

// One set of files and the complete, ordered list of errors it must give. The name also serves as
// the gtest case name and as part of the directory name, so it has to be unique and made of
// letters, digits or underscores.
struct BrokenInstance {
    std::string name;
    Files files;
    std::vector<std::string> errors;
};

// gtest finds this overload by argument-dependent lookup and prints the case by its name instead
// of dumping its bytes.
void PrintTo(const BrokenInstance& broken, std::ostream* out) { *out << broken.name; }

// The valid template that the override cases place. Its Barrel has no components, which the case
// of the missing Recorder relies on. It must stay above the table below, because variables in one
// source file are initialized in order of definition.
const std::string kGun = R"({"name": "Gun", "components": [{"type": "Linker"}], "children": [{"name": "Barrel"}]})";

// The text lands inside the children array, so a single instance is found at /children/0. Several
// objects separated by commas can be passed too, as the case that places Gun twice does.
std::string TurretPlacing(const std::string& instance) {
    return R"({"name": "Turret", "children": [)" + instance + "]}";
}

// Four templates, each a chain of 70 objects whose last places the next template.
Files ChainOfDeepTemplates() {
    // An instance and the root of the template it places are the same object, so each placement
    // adds 69 levels, not 70. L0 reaches 70 + 3 x 69 = 277 levels and breaks the limit of 256,
    // while L1 on its own stays at 208, which is why only one error is expected.
    Files files;
    for (int level = 0; level < 4; ++level) {
        // The innermost object comes first: level 0 starts from {"instance": "L1"}, and level 3,
        // which has nothing to place, from an empty object.
        std::string chain = level < 3 ? R"({"instance": "L)" + std::to_string(level + 1) + R"("})" : R"({})";
        // Each pass wraps the chain in one more parent, so 69 passes around the innermost object
        // make 70.
        for (int depth = 0; depth < 69; ++depth) chain = R"({"children": [)" + chain + "]}";
        files.push_back({"templates/L" + std::to_string(level) + ".json", chain});
    }
    return files;
}

// Depth counts steps down from the root, so 49 names the 50th object in the chain and 0 gives an
// empty pointer.
std::string PointerAtDepth(int depth) {
    std::string pointer;
    for (int i = 0; i < depth; ++i) pointer += "/children/0";
    return pointer;
}

// Each error reads as file, JSON pointer, then expectation. A slash within a key is written ~1 in
// a pointer, so the child path "Barrel/Tip" appears as Barrel~1Tip. Order matters too: in the
// two-template cycle, building A reaches B first, so the error in B's file comes before the one in
// A's.
const std::vector<BrokenInstance> kBrokenInstances = {
    {"MissingTemplate",
     {{"templates/Turret.json", TurretPlacing(R"({"instance": "Cannon"})")}},
     {"templates/Turret.json: /children/0/instance: expected the name of a template, no template 'Cannon'"}},
    {"MissingTemplateInAScene",
     {{"scenes/S.json", R"({"name": "S", "objects": [{"instance": "Cannon"}]})"}},
     {"scenes/S.json: /objects/0/instance: expected the name of a template, no template 'Cannon'"}},
    {"TemplateNameNotAString",
     {{"templates/Turret.json", TurretPlacing(R"({"instance": 3})")}},
     {"templates/Turret.json: /children/0/instance: expected the name of a template, found number"}},
    {"TemplatePlacingItself",
     {{"templates/Turret.json", TurretPlacing(R"({"instance": "Turret"})")}},
     {"templates/Turret.json: /children/0/instance: expected a template that does not place itself, found the "
      "cycle Turret > Turret"}},
    // Each template of the cycle is built on its own, so each file tells where it closes.
    {"CycleThroughTwoTemplates",
     {{"templates/A.json", R"({"name": "A", "children": [{"instance": "B"}]})"},
      {"templates/B.json", R"({"name": "B", "children": [{"name": "Inner", "children": [{"instance": "A"}]}]})"}},
     {"templates/B.json: /children/0/children/0/instance: expected a template that does not place itself, found "
      "the cycle A > B > A",
      "templates/A.json: /children/0/instance: expected a template that does not place itself, found the cycle B > "
      "A > B"}},
    {"OverrideOfAMissingField",
     {{"templates/Gun.json", kGun},
      {"templates/Turret.json", TurretPlacing(R"({"instance": "Gun", "components": {"Linker": {"colour": 1}}})")}},
     {"templates/Turret.json: /children/0/components/Linker/colour: unknown field of Linker"}},
    {"OverrideOfAMissingChild",
     {{"templates/Gun.json", kGun},
      {"templates/Turret.json",
       TurretPlacing(R"({"instance": "Gun", "children": {"Barrel/Tip": {"active": false}}})")}},
     {"templates/Turret.json: /children/0/children/Barrel~1Tip: expected the path of an object in the instance, no "
      "object at 'Barrel/Tip'"}},
    {"OverrideOfAMissingComponent",
     {{"templates/Gun.json", kGun},
      {"templates/Turret.json",
       TurretPlacing(R"({"instance": "Gun", "children": {"Barrel": {"components": {"Recorder": {}}}}})")}},
     {"templates/Turret.json: /children/0/children/Barrel/components/Recorder: expected a component of the object, "
      "'Barrel' has no 'Recorder'"}},
    {"OverrideOfAFieldWithAWrongValue",
     {{"templates/Gun.json", kGun},
      {"templates/Turret.json", TurretPlacing(R"({"instance": "Gun", "components": {"Linker": {"count": "two"}}})")}},
     {"templates/Turret.json: /children/0/components/Linker/count: expected an integer, found string"}},
    {"ComponentsAsAList",
     {{"templates/Gun.json", kGun},
      {"templates/Turret.json", TurretPlacing(R"({"instance": "Gun", "components": [{"type": "Linker"}]})")}},
     {"templates/Turret.json: /children/0/components: expected an object of component fields by type name"}},
    {"ChildrenAsAList",
     {{"templates/Gun.json", kGun},
      {"templates/Turret.json", TurretPlacing(R"({"instance": "Gun", "children": [{"name": "Extra"}]})")}},
     {"templates/Turret.json: /children/0/children: expected an object of overrides by child path"}},
    {"UnknownMemberOfAnInstance",
     {{"templates/Gun.json", kGun}, {"templates/Turret.json", TurretPlacing(R"({"instance": "Gun", "colour": 1})")}},
     {"templates/Turret.json: /children/0/colour: unknown member of an instance"}},
    {"RenamingAChild",
     {{"templates/Gun.json", kGun},
      {"templates/Turret.json", TurretPlacing(R"({"instance": "Gun", "children": {"Barrel": {"name": "Pipe"}}})")}},
     {"templates/Turret.json: /children/0/children/Barrel/name: unknown member of an override"}},
    // What cannot be placed is told once, not again by every path into it.
    {"PathsIntoAnInstanceThatCannotBePlaced",
     {{"templates/Turret.json",
       R"({"name": "Turret", "components": [{"type": "Linker", "inside": {"path": "Left/Barrel"},
           "insideRecorder": {"path": "Left"}}], "children": [{"instance": "Cannon", "name": "Left"}]})"}},
     {"templates/Turret.json: /children/0/instance: expected the name of a template, no template 'Cannon'"}},
    {"InstanceOfAnUnreadableTemplate",
     {{"templates/Gun.json", R"({"name": "Gun", )"},
      {"templates/Turret.json",
       R"({"name": "Turret", "components": [{"type": "Linker", "inside": {"path": "Left/Barrel"}}],
           "children": [{"instance": "Gun", "name": "Left"}]})"}},
     {"templates/Gun.json: /: expected valid JSON: line 1, column 17: syntax error while parsing object key - "
      "unexpected end of input; expected string literal"}},
    {"InstanceOfATemplateThatIsNoObject",
     {{"templates/Gun.json", "[1]"},
      {"templates/Turret.json",
       R"({"name": "Turret", "components": [{"type": "Linker", "inside": {"path": "Left/Barrel"}}],
           "children": [{"instance": "Gun", "name": "Left"}]})"}},
     {"templates/Gun.json: /: expected an object description, found array"}},
    // 3 x 69 levels down, L3 is placed; its 50th object is the 257th level.
    {"HierarchyTooDeepThroughInstances",
     ChainOfDeepTemplates(),
     {"templates/L3.json: " + PointerAtDepth(49) +
      ": expected at most 256 objects within each other, instances included, found more"}},
    // A problem inside the placed template is its own file's, told once however often it is placed.
    {"ProblemInThePlacedTemplateToldOnce",
     {{"templates/Gun.json", R"({"name": "Gun", "components": [{"type": "Linker", "colour": 1}]})"},
      {"templates/Turret.json", TurretPlacing(R"({"instance": "Gun"}, {"instance": "Gun"})")}},
     {"templates/Gun.json: /components/0/colour: unknown field of Linker"}},
};

// ContentTest already derives from gtest's Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class BrokenInstanceTest : public ContentTest, public ::testing::WithParamInterface<BrokenInstance> {};

TEST_P(BrokenInstanceTest, NamesFilePointerAndExpectation) {
    // A copy is needed because the parameter is const and the shared project file still has to be
    // added to it.
    Files files = GetParam().files;
    files.insert(files.begin(), {"project.json", R"({"layers": ["Default"]})"});
    EXPECT_EQ(Describe(LoadContent(engine, WriteContent(GetParam().name, files))), GetParam().errors);
}

// The last argument names each test after its case instead of its index in the table.
INSTANTIATE_TEST_SUITE_P(Content, BrokenInstanceTest, ::testing::ValuesIn(kBrokenInstances),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace engine::test
