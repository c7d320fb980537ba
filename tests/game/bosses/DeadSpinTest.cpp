/*
 * Drives the ring boss of the "RingScene" fixture through its layout, its entry, its bouncing and
 * its death. A test either calls Layout on a ring it has filled itself, or starts the fight with
 * StartFight and then overwrites the boss's state, heading or position, so that a single Tick
 * shows one decision. The states checked run from MoveIn to Bounce and back to MoveIn once enough
 * bounces are counted. The ship's fire is held throughout, so elements die where a test kills
 * them.
 */
#include "game/bosses/DeadSpin.h"
#include "game/core/RunLookup.h"

#include "engine/math/MathConstants.h"
#include "game/bosses/BossElement.h"
#include "game/core/CameraController.h"
#include "tests/engine/math/MathTestUtil.h"
#include "tests/game/bosses/BossFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace game::test {
namespace {

using engine::Vec3;
using engine::test::Near;
using engine::test::SameRotation;

// The fixture's ring boss: radius 1 outside, 0.6 inside, a box of half size
// (1.5, 1) centred 1.5 above the camera, which stands at the origin.
class DeadSpinTest : public BossFixture {
protected:
    // The base constructor has opened the scene by the time this body runs, which HoldFire needs
    // because it looks up the ship of the running scene.
    DeadSpinTest() : BossFixture("RingScene") { HoldFire(); }

    DeadSpin& Boss() { return BossAs<DeadSpin>(); }
    engine::Transform& BossTransform() { return BossObject().GetTransform(); }
    // Collects "Outer0", "Outer1" and so on by name, in index order. Element dereferences what it
    // finds, so count must not exceed the elements the fixture holds.
    std::vector<engine::Ref<BossElement>> Ring(const char* prefix, int count) {
        std::vector<engine::Ref<BossElement>> ring;
        for (int i = 0; i < count; ++i) ring.emplace_back(&Element(prefix + std::to_string(i)));
        return ring;
    }
    // Puts the boss in mid-bounce at a world position, heading along `direction`.
    void Bouncing(Vec3 at, Vec3 direction) {
        // Tests call this after StartFight, so that the next Tick works from these values and not
        // from what the first frame left behind.
        Boss().state = DeadSpinBossState::Bounce;
        Boss().movement = direction;
        BossTransform().SetPosition(at);
    }
};

// Four entries stand 90 degrees apart, starting on the positive x axis and going counterclockwise.
// Each is turned by its angle less 90, so entry 3 sits at 270 degrees, which is (0, -3), with a
// rotation of 180.
TEST_F(DeadSpinTest, LayoutPlacesTheRingEvenlyWithEveryElementFacingOutward) {
    Boss().radiusOut = 3;
    Boss().ringElementsOuter = Ring("Outer", 4);
    Boss().ringElementsInner.clear();
    Boss().Layout();

    const std::vector<Vec3> positions{{3, 0, 0}, {0, 3, 0}, {-3, 0, 0}, {0, -3, 0}};
    const std::vector<float> rotations{-90, 0, 90, 180};
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const engine::Transform& element = Boss().ringElementsOuter[i]->GetTransform();
        EXPECT_TRUE(Near(element.LocalPosition(), positions[i], 1e-5f)) << i;
        EXPECT_TRUE(SameRotation(element.LocalRotation(), engine::RotationZ(rotations[i]))) << i;
    }
}

// A slot's angle follows from its index and the list's size, empty entries included. If the three
// remaining elements were spread evenly they would stand 120 degrees apart, and Outer2 would leave
// (-3, 0, 0).
TEST_F(DeadSpinTest, AnEmptyRingEntryKeepsItsSlotEmpty) {
    Boss().radiusOut = 3;
    Boss().ringElementsOuter = Ring("Outer", 4);
    Boss().ringElementsOuter[1] = nullptr;
    Boss().ringElementsInner.clear();
    Boss().Layout();

    EXPECT_TRUE(Near(Element("Outer0").GetTransform().LocalPosition(), {3, 0, 0}, 1e-5f));
    EXPECT_TRUE(Near(Element("Outer2").GetTransform().LocalPosition(), {-3, 0, 0}, 1e-5f));
    EXPECT_TRUE(Near(Element("Outer3").GetTransform().LocalPosition(), {0, -3, 0}, 1e-5f));

    StartFight();  // and the fight passes over the empty entry
    EXPECT_TRUE(Element("Outer0").IsAlive());
    // The object is still found by its path, but since the ring no longer refers to it, the start
    // of the fight leaves it not alive.
    EXPECT_FALSE(Element("Outer1").IsAlive());
}

