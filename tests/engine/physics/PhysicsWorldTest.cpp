/*
 * Runs a whole engine frame by frame and checks what its physics step reports and what its overlap
 * and nearest searches then find. The fixture's helpers put a recorder on the objects they make;
 * it writes each callback into the engine log, and a test compares the lines that one step added
 * with an expected list. Objects are therefore made or moved first, then a step runs, then its
 * reports or a search are examined. Handlers hung on a live recorder destroy and create objects
 * while reports are still going out, and parameterized tables vary trigger flags, layers, ways of
 * leaving, filters and transforms.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/core/EngineTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace engine::test {
namespace {

using Lines = std::vector<std::string>;

// Logs each contact report as "Receiver.Kind(Other)", naming objects, so that one
// log shows the order of the reports across all objects.
class ContactRecorder : public Behaviour {
public:
    // Set by a test on a live component.
    std::function<void(Collider&)> onTriggerExit;
    // Runs after the log line is written and lastCollision is set, so a handler may destroy either
    // object without losing the record of the report that called it.
    std::function<void(const Collision&)> onCollisionEnter;
    // A copy of the latest collision, kept so that a test can look at it after the step. It stays
    // empty until the first report, and each later report replaces it.
    std::optional<Collision> lastCollision;

    void OnTriggerEnter(Collider& other) override { Record("TriggerEnter", other); }
    void OnTriggerExit(Collider& other) override {
        // Logged ahead of the handler, so the line keeps its place in the order and the other
        // side's name is read before the handler can destroy that side.
        Record("TriggerExit", other);
        if (onTriggerExit) onTriggerExit(other);
    }
    void OnCollisionEnter(const Collision& collision) override {
        Record("CollisionEnter", *collision.collider);
        lastCollision = collision;
        if (onCollisionEnter) onCollisionEnter(collision);
    }

    static void Reflect(TypeBuilder<ContactRecorder>& type) { type.Name("ContactRecorder").Base<Behaviour>(); }

private:
    // The receiver is the object that holds this recorder, while the other name is that of the
    // collider's own object. A body that hears through its child hull thus logs
    // "Body.TriggerEnter(Rock)", yet the rock logs "Rock.TriggerEnter(Hull)", not
    // "Rock.TriggerEnter(Body)".
    void Record(const char* kind, const Collider& other) {
        GetEngine().GetLog().Info(GetGameObject().GetName() + "." + kind + "(" + other.GetGameObject().GetName() + ")");
    }
};

// The values are indices into the layer names of ShooterSettings and must keep the same order.
// They also serve as bit positions in query masks.
enum Layer { kDefault, kShip, kBullet, kGhost };

// Just the listed pairs may touch, in either order: Ship meets Bullet, but Ship does not meet
// Ship, and Ghost appears in no pair. The Default pair with itself is what lets the tests that set
// no layer see contacts at all.
ProjectSettings ShooterSettings() {
    ProjectSettings settings;
    settings.layers = {"Default", "Ship", "Bullet", "Ghost"};
    settings.layerCollisions = {{"Default", "Default"}, {"Ship", "Bullet"}, {"Default", "Ship"}};
    return settings;
}

// Fixture that makes named, recorded objects and reads back what a step logged. The recorder type
// and the layer settings are in place before a test body makes its first object.
class PhysicsWorldTest : public EngineTest {
public:
    PhysicsWorldTest() {
        engine.Types().Register<ContactRecorder>();
        engine.ApplySettings(ShooterSettings());
    }

    // The position is in world space even when there is a parent, so a body and its child hull
    // that are both given {1.5, 0} lie on the same spot rather than the hull lying at 3.
    GameObject& Object(const std::string& name, Vec2 position, GameObject* parent = nullptr) {
        GameObject& object = engine.CreateObject(name, parent ? &parent->GetTransform() : nullptr);
        object.GetTransform().SetPosition({position.x, position.y, 0});
        object.AddComponent<ContactRecorder>();
        return object;
    }
    // The radius and trigger flag are set after the component is added, but before any step has
    // run on it, so the next step meets the finished collider. The returned reference is good
    // until the object or the collider is destroyed.
    CircleCollider& Circle(const std::string& name, Vec2 position, float radius = 1, bool trigger = false,
                           GameObject* parent = nullptr) {
        auto& collider = Object(name, position, parent).AddComponent<CircleCollider>();
        collider.SetRadius(radius);
        collider.SetTrigger(trigger);
        return collider;
    }
    BoxCollider& Box(const std::string& name, Vec2 position, Vec2 size, bool trigger = false) {
        auto& collider = Object(name, position).AddComponent<BoxCollider>();
        collider.SetSize(size);
        collider.SetTrigger(trigger);
        return collider;
    }
    // Changes the world position at once, but contacts and placed shapes follow only with the next
    // step.
    static void MoveTo(Component& component, Vec2 position) {
        component.GetTransform().SetPosition({position.x, position.y, 0});
    }

    // One frame of exactly one fixed step; returns the reports logged in it.
    Lines Step() {
        // The number of lines so far marks where this step's lines begin, which keeps out those
        // left by earlier steps or by the set-up.
        const std::size_t before = Calls().size();
        engine.Tick(kFrame);
        return CallsFrom(before);
    }

    // The capacity limits how many colliders the query can hand back. Entries past the returned
    // count are still null, so the loop must stop at the count and not at the end of the buffer.
    Lines Query(Vec2 center, float radius, ContactFilter filter, std::size_t capacity = 8) {
        std::vector<Collider*> buffer(capacity);
        const std::size_t count = engine.Physics().OverlapCircle(center, radius, filter, buffer);
        Lines names;
        for (std::size_t i = 0; i < count; ++i) names.push_back(buffer[i]->GetGameObject().GetName());
        return names;
    }
};

// One combination of trigger flags with the lines expected when the pair meets and when it parts.
// Two solids have an empty onParting, since the end of a solid contact is not reported.
struct PairCase {
    std::string name;
    bool firstIsTrigger;
    bool secondIsTrigger;
    Lines onTouch;
    Lines onParting;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in its
// output instead of a dump of the struct's bytes.
void PrintTo(const PairCase& pairCase, std::ostream* out) { *out << pairCase.name; }

class ContactKindTest : public PhysicsWorldTest, public ::testing::WithParamInterface<PairCase> {};

// Each side hears of a pair once when it begins and, with a trigger involved, once
// when it ends; touching on does not repeat it.
TEST_P(ContactKindTest, ReportsBeginAndEndOnceToBothSides) {
    const PairCase& pair = GetParam();
    Circle("A", {0, 0}, 1, pair.firstIsTrigger);
    CircleCollider& b = Circle("B", {1.5f, 0}, 1, pair.secondIsTrigger);

    // The radii add up to 2. At 1.5 the circles overlap and the pair begins; at 1.8 they still
    // overlap, so nothing new is logged; at 5 they are apart and the pair ends, and one more step
    // shows that the end is not repeated.
    EXPECT_EQ(Step(), pair.onTouch);
    MoveTo(b, {1.8f, 0});
    EXPECT_EQ(Step(), Lines{});
    MoveTo(b, {5, 0});
    EXPECT_EQ(Step(), pair.onParting);
    EXPECT_EQ(Step(), Lines{});
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, ContactKindTest,
    ::testing::Values(PairCase{"Solids", false, false, {"A.CollisionEnter(B)", "B.CollisionEnter(A)"}, {}},
                      PairCase{"TriggerAndSolid",
                               true,
                               false,
                               {"A.TriggerEnter(B)", "B.TriggerEnter(A)"},
                               {"A.TriggerExit(B)", "B.TriggerExit(A)"}},
                      PairCase{"SolidAndTrigger",
                               false,
                               true,
                               {"A.TriggerEnter(B)", "B.TriggerEnter(A)"},
                               {"A.TriggerExit(B)", "B.TriggerExit(A)"}},
                      PairCase{"Triggers",
                               true,
                               true,
                               {"A.TriggerEnter(B)", "B.TriggerEnter(A)"},
                               {"A.TriggerExit(B)", "B.TriggerExit(A)"}}),
    [](const auto& info) { return info.param.name; });

// Both sides get the same contact seen from their own end. In each report, collider is the other
// side and otherCollider the receiver's own, and the normal is reversed to match: Left, pushed
// away from Right, sees {-1, 0}.
TEST_F(PhysicsWorldTest, CollisionNormalPointsFromTheOtherSideTowardsTheReceiver) {
    CircleCollider& left = Circle("Left", {0, 0});
    CircleCollider& right = Circle("Right", {1.5f, 0});
    Step();

    const auto& seenByLeft = left.GetComponent<ContactRecorder>()->lastCollision;
    const auto& seenByRight = right.GetComponent<ContactRecorder>()->lastCollision;
    // Stops the test here if either side heard nothing, because the lines below dereference both
    // optionals.
    ASSERT_TRUE(seenByLeft && seenByRight);
    EXPECT_EQ(seenByLeft->collider, &right);
    EXPECT_EQ(seenByLeft->otherCollider, &left);
    EXPECT_EQ(&seenByLeft->GetGameObject(), &right.GetGameObject());
    EXPECT_EQ(seenByRight->collider, &left);
    EXPECT_EQ(seenByRight->otherCollider, &right);
    for (const auto& [seen, normal] : {std::pair{*seenByLeft, Vec2{-1, 0}}, std::pair{*seenByRight, Vec2{1, 0}}}) {
        EXPECT_NEAR(seen.normal.x, normal.x, 1e-5f);
        EXPECT_NEAR(seen.normal.y, normal.y, 1e-5f);
        ASSERT_EQ(seen.contactCount, 1);
        // Left's surface reaches x = 1 and Right's begins at 1.5 - 1 = 0.5, so the middle is 0.75.
        // The point is the same for both receivers; only the normals differ.
        EXPECT_NEAR(seen.contacts[0].point.x, 0.75f, 1e-5f);  // midway between the two surfaces
        EXPECT_NEAR(seen.contacts[0].point.y, 0, 1e-5f);
        EXPECT_EQ(seen.contacts[0].normal, seen.normal);
    }
}

TEST_F(PhysicsWorldTest, BoxesFaceToFaceCarryTwoContactPoints) {
    BoxCollider& lower = Box("Lower", {0, 0}, {2, 2});
    // The upper box's bottom is at 1.9 - 1 = 0.9 and the lower one's top at 1, so they overlap by
    // 0.1 in y but by 1.5 in x. The smaller overlap decides the normal, and both contact points
    // lie halfway, at 0.95.
    Box("Upper", {0.5f, 1.9f}, {2, 2});
    Step();

    const auto& seen = lower.GetComponent<ContactRecorder>()->lastCollision;
    ASSERT_TRUE(seen);
    EXPECT_NEAR(seen->normal.y, -1, 1e-5f);  // the upper box lies above, so the lower one is pushed down
    ASSERT_EQ(seen->contactCount, 2);
    for (const ContactPoint& contact : seen->contacts) EXPECT_NEAR(contact.point.y, 0.95f, 1e-5f);
}

// Body has no collider of its own and hears through Hull, its child, directly after Hull does.
// Rock has no body, so it gets a single report, and that one names the hull.
TEST_F(PhysicsWorldTest, ReportsAlsoReachTheObjectOfTheAttachedBody) {
    GameObject& body = Object("Body", {0, 0});
    body.AddComponent<Rigidbody>();
    Circle("Hull", {0, 0}, 1, false, &body);
    Circle("Rock", {1.5f, 0}, 1, true);

    EXPECT_EQ(Step(), (Lines{"Hull.TriggerEnter(Rock)", "Body.TriggerEnter(Rock)", "Rock.TriggerEnter(Hull)"}));
}

// Each side's collider sits on a child of its own body; every report reaches the
// collider's object and then its body's object, on both sides and for both kinds.
TEST_F(PhysicsWorldTest, BothSidesBodiesHearBeginAndEndOfTriggerAndSolidPairs) {
    // Makes a body object with a collider on a child at the same world position. Moving the parent
    // moves the hull with it, which is how the pairs are parted below.
    const auto bodyWithHull = [this](const std::string& name, Vec2 position, bool trigger) -> CircleCollider& {
        GameObject& body = Object(name + "Body", position);
        body.AddComponent<Rigidbody>();
        return Circle(name, position, 1, trigger, &body);
    };
    bodyWithHull("Ship", {0, 0}, false);
    CircleCollider& gate = bodyWithHull("Gate", {1.5f, 0}, true);
    // Gate and Rock each overlap the ship by 0.5 but lie 3 apart, so they form no pair with each
    // other. Ship, made first, is the first side of both pairs, and the pairs are reported in the
    // order Gate, Rock.
    CircleCollider& rock = bodyWithHull("Rock", {-1.5f, 0}, false);

    EXPECT_EQ(Step(),
              (Lines{"Ship.TriggerEnter(Gate)", "ShipBody.TriggerEnter(Gate)", "Gate.TriggerEnter(Ship)",
                     "GateBody.TriggerEnter(Ship)", "Ship.CollisionEnter(Rock)", "ShipBody.CollisionEnter(Rock)",
                     "Rock.CollisionEnter(Ship)", "RockBody.CollisionEnter(Ship)"}));
    MoveTo(*gate.GetTransform().Parent(), {10, 0});
    MoveTo(*rock.GetTransform().Parent(), {-10, 0});
    // Both pairs part in this step, but only the one with a trigger in it reports an end; the
    // solid pair with Rock ends without a line.
    EXPECT_EQ(Step(), (Lines{"Ship.TriggerExit(Gate)", "ShipBody.TriggerExit(Gate)", "Gate.TriggerExit(Ship)",
                             "GateBody.TriggerExit(Ship)"}));
}

TEST_F(PhysicsWorldTest, BodyOnTheCollidersOwnObjectHearsEachReportOnce) {
    CircleCollider& ship = Circle("Ship", {0, 0});
    // Here the collider's object and its body's object are the same one, so delivering to both in
    // turn would log the ship's report twice.
    ship.GetGameObject().AddComponent<Rigidbody>();
    Circle("Rock", {1.5f, 0});

    EXPECT_EQ(Step(), (Lines{"Ship.CollisionEnter(Rock)", "Rock.CollisionEnter(Ship)"}));
}

// The search starts at the collider's own object and climbs from there. Inner finds its own body,
// Leaf stops at Inner's and does not go on to Outer's, and Middle, which has none, takes Outer's.
// No step is needed for the answer.
TEST_F(PhysicsWorldTest, AttachedBodyIsTheNearestUpTheHierarchy) {
    GameObject& outer = engine.CreateObject("Outer");
    Rigidbody& outerBody = outer.AddComponent<Rigidbody>();
    GameObject& middle = engine.CreateObject("Middle", &outer.GetTransform());
    GameObject& inner = engine.CreateObject("Inner", &middle.GetTransform());
    Rigidbody& innerBody = inner.AddComponent<Rigidbody>();
    GameObject& leaf = engine.CreateObject("Leaf", &inner.GetTransform());

    EXPECT_EQ(middle.AddComponent<CircleCollider>().AttachedRigidbody(), &outerBody);
    EXPECT_EQ(inner.AddComponent<CircleCollider>().AttachedRigidbody(), &innerBody);
    EXPECT_EQ(leaf.AddComponent<CircleCollider>().AttachedRigidbody(), &innerBody);
    EXPECT_EQ(engine.CreateObject("Loose").AddComponent<CircleCollider>().AttachedRigidbody(), nullptr);
}

struct LayerCase {
    std::string name;
    int first;
    int second;
    bool touches;
};

void PrintTo(const LayerCase& layerCase, std::ostream* out) { *out << layerCase.name; }

class LayerFilterTest : public PhysicsWorldTest, public ::testing::WithParamInterface<LayerCase> {};

// The circles overlap in every case, their centers 1 apart with radii of 1, so a silent step can
// only come from the layers. ShipBullet and BulletShip check that a listed pair works in both
// orders, and layer 20 is one the settings give no name.
TEST_P(LayerFilterTest, OnlyLayersThatTheSettingsPairAreReported) {
    Circle("A", {0, 0}).GetGameObject().SetLayer(GetParam().first);
    Circle("B", {1, 0}, 1, true).GetGameObject().SetLayer(GetParam().second);

    EXPECT_EQ(Step().empty(), !GetParam().touches);
}

INSTANTIATE_TEST_SUITE_P(
    Layers, LayerFilterTest,
    ::testing::Values(LayerCase{"ShipBullet", kShip, kBullet, true}, LayerCase{"BulletShip", kBullet, kShip, true},
                      LayerCase{"DefaultDefault", kDefault, kDefault, true},
                      LayerCase{"BulletBullet", kBullet, kBullet, false}, LayerCase{"ShipShip", kShip, kShip, false},
                      LayerCase{"ShipGhost", kShip, kGhost, false}, LayerCase{"UnnamedLayer", kShip, 20, false}),
    [](const auto& info) { return info.param.name; });

// Area spans y from -2 to 2 and the section from 1 to 5, so they overlap until the section moves
// to -10. The handler destroys the leaver in the midst of the reports, yet Section1 still gets its
// own exit, and its replacement is not reported until the next step.
TEST_F(PhysicsWorldTest, ExitHandlerMayDestroyTheLeaverAndSpawnItsReplacement) {
    BoxCollider& area = Box("Area", {0, 0}, {4, 4}, true);
    BoxCollider& first = Box("Section1", {0, 3}, {4, 4}, true);
    int spawned = 1;
    area.GetComponent<ContactRecorder>()->onTriggerExit = [&](Collider& left) {
        engine.Destroy(left.GetGameObject());
        Box("Section" + std::to_string(++spawned), {0, 3}, {4, 4}, true);
    };

    EXPECT_EQ(Step(), (Lines{"Area.TriggerEnter(Section1)", "Section1.TriggerEnter(Area)"}));
    // This is the last use of first: the handler destroys its object during the step that follows,
    // and the reference then dangles.
    MoveTo(first, {0, -10});
    EXPECT_EQ(Step(), (Lines{"Area.TriggerExit(Section1)", "Section1.TriggerExit(Area)"}));
    EXPECT_EQ(engine.GetScene().FindByPath("Section1"), nullptr);
    EXPECT_EQ(Step(), (Lines{"Area.TriggerEnter(Section2)", "Section2.TriggerEnter(Area)"}));
    EXPECT_EQ(Step(), Lines{});
}

TEST_F(PhysicsWorldTest, SurvivorOfADestroyedTriggerPairMayReplaceItInsideTheExit) {
    BoxCollider& area = Box("Area", {0, 0}, {4, 4}, true);
    Box("Section1", {0, 3}, {4, 4}, true);
    Step();
    // Gets one entry for each exit, so comparing it with a single true checks both that the
    // handler ran once and that the leaver was already marked as being destroyed, though still
    // readable.
    std::vector<bool> leaverWasDying;
    area.GetComponent<ContactRecorder>()->onTriggerExit = [&](Collider& left) {
        leaverWasDying.push_back(left.IsBeingDestroyed());
        Box("Section2", {0, 3}, {4, 4}, true);
    };

    engine.Destroy(*engine.GetScene().FindByPath("Section1"));
    EXPECT_EQ(Step(), (Lines{"Area.TriggerExit(Section1)"}));
    EXPECT_EQ(leaverWasDying, std::vector<bool>{true});
    EXPECT_EQ(Step(), (Lines{"Area.TriggerEnter(Section2)", "Section2.TriggerEnter(Area)"}));
}

// Both enemies touch the bullet in the same step; the first hit uses the bullet
// up, so the second enemy is neither told nor harmed.
TEST_F(PhysicsWorldTest, AColliderUsedUpByOneReportTakesNoOtherContactOfTheStep) {
    // Each enemy is 0.8 from the bullet, less than the radii's sum of 1, so both touch it in the
    // same step. The enemies are 1.6 apart and do not touch each other.
    Circle("Bullet", {0, 0}, 0.5f);
    for (const auto& [name, x] : {std::pair{"Enemy1", -0.8f}, std::pair{"Enemy2", 0.8f}}) {
        CircleCollider& enemy = Circle(name, {x, 0}, 0.5f);
        enemy.GetComponent<ContactRecorder>()->onCollisionEnter = [this, &enemy](const Collision& collision) {
            engine.Destroy(collision.GetGameObject());
            engine.Destroy(enemy.GetGameObject());
        };
    }

    // Bullet hears first, then Enemy1, whose handler destroys them both. The pair of Bullet and
    // Enemy2 is still waiting at that moment and must be dropped for both sides, which leaves
    // Enemy2 as the one object in the scene.
    EXPECT_EQ(Step(), (Lines{"Bullet.CollisionEnter(Enemy1)", "Enemy1.CollisionEnter(Bullet)"}));
    EXPECT_EQ(engine.GetScene().ObjectCount(), 1u);
    EXPECT_NE(engine.GetScene().FindByPath("Enemy2"), nullptr);
    EXPECT_EQ(Step(), Lines{});
}

// One way for the ship to drop out of detection. After a mere disabling the ship hears the exit
// too; with its collider destroyed, or its object inactive or destroyed, only Area does; with both
// sides destroyed nobody is left to hear.
struct LeaveCase {
    std::string name;
    std::function<void(PhysicsWorldTest&, CircleCollider&)> leave;
    Lines onLeaving;
    std::function<void(PhysicsWorldTest&, CircleCollider&)> comeBack;  // none when it cannot
    Lines onComingBack;
};

void PrintTo(const LeaveCase& leaveCase, std::ostream* out) { *out << leaveCase.name; }

class LeaveTest : public PhysicsWorldTest, public ::testing::WithParamInterface<LeaveCase> {};

// "Ship" sits inside the trigger "Area" under a parent "Fleet" until it leaves the
// contact detection in one of the ways below.
TEST_P(LeaveTest, EndsThePairsAndComingBackFindsThemAgain) {
    Box("Area", {0, 0}, {4, 4}, true);
    GameObject& fleet = engine.CreateObject("Fleet");
    CircleCollider& ship = Circle("Ship", {0, 0}, 1, false, &fleet);
    ASSERT_EQ(Step(), (Lines{"Area.TriggerEnter(Ship)", "Ship.TriggerEnter(Area)"}));

    // Taken before leave runs, because some ways tick the engine themselves, and lines logged
    // there count towards onLeaving as well.
    const std::size_t before = Calls().size();
    GetParam().leave(*this, ship);
    Step();
    EXPECT_EQ(CallsFrom(before), GetParam().onLeaving);
    // Checks that an exit is not repeated, and that the pair begun anew by a collider switched off
    // and on again is not reported a second time.
    EXPECT_EQ(Step(), Lines{});
    if (!GetParam().comeBack) return;
    GetParam().comeBack(*this, ship);
    EXPECT_EQ(Step(), GetParam().onComingBack);
}

// Needs a ship that has a parent, as LeaveTest gives it; the result of Parent() is dereferenced
// unchecked.
GameObject& FleetOf(CircleCollider& ship) { return ship.GetTransform().Parent()->GetGameObject(); }

// Area stays the first side when the ship returns, so the lines equal those of the first contact.
const Lines kBothEnter = {"Area.TriggerEnter(Ship)", "Ship.TriggerEnter(Area)"};

INSTANTIATE_TEST_SUITE_P(
    Ways, LeaveTest,
    ::testing::Values(LeaveCase{"DisableCollider",
                                [](auto&, CircleCollider& ship) { ship.SetEnabled(false); },
                                {"Area.TriggerExit(Ship)", "Ship.TriggerExit(Area)"},
                                [](auto&, CircleCollider& ship) { ship.SetEnabled(true); },
                                kBothEnter},
                      LeaveCase{"DeactivateObject",
                                [](auto&, CircleCollider& ship) { ship.GetGameObject().SetActive(false); },
                                {"Area.TriggerExit(Ship)"},
                                [](auto&, CircleCollider& ship) { ship.GetGameObject().SetActive(true); },
                                kBothEnter},
                      LeaveCase{"DeactivateParent",
                                [](auto&, CircleCollider& ship) { FleetOf(ship).SetActive(false); },
                                {"Area.TriggerExit(Ship)"},
                                [](auto&, CircleCollider& ship) { FleetOf(ship).SetActive(true); },
                                kBothEnter},
                      LeaveCase{"DisableAndEnableBetweenSteps",
                                [](auto&, CircleCollider& ship) {
                                    // Both calls fall between two steps and the shapes never part,
                                    // yet the pair must end and begin afresh, with the exits
                                    // logged ahead of the enters in the same step.
                                    ship.SetEnabled(false);
                                    ship.SetEnabled(true);
                                },
                                {"Area.TriggerExit(Ship)", "Ship.TriggerExit(Area)", "Area.TriggerEnter(Ship)",
                                 "Ship.TriggerEnter(Area)"},
                                nullptr,
                                {}},
                      LeaveCase{
                          "DestroyObject",
                          [](PhysicsWorldTest& t, CircleCollider& ship) { t.engine.Destroy(ship.GetGameObject()); },
                          {"Area.TriggerExit(Ship)"},
                          nullptr,
                          {}},
                      LeaveCase{"DestroyParent",
                                [](PhysicsWorldTest& t, CircleCollider& ship) { t.engine.Destroy(FleetOf(ship)); },
                                {"Area.TriggerExit(Ship)"},
                                nullptr,
                                {}},
                      LeaveCase{"DestroyCollider",
                                [](PhysicsWorldTest& t, CircleCollider& ship) { t.engine.Destroy(ship); },
                                {"Area.TriggerExit(Ship)"},
                                nullptr,
                                {}},
                      // The destruction comes at the end of a frame too short for a fixed step.
                      LeaveCase{"DisableThenDestroyBeforeTheNextStep",
                                [](PhysicsWorldTest& t, CircleCollider& ship) {
                                    // The ship's object goes before another fixed step has run.
                                    // Area must still hear one exit, and logging it reads the
                                    // leaver's name.
                                    ship.SetEnabled(false);
                                    t.engine.Destroy(ship.GetGameObject());
                                    t.engine.Tick(EngineTest::kFrame / 2);
                                },
                                {"Area.TriggerExit(Ship)"},
                                nullptr,
                                {}},
                      LeaveCase{"DestroyBothSides",
                                [](PhysicsWorldTest& t, CircleCollider& ship) {
                                    t.engine.Destroy(ship.GetGameObject());
                                    t.engine.Destroy(*t.engine.GetScene().FindByPath("Area"));
                                },
                                {},
                                nullptr,
                                {}}),
    [](const auto& info) { return info.param.name; });

// With a time scale of 0 the frames pass without any report, although the circles overlap from the
// start. Once time runs again, the first step reports the pair as newly begun, and just once.
TEST_F(PhysicsWorldTest, NothingIsReportedWhileTimeStands) {
    Circle("A", {0, 0});
    Circle("B", {1, 0});
    engine.GetTime().SetTimeScale(0);

    EXPECT_EQ(Step(), Lines{});
    EXPECT_EQ(Step(), Lines{});
    engine.GetTime().SetTimeScale(1);
    EXPECT_EQ(Step(), (Lines{"A.CollisionEnter(B)", "B.CollisionEnter(A)"}));
}

struct QueryCase {
    std::string name;
    // Holds the layer mask first, then whether triggers are let through.
    ContactFilter filter;
    std::size_t capacity;
    Lines found;
};

void PrintTo(const QueryCase& queryCase, std::ostream* out) { *out << queryCase.name; }

class OverlapQueryTest : public PhysicsWorldTest, public ::testing::WithParamInterface<QueryCase> {};

// The query circle reaches 1.5 from the origin. Shot's near edge lies at 1.5 - 0.2 = 1.3 and is
// found, Far's at 4.8 is not. Results come in the order the colliders were made, so a buffer of
// two holds Hull and Shield.
TEST_P(OverlapQueryTest, ReportsTheLastStepsCollidersThatPassTheFilter) {
    Circle("Hull", {0, 0}).GetGameObject().SetLayer(kShip);
    Circle("Shield", {0.5f, 0}, 1, true).GetGameObject().SetLayer(kShip);
    Circle("Shot", {1.5f, 0}, 0.2f).GetGameObject().SetLayer(kBullet);
    Circle("Far", {5, 0}, 0.2f).GetGameObject().SetLayer(kShip);
    CircleCollider& off = Circle("Off", {0, 0.5f});
    Step();
    // The last step did place this collider, but being disabled since then must keep it out of the
    // results.
    off.SetEnabled(false);
    Circle("Newcomer", {0, 0});  // not placed by any step yet

    EXPECT_EQ(Query({0, 0}, 1.5f, GetParam().filter, GetParam().capacity), GetParam().found);
}

// All 32 bits set. Bit n stands for layer n, so 1u << kShip, which is 2, lets through the ships
// alone.
constexpr std::uint32_t kEveryLayer = ~std::uint32_t{0};

INSTANTIATE_TEST_SUITE_P(Filters, OverlapQueryTest,
                         ::testing::Values(QueryCase{"EveryLayer", {kEveryLayer, true}, 8, {"Hull", "Shield", "Shot"}},
                                           QueryCase{"WithoutTriggers", {kEveryLayer, false}, 8, {"Hull", "Shot"}},
                                           QueryCase{"ShipLayer", {1u << kShip, true}, 8, {"Hull", "Shield"}},
                                           QueryCase{"ShipLayerWithoutTriggers", {1u << kShip, false}, 8, {"Hull"}},
                                           QueryCase{"EmptyLayer", {1u << kGhost, true}, 8, {}},
                                           QueryCase{"BufferTooSmall", {kEveryLayer, true}, 2, {"Hull", "Shield"}},
                                           QueryCase{"NoBuffer", {kEveryLayer, true}, 0, {}}),
                         [](const auto& info) { return info.param.name; });

// The buffer holds one collider and the solid is made after 200 triggers. A trigger must be
// rejected before it takes up room in the buffer, or the solid would never be reached.
TEST_F(PhysicsWorldTest, QuerySkippingTriggersFindsASolidAmongManyTriggers) {
    for (int i = 0; i < 200; ++i) Circle("Trigger" + std::to_string(i), {0, 0}, 1, true);
    Circle("Solid", {0, 0});
    Step();

    EXPECT_EQ(Query({0, 0}, 0.5f, {kEveryLayer, false}, 1), (Lines{"Solid"}));
}

// The name of the nearest collider of the last step that `accepts` lets through, or "".
std::string Nearest(Engine& engine, Vec2 center, float radius,
                    const std::function<bool(const Collider&)>& accepts = [](const Collider&) { return true; }) {
    // Null when nothing qualifies. The entry belongs to the last step's placements, so the name is
    // copied out at once and the pointer is not kept.
    const PlacedCollider* nearest =
        engine.Physics().NearestOfLastStep(~std::uint32_t{0}, WorldCircle{center, radius}, accepts);
    return nearest ? nearest->collider->GetGameObject().GetName() : "";
}

// Two long rows, and a collider placed at NaN right before the second, leading one of the runs
// the list is passed over in: it must not hide the others of its run.
TEST_F(PhysicsWorldTest, NearestSearchFindsTheNearestWithinReachPastAColliderPlacedAtNaN) {
    // The length decides where the collider at NaN falls in the list, here 25th. Another length
    // can move it away from the head of its run, and the test would then no longer cover that
    // case.
    constexpr int kRowLength = 24;
    for (int i = 0; i < kRowLength; ++i) Circle("Ring" + std::to_string(i), {static_cast<float>(i), 0}, 0.25f);
    // Comparisons with NaN are false, so bounds that start from this collider could fail to grow
    // around the Late circles that share its run.
    Circle("Lost", {std::numeric_limits<float>::quiet_NaN(), 0}, 0.25f);
    for (int i = 0; i < kRowLength; ++i) Circle("Late" + std::to_string(i), {static_cast<float>(i), 3}, 0.25f);
    Step();

    EXPECT_EQ(Nearest(engine, {3, 2.9f}, 0.5f), "Late3");
    EXPECT_EQ(Nearest(engine, {3, 0.1f}, 0.5f), "Ring3");
    // The circle covers y from 1 to 2, while the rows reach up to 0.25 and down to 2.75, so
    // neither is within reach.
    EXPECT_EQ(Nearest(engine, {3, 1.5f}, 0.5f), "");
}

// Distances go to the objects' positions as they are at the search, even when they moved after
// the step and an earlier search of the same frame read them; the shapes stay where the step
// placed them. Ties go to the earlier collider.
TEST_F(PhysicsWorldTest, NearestSearchMeasuresToWhereTheObjectsAreNow) {
    // At the step all three circles lie 1 from the origin, and Child wins the tie as the first
    // made. Near then wins at 0.5, and Child again at 0.25 once its parent has moved. With the
    // frame back at 0, Child and Twin tie at 1 while Near measures 5, so refusing Child leaves
    // Twin.
    GameObject& frame = Object("Frame", {0, 0});
    CircleCollider& child = Circle("Child", {-1, 0}, 0.25f, false, &frame);
    CircleCollider& near = Circle("Near", {1, 0}, 0.25f);
    Circle("Twin", {-1, 0}, 0.25f);
    Step();
    EXPECT_EQ(Nearest(engine, {0, 0}, 2), "Child");

    MoveTo(near, {0.5f, 0});
    EXPECT_EQ(Nearest(engine, {0, 0}, 2), "Near");
    MoveTo(near, {5, 0});  // its placed shape still touches the circle
    frame.GetTransform().SetPosition({0.75f, 0, 0});  // the child then lies at -0.25
    EXPECT_EQ(Nearest(engine, {0, 0}, 2), "Child");
    frame.GetTransform().SetPosition({0, 0, 0});
    EXPECT_EQ(Nearest(engine, {0, 0}, 2), "Child");
    EXPECT_EQ(Nearest(engine, {0, 0}, 2, [&](const Collider& c) { return &c != &child; }), "Twin");
}

// A column longer than a run: the two equally near ones below lie in different runs, both as
// near as a run can be.
TEST_F(PhysicsWorldTest, NearestSearchAmongManyTiesToTheEarlierMadeAndSkipsTheRefused) {
    // Row i lies at y = 20 - i, so Row7 at 13 and Row8 at 12 are both 0.5 from the search at 12.5.
    // Row39, the last, lies at -19, which checks the end of the list.
    for (int i = 0; i < 40; ++i) Circle("Row" + std::to_string(i), {0, 20.0f - static_cast<float>(i)}, 0.25f);
    Step();

    EXPECT_EQ(Nearest(engine, {0, 12.5f}, 1), "Row7");
    EXPECT_EQ(Nearest(engine, {0, 12.5f}, 1,
                      [](const Collider& c) { return c.GetGameObject().GetName() != "Row7"; }),
              "Row8");
    EXPECT_EQ(Nearest(engine, {0.1f, -19.2f}, 0.5f), "Row39");
    EXPECT_EQ(Nearest(engine, {0, 30}, 0.5f), "");
}

// A search after every collider has gone finds none, and reaches nothing of what was freed.
TEST_F(PhysicsWorldTest, NearestSearchAfterTheLastColliderWentFindsNone) {
    CircleCollider& only = Circle("Only", {0, 0}, 0.25f);
    Step();
    EXPECT_EQ(Nearest(engine, {0, 0}, 1), "Only");

    engine.Destroy(only.GetGameObject());
    Step();
    // The first step after Destroy still begins with the object there, as it is removed at the end
    // of a frame. This second one is the first to begin without any collider.
    Step();
    EXPECT_EQ(Nearest(engine, {0, 0}, 1), "");
}

// A box counts once its shape, not only its bounds, reaches the circle.
TEST_F(PhysicsWorldTest, NearestSearchTestsABoxByItsShape) {
    // Turned by 45 degrees, the bar has bounds reaching about 0.78 each way. The search at {0.9,
    // -0.9} comes within 0.5 of their corner but is about 1.17 from the bar itself, while {0.6,
    // 0.6} lies on the bar's long axis.
    BoxCollider& box = Box("Turned", {0, 0}, {2, 0.2f});
    box.GetTransform().SetRotation(RotationZ(45));
    Circle("Far", {3, 0}, 0.25f);
    Step();

    EXPECT_EQ(Nearest(engine, {0.9f, -0.9f}, 0.5f), "");  // inside the bounds' corner, off the bar
    EXPECT_EQ(Nearest(engine, {0.6f, 0.6f}, 0.5f), "Turned");
    EXPECT_EQ(Nearest(engine, {2.5f, 0}, 1.0f), "Far");
}

// A collider's size, offset and own transform, with one point its placed shape must cover and one
// it must miss. For a box, size is the full width and height, not half of it.
struct PlacementCase {
    std::string name;
    bool isBox;
    Vec2 size;  // a circle's radius in x
    Vec2 offset;
    float angleDeg;
    Vec2 scale;
    Vec2 inside;  // relative to the parent, which sits at (10, 5) with scale 2
    Vec2 outside;
};

void PrintTo(const PlacementCase& placement, std::ostream* out) { *out << placement.name; }

class PlacementTest : public PhysicsWorldTest, public ::testing::WithParamInterface<PlacementCase> {};

// The parent's scale of 2 applies on top of the object's own. In Plain, a box 2 by 0.25 reaches 2
// in x and 0.25 in y from its center, so {1.8, 0} is inside and {0, 0.5} is not. In
// CircleGrowsWithTheLargerAxis the radius becomes 0.5 * 3 * 2 = 3, between the points at 2.9 and
// 3.2.
TEST_P(PlacementTest, ShapeFollowsTheTransformChain) {
    const PlacementCase& placement = GetParam();
    GameObject& frame = engine.CreateObject("Frame");
    frame.GetTransform().SetLocalPosition({10, 5, 0});
    frame.GetTransform().SetLocalScale({2, 2, 1});
    GameObject& object = engine.CreateObject("Shape", &frame.GetTransform());
    object.GetTransform().SetLocalRotation(RotationZ(placement.angleDeg));
    object.GetTransform().SetLocalScale({placement.scale.x, placement.scale.y, 1});
    if (placement.isBox) {
        object.AddComponent<BoxCollider>().SetSize(placement.size);
    } else {
        object.AddComponent<CircleCollider>().SetRadius(placement.size.x);
    }
    // The offset is turned, scaled and mirrored along with the object: {1, 0} turned by 90 degrees
    // lands at {0, 2} from the parent, and with an x scale of -1 at {-2, 0}.
    object.GetComponent<Collider>()->SetOffset(placement.offset);
    Step();

    const Vec2 origin{10, 5};
    EXPECT_EQ(Query(origin + placement.inside, 0.05f, {}), (Lines{"Shape"}));
    EXPECT_EQ(Query(origin + placement.outside, 0.05f, {}), Lines{});
}

INSTANTIATE_TEST_SUITE_P(
    Transforms, PlacementTest,
    ::testing::Values(PlacementCase{"Plain", true, {2, 0.25f}, {}, 0, {1, 1}, {1.8f, 0}, {0, 0.5f}},
                      PlacementCase{"Rotated", true, {2, 0.25f}, {}, 90, {1, 1}, {0, 1.8f}, {1.8f, 0}},
                      PlacementCase{"Diagonal", true, {2, 0.25f}, {}, 45, {1, 1}, {1.2f, 1.2f}, {1.8f, 0}},
                      PlacementCase{"Stretched", true, {0.5f, 0.5f}, {}, 0, {1, 3}, {0, 1.4f}, {0.7f, 0}},
                      PlacementCase{"OffsetTurnsWithTheObject", true, {0.5f, 0.5f}, {1, 0}, 90, {1, 1}, {0, 2}, {2, 0}},
                      PlacementCase{"MirroredOffset", true, {0.5f, 0.5f}, {1, 0}, 0, {-1, 1}, {-2, 0}, {2, 0}},
                      PlacementCase{
                          "CircleGrowsWithTheLargerAxis", false, {0.5f, 0}, {}, 0, {1, 3}, {2.9f, 0}, {3.2f, 0}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace engine::test
