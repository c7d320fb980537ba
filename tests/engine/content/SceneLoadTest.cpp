/*
 * Checks when a requested scene takes over: LoadScene leaves the current scene in place, and the
 * next Tick runs that scene's frame before swapping. The constructor enters "Arena" and runs one
 * frame, so its start steps are over before a test looks at the log.
 */
#include "engine/ContentLoader.h"
#include "tests/engine/content/ContentTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::test {
namespace {

// The fixture's "Arena" holds a surviving "Keeper" and a "Guard"; "Second" holds
// "A", whose linker points at the recorder of "B".
class SceneLoadTest : public ContentTest {
public:
    SceneLoadTest() {
        EXPECT_TRUE(LoadContent(engine, Fixture("prototypes")).empty());
        engine.LoadSceneNow("Arena");
        engine.Tick(kFrame);
    }
};

TEST_F(SceneLoadTest, ReplacesTheSceneAtTheEndOfTheFrameKeepingSurvivors) {
    // Held as Refs because the swap destroys the guard: a Ref then tests false, where a plain
    // pointer would dangle.
    const Ref<GameObject> keeper(engine.GetScene().FindByPath("Keeper"));
    const Ref<GameObject> guard(engine.GetScene().FindByPath("Guard"));
    ASSERT_TRUE(keeper && guard);

    engine.LoadScene("Second");
    EXPECT_EQ(engine.GetScene().GetName(), "Arena");
    std::size_t before = Calls().size();
    engine.Tick(kFrame);
    // The old scene finishes its frame, then the guard is torn down, then the new objects are
    // created. The linker sees "b" before "b.Create", so references across the scene are in place
    // before the creation steps reach their targets.
    EXPECT_EQ(CallsFrom(before),
              (std::vector<std::string>{"keeper.Fixed", "guard.Fixed", "keeper.Update", "guard.Update", "keeper.Late",
                                        "guard.Late", "guard.Disable", "guard.Destroy", "a.Create", "a.Enable",
                                        "linker sees b", "b.Create", "b.Enable"}));

    EXPECT_EQ(engine.GetScene().GetName(), "Second");
    EXPECT_TRUE(keeper);
    EXPECT_FALSE(guard);
    const GameObject* b = engine.GetScene().FindByPath("B");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(engine.GetScene().FindByPath("A")->GetComponent<Linker>()->insideRecorder.Get(),
              b->GetComponent<Recorder>());

    before = Calls().size();
    engine.Tick(kFrame);
    // The new objects get their start steps at the head of their first full frame. The keeper has
    // no second start, and its steps run ahead of theirs.
    EXPECT_EQ(CallsFrom(before),
              (std::vector<std::string>{"a.Start", "b.Start", "keeper.Fixed", "a.Fixed", "b.Fixed", "keeper.Update",
                                        "a.Update", "b.Update", "keeper.Late", "a.Late", "b.Late"}));
}

TEST_F(SceneLoadTest, UnknownSceneIsReportedAndChangesNothing) {
    engine.LoadScene("Nowhere");
    engine.Tick(kFrame);
    EXPECT_TRUE(capture->Contains("Scene 'Nowhere' is not in the content."));
    EXPECT_EQ(engine.GetScene().GetName(), "Arena");
    EXPECT_NE(engine.GetScene().FindByPath("Guard"), nullptr);
}

}  // namespace
}  // namespace engine::test