// No call to Layout here: the positions must come from the boss itself, with the fixture's radii.
// Inner2 is the third of four, at 180 degrees, hence x = -0.6.
TEST_F(DeadSpinTest, TheRingsAreLaidOutWhenTheBossIsCreated) {
    StartFight();
    EXPECT_TRUE(Near(Element("Outer1").GetTransform().LocalPosition(), {0, 1, 0}, 1e-5f));
    EXPECT_TRUE(Near(Element("Inner2").GetTransform().LocalPosition(), {-0.6f, 0, 0}, 1e-5f));
}

class InnerRingTest : public DeadSpinTest, public ::testing::WithParamInterface<int> {};

TEST_P(InnerRingTest, TakesPartFromTheThirdBossOfARunOn) {
    const int destroyedBosses = GetParam();
    // The count is raised before StartFight so that it is in place when the boss starts. With 0 or
    // 1 bosses beaten the inner ring stays out, with 2 it joins.
    for (int i = 0; i < destroyedBosses; ++i) Stats().OnBossDestroyed();
    StartFight();

    const bool takesPart = destroyedBosses > 1;
    for (const engine::Ref<BossElement>& element : Ring("Inner", 4)) {
        EXPECT_EQ(element->GetGameObject().IsActiveSelf(), takesPart);
        EXPECT_EQ(element->IsAlive(), takesPart);
    }
    EXPECT_TRUE(Element("Core").IsAlive());
    EXPECT_TRUE(Element("Outer3").IsAlive());
}

INSTANTIATE_TEST_SUITE_P(Bosses, InnerRingTest, ::testing::Values(0, 1, 2));

// A quarter of speed 4 is 1 unit a second, so a frame of 0.1 seconds covers 0.1 units.
TEST_F(DeadSpinTest, MovesInAtAQuarterOfItsSpeedRelativeToTheCamera) {
    constexpr double kFrame = 0.1;
    Boss().defaultSpeed = 4;
    StartFight(kFrame);
    // The camera moves; the entry point moves with it.
    engine::Transform& camera = RunCameraController()->GetTransform();
    camera.SetPosition({0.5f, 0, -10});
    // The top of the box, 1.5 + 1 above the camera, shifted by the camera's 0.5 in x. Taking z
    // from the boss keeps the distance within the plane.
    const Vec3 entry{0.5f, 2.5f, BossTransform().Position().z};

    float remaining = engine::Distance(BossTransform().Position(), entry);
    // The limit of 200 frames, 20 seconds of game time, ends the loop even if the boss never
    // arrives.
    for (int frame = 0; frame < 200 && Boss().state == DeadSpinBossState::MoveIn; ++frame) {
        game.engine.Tick(kFrame);
        const float now = engine::Distance(BossTransform().Position(), entry);
        // The last step is shorter than 0.1 when less than that remains, so the boss lands on the
        // entry point and does not overshoot it.
        EXPECT_NEAR(remaining - now, std::min(0.1f, remaining), 1e-4f) << frame;
        remaining = now;
    }
    EXPECT_EQ(Boss().state, DeadSpinBossState::Bounce);
    EXPECT_LT(remaining, 0.1f);
}

