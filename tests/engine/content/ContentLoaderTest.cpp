/*
 * Loads the "prototypes" fixture and checks the settings, the stored resources, and where a
 * template's references point before and after it is instantiated. The fixture class loads in its
 * constructor, so each test starts with a filled resource store. The reference checks compare
 * object addresses, which tells a template's parts from those of its copy.
 */
#include "engine/ContentLoader.h"
#include "tests/engine/content/ContentTest.h"
#include "tests/engine/math/MathTestUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::test {
namespace {

// Turns the errors into text, so that a failed comparison prints what the loader complained of and
// not just a count.
std::vector<std::string> Describe(const std::vector<ContentError>& errors) {
    std::vector<std::string> lines;
    for (const ContentError& error : errors) lines.push_back(error.ToString());
    return lines;
}

class ContentLoaderTest : public ContentTest {
public:
    // ASSERT macros return from the function and cannot be used in a constructor, so a failed load
    // is recorded here and the test body still runs.
    ContentLoaderTest() { EXPECT_EQ(Describe(LoadContent(engine, Fixture("prototypes"))), std::vector<std::string>{}); }
};

TEST_F(ContentLoaderTest, ReadsSettingsTemplatesAssetsAndScenes) {
    EXPECT_EQ(engine.Settings().layers, (std::vector<std::string>{"Default", "Turrets"}));
    EXPECT_EQ(engine.Settings().firstScene, "Arena");
    EXPECT_EQ(engine.Settings().randomSeed, 7u);
    EXPECT_EQ(engine.Resources().TemplateCount(), 2u);
    EXPECT_EQ(engine.Resources().AssetCount(), 1u);
    EXPECT_EQ(engine.Resources().SceneCount(), 2u);
    EXPECT_FLOAT_EQ(engine.Resources().FindAsset<Tuning>("FastTuning")->speed, 2.5f);
    EXPECT_EQ(engine.Resources().FindAsset<Tuning>("FastTuning")->countRange, (Vec2Int{2, 5}));

    const GameObject& turret = *engine.Resources().FindTemplate("Turret");
    EXPECT_TRUE(turret.IsPrototype());
    // Index 1 is the position of "Turrets" in the layer list checked above, counting from zero.
    EXPECT_EQ(turret.GetLayer(), 1);
    EXPECT_TRUE(Near(turret.GetTransform().LocalPosition(), {1, 2, 0}));
    EXPECT_TRUE(SameRotation(turret.GetTransform().LocalRotation(), RotationZ(90)));
    Transform& tip = *turret.GetTransform().Find("Barrel/Tip");
    EXPECT_TRUE(Near(tip.LocalScale(), {0.5f, 0.5f, 0.5f}));
    EXPECT_FALSE(tip.GetGameObject().GetComponent<Recorder>()->IsEnabled());
}

TEST_F(ContentLoaderTest, ResolvesReferencesWithinTheTemplateAndToOthers) {
    const GameObject& turret = *engine.Resources().FindTemplate("Turret");
    const Linker& linker = *turret.GetComponent<Linker>();
    Transform& tip = *turret.GetTransform().Find("Barrel/Tip");
    EXPECT_EQ(linker.self.Get(), &turret);
    EXPECT_EQ(linker.inside.Get(), &turret.GetTransform().Find("Barrel")->GetGameObject());
    // A component reference resolves to the component itself, here the recorder on the tip, not to
    // the object that carries it.
    EXPECT_EQ(linker.insideRecorder.Get(), tip.GetGameObject().GetComponent<Recorder>());
    EXPECT_EQ(linker.outside.Get(), engine.Resources().FindTemplate("Shell"));
    EXPECT_EQ(linker.transforms, (std::vector<Ref<Transform>>{turret.GetTransform(), tip}));
    EXPECT_EQ(linker.tuning, engine.Resources().FindAsset<Tuning>("FastTuning"));
    EXPECT_EQ(linker.count, 3);
}

TEST_F(ContentLoaderTest, CopiesOfALoadedTemplatePointAtTheirOwnParts) {
    const GameObject& turret = *engine.Resources().FindTemplate("Turret");
    // Marks the end of the log so far, so that only the calls caused by the copy are compared
    // below.
    const std::size_t before = Calls().size();

    const GameObject& copy = engine.Instantiate(turret);

    const Linker& linker = *copy.GetComponent<Linker>();
    Transform& tip = *copy.GetTransform().Find("Barrel/Tip");
    EXPECT_EQ(linker.self.Get(), &copy);
    EXPECT_EQ(linker.insideRecorder.Get(), tip.GetGameObject().GetComponent<Recorder>());
    EXPECT_EQ(linker.outside.Get(), engine.Resources().FindTemplate("Shell"));  // outside the copy: kept
    EXPECT_EQ(linker.transforms, (std::vector<Ref<Transform>>{copy.GetTransform(), tip}));
    EXPECT_EQ(linker.tuning, turret.GetComponent<Linker>()->tuning);  // assets are shared
    // The linker's creation step already sees the tip's label, without the "in a template" ending,
    // so references point into the copy before the tip's own creation step has run. No
    // "tip.Enable" follows because the tip's recorder is disabled in the template.
    EXPECT_EQ(CallsFrom(before), (std::vector<std::string>{"linker sees tip", "tip.Create"}));
}

}  // namespace
}  // namespace engine::test
