#include "engine/core/Behaviour.h"
#include "engine/Engine.h"
#include "engine/reflect/CopyContext.h"
#include "engine/reflect/TypeRegistry.h"
#include "tests/engine/core/EngineTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::test {
namespace {

// Clones copy fields by a plan worked out from the first object of a type. The
// fixture's component is laid out to trip a plan that got an offset wrong: a
// polymorphic base ahead of the tracked part, a registered base with fields of its
// own, plain fields side by side and split by others, a record holding a reference,
// and a field whose every write marks what depends on it.
class Ballast {
public:
    virtual ~Ballast() = default;
    double weight = 0;
};

struct Mount {
    Ref<GameObject> target;
    float angle = 0;

    static void Reflect(TypeBuilder<Mount>& type) {
        type.Name("Mount").Field("target", &Mount::target).Field("angle", &Mount::angle);
    }
};

class Gauge : public Behaviour {
public:
    int low = 0;
    int high = 0;
    std::string unit;
    float scale = 1;

    static void Reflect(TypeBuilder<Gauge>& type) {
        type.Name("Gauge")
            .Base<Behaviour>()
            .Field("low", &Gauge::low)
            .Field("high", &Gauge::high)
            .Field("unit", &Gauge::unit)
            .Field("scale", &Gauge::scale);
    }
};

class Dial : public Ballast, public Gauge {
public:
    bool lit = false;
    Vec3 offset;
    Ref<GameObject> needle;
    Color tint;
    Mount mount;
    std::vector<int> marks;
    Quat turn;
    int staleMarks = 0;  // not a field: how often a write of `turn` marked the object

    void MarkStale() { ++staleMarks; }

    static void Reflect(TypeBuilder<Dial>& type) {
        type.Name("Dial")
            .Base<Gauge>()
            .Field("lit", &Dial::lit)
            .Field("offset", &Dial::offset)
            .Field("needle", &Dial::needle)
            .Field("tint", &Dial::tint)
            .Field("mount", &Dial::mount)
            .Field("marks", &Dial::marks)
            .Field("turn", &Dial::turn)
            .MarksStale(&Dial::MarkStale);
    }
};

// Not registered: its objects are copied as the registered base they are handed in as.
class SecondHandDial : public Dial {};

void Fill(Dial& dial, int seed, GameObject* needle, GameObject* target) {
    const auto value = static_cast<float>(seed);
    dial.weight = value;
    dial.low = seed;
    dial.high = seed + 1;
    dial.unit = "unit " + std::to_string(seed);
    dial.scale = value / 2;
    dial.lit = seed % 2 == 1;
    dial.offset = {value, value + 1, value + 2};
    dial.needle.Reset(needle);
    dial.tint = {value / 10, 0.5f, 0.25f, 1};
    dial.mount = {Ref<GameObject>(target), value * 3};
    dial.marks = {seed, seed * 2};
    dial.turn = RotationZ(value);
}

// Every registered field as `original` has it; `weight` is not registered and stays.
void ExpectFieldsOf(const Dial& copy, const Dial& original, GameObject* needle, GameObject* target) {
    EXPECT_EQ(copy.weight, 0.0);
    EXPECT_EQ(copy.low, original.low);
    EXPECT_EQ(copy.high, original.high);
    EXPECT_EQ(copy.unit, original.unit);
    EXPECT_EQ(copy.scale, original.scale);
    EXPECT_EQ(copy.lit, original.lit);
    EXPECT_EQ(copy.offset, original.offset);
    EXPECT_EQ(copy.needle.Get(), needle);
    EXPECT_EQ(copy.tint, original.tint);
    EXPECT_EQ(copy.mount.target.Get(), target);
    EXPECT_EQ(copy.mount.angle, original.mount.angle);
    EXPECT_EQ(copy.marks, original.marks);
    EXPECT_EQ(copy.turn, original.turn);
    EXPECT_EQ(copy.staleMarks, 1);
    EXPECT_EQ(copy.IsEnabled(), original.IsEnabled());
}

class CloneFieldsTest : public EngineTest {
public:
    static GameObject& NeedleOf(const GameObject& root) { return root.GetTransform().Child(0)->GetGameObject(); }

    GameObject& outside = engine.CreateObject("Outside");
    GameObject& panel = NewPrototype("Panel");
    GameObject& needle = NewPrototype("Needle", &panel);
    Dial& dial = AddDial(panel);

private:
    // Registers the types first: the members are made before a constructor's body runs.
    Dial& AddDial(GameObject& object) {
        engine.Types().Register<Mount>();
        engine.Types().Register<Dial>();
        return object.AddComponent<Dial>();
    }
};

TEST_F(CloneFieldsTest, EveryFieldOfEveryDeclaringTypeArrivesAndReferencesFollowTheCopy) {
    Fill(dial, 3, &needle, &outside);
    dial.SetEnabled(false);
    const GameObject& copy = engine.Instantiate(panel);
    ExpectFieldsOf(*copy.GetComponent<Dial>(), dial, &NeedleOf(copy), &outside);

    Fill(dial, 4, &outside, &needle);
    const GameObject& inward = engine.Instantiate(panel);
    ExpectFieldsOf(*inward.GetComponent<Dial>(), dial, &outside, &NeedleOf(inward));
}

TEST_F(CloneFieldsTest, ALiveCopyIsClonedWithTheValuesItHasNow) {
    Fill(dial, 5, &needle, &outside);
    GameObject& first = engine.Instantiate(panel);
    Dial& changed = *first.GetComponent<Dial>();
    Fill(changed, 8, &NeedleOf(first), &NeedleOf(first));

    const GameObject& second = engine.Instantiate(first);
    ExpectFieldsOf(*second.GetComponent<Dial>(), changed, &NeedleOf(second), &NeedleOf(second));
}

TEST_F(CloneFieldsTest, AnObjectOfAnUnregisteredSubclassIsCopiedAsItsRegisteredBase) {
    engine.Instantiate(panel);  // the plan for Dial exists from here on
    SecondHandDial source;
    SecondHandDial destination;
    Fill(source, 6, &needle, &outside);
    CopyContext context(engine.Types());
    context.Map(needle, outside);

    CopyFields(engine.Types().Get<Dial>(), source, destination, context);

    ExpectFieldsOf(destination, source, &outside, &outside);
}

}  // namespace
}  // namespace engine::test