// Init recolours the core in the middle of the fight, so the speed must follow its present colour:
// 6 with the black increase of 1, 4 with the white increase of 0.
TEST_F(DeadSpinTest, BouncesAtTheSpeedOfTheCoresColour) {
    Numerics().blackEnemySpeedIncrease = 1;
    Numerics().whiteEnemySpeedIncrease = 0;
    StartFight();
    Element("Core").Init(EHitType::Black);
    EXPECT_FLOAT_EQ(Boss().BouncingSpeed(), 6);
    Element("Core").Init(EHitType::White);
    EXPECT_FLOAT_EQ(Boss().BouncingSpeed(), 4);
    EXPECT_FLOAT_EQ(Boss().MoveToDefaultSpeed(), 2);
}

// The box spans x from -1.5 to 1.5 and y from 0.5 to 2.5, so (-1.6, 0.4) is outside on both axes.
// Each axis reverses its own component and counts as its own bounce, which makes two.
TEST_F(DeadSpinTest, ACornerTurnsBothComponentsInOneFrame) {
    StartFight();
    const float diagonal = 1 / std::sqrt(2.0f);
    Bouncing({-1.6f, 0.4f, 0}, {-diagonal, -diagonal, 0});  // beyond the bottom left corner

    game.engine.Tick(GameTestEngine::kFrame);

    EXPECT_TRUE(Near(Boss().movement, {diagonal, diagonal, 0}));
    EXPECT_EQ(Boss().bouncedCount, 2);
    EXPECT_LT(BossTransform().Position().x, -1.5f) << "the boss is not pulled back inside";
}

TEST_F(DeadSpinTest, AfterTheSetNumberOfBouncesItReturnsAndStartsOverInANewDirection) {
    StartFight();
    Boss().bounceCountInterval = 10;
    // x = 1.6 is past the right side at 1.5 while the boss still heads right, so the next frame
    // adds the tenth bounce and reaches the interval.
    Bouncing({1.6f, 1.5f, 0}, {1, 0, 0});
    Boss().bouncedCount = 9;

    game.engine.Tick(GameTestEngine::kFrame);
    EXPECT_EQ(Boss().bouncedCount, 10);
    EXPECT_EQ(Boss().state, DeadSpinBossState::MoveIn);

    BossTransform().SetPosition({0, 2.5f, 0});  // at the entry point
    game.engine.Tick(GameTestEngine::kFrame);
    EXPECT_EQ(Boss().state, DeadSpinBossState::Bounce);
    EXPECT_EQ(Boss().bouncedCount, 0);
    // Folds the heading into one quadrant to measure its angle from an axis. Adding 360 first
    // matters because fmod keeps the sign: -135 becomes 225, and then 45. The slack of 1e-3 below
    // absorbs float rounding.
    const float offAxis = std::fmod(std::atan2(Boss().movement.y, Boss().movement.x) * engine::kRadToDeg + 360, 90);
    EXPECT_GE(offAxis, 30 - 1e-3f);
    EXPECT_LE(offAxis, 59 + 1e-3f);
}

// The inner ring sits out a first boss, so the four outer elements and the core are all that take
// part.
TEST_F(DeadSpinTest, OnlyTheCoresDeathEndsTheFightAndTheWorldWaitsUntilThen) {
    CountBossDestroyed();
    StartFight();
    const float levelAt = World().moveRoot->Position().y;

    for (const engine::Ref<BossElement>& element : Ring("Outer", 4)) Kill(*element);
    game.RunFrames(50);
    EXPECT_TRUE(BossObject().IsActiveSelf());
    EXPECT_FALSE(World().IsMovingRoot());
    EXPECT_FLOAT_EQ(World().moveRoot->Position().y, levelAt);

    Kill(Element("Core"));
    // No Tick lies between the kill and these checks: the core's death ends the fight within the
    // TakeDamage call. The frames after it are needed just to see the root move down.
    EXPECT_FALSE(BossObject().IsActiveSelf());
    EXPECT_TRUE(World().IsMovingRoot());
    EXPECT_EQ(bossDestroyedRaised, 1);
    game.RunFrames(5);
    EXPECT_LT(World().moveRoot->Position().y, levelAt);
}

}  // namespace
}  // namespace game::test
