/*
 * Runs the ring boss as a loop of two states. OnCreate lays out the rings; OnStart ties the core's
 * death to the boss's own, stops the scrolling and colours the elements. From then on each update
 * either flies toward the entry point or bounces inside the camera's box, and the bounce count
 * sends it from the second state back to the first.
 */
#include "game/bosses/DeadSpin.h"

#include "engine/Engine.h"
#include "engine/math/MathConstants.h"
#include "engine/math/Quat.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/bosses/BossElement.h"
#include "game/core/GameWorldNumerics.h"
#include "game/core/RunLookup.h"
#include "game/player/PlayerStats.h"

#include <cmath>
#include <span>

namespace game {

namespace {

// The inner ring takes part once this many bosses of the run are destroyed.
constexpr int kBossesBeforeInnerRing = 2;

void LayoutRing(std::span<const engine::Ref<BossElement>> ring, float radius) {
    // Eight entries stand 45 degrees apart. An empty ring divides by zero in float, but the loop
    // then never runs, so the result goes unused.
    const float step = 2 * engine::kPi / static_cast<float>(ring.size());
    float angle = 0;
    for (const engine::Ref<BossElement>& element : ring) {
        if (element) {
            engine::Transform& transform = element->GetTransform();
            transform.SetLocalPosition({radius * std::cos(angle), radius * std::sin(angle), 0});
            // The element's up axis points away from the centre.
            transform.SetLocalRotation(engine::RotationZ(angle * engine::kRadToDeg - 90));
        }
        // Advances for empty entries too: with the second of four missing, the third still stands
        // at 180 degrees.
        angle += step;
    }
}

}  // namespace

void DeadSpin::OnCreate() { Layout(); }

void DeadSpin::OnStart() { Init(); }

void DeadSpin::Layout() {
    LayoutRing(ringElementsOuter, radiusOut);
    LayoutRing(ringElementsInner, radiusIn);
}

void DeadSpin::Init() {
    if (!centerElement) {
        GetEngine().GetLog().Error("DeadSpin: '" + GetGameObject().GetName() +
                                   "' has no centerElement, so its fight cannot end.");
    } else {
        // The handler holds a Ref and tests it before the call, so it does not rely on the boss
        // still existing when the core dies.
        centerElement->died.Subscribe([self = engine::Ref<DeadSpin>(this)] {
            if (self) self->Die();
        });
    }
    StopWorldScrolling();
    if (centerElement) centerElement->InitRandomColor();
    for (const engine::Ref<BossElement>& element : ringElementsOuter) {
        if (element) element->InitRandomColor();
    }
    const PlayerStats* stats = RunPlayerStats();
    // Without stats the inner ring stays out, as it does for the first two bosses.
    const bool innerRing = stats && stats->DestroyedBosses() >= kBossesBeforeInnerRing;
    for (const engine::Ref<BossElement>& element : ringElementsInner) {
        if (!element) continue;
        element->GetGameObject().SetActive(innerRing);
        if (innerRing) element->InitRandomColor();
    }
}

float DeadSpin::BouncingSpeed() const {
    const GameWorldNumerics& numerics = RunWorldNumericsOrDefaults();
    const bool black = centerElement && IsBlack(centerElement->type);
    const float increase = black ? numerics.blackEnemySpeedIncrease : numerics.whiteEnemySpeedIncrease;
    // Only half of the increase counts: a default speed of 4 with an increase of 1 gives 6. A
    // missing or neutral core takes the white increase.
    return defaultSpeed * (1 + 0.5f * increase);
}

void DeadSpin::OnUpdate() {
    if (state == DeadSpinBossState::MoveIn)
        MoveIn();
    else
        Bounce();
}

// A quarter of defaultSpeed: the entry is slow, so the player sees the boss come.
void DeadSpin::MoveIn() {
    // Asked for anew each frame, so the boss keeps heading for the right spot even if the camera
    // moves during the entry.
    const auto entry = CameraPoint(enterRelativePosition);
    if (!entry) return;
    if (MoveToward(*entry, MoveToDefaultSpeed() * 0.5f * FrameTime())) StartBounce();
}

// Always a diagonal, 30 to 59 degrees off the x axis, in one of the four quadrants.
void DeadSpin::StartBounce() {
    engine::Random& random = GetEngine().GetRandom();
    const int offAxis = random.Range(30, 60);
    const int quadrant = random.Range(0, 4);
    // An offset of 40 in quadrant 2 gives 220 degrees, down and to the left. Staying at least 30
    // degrees off both axes keeps the boss from shuttling along a single line.
    const float angle = static_cast<float>(offAxis + 90 * quadrant) * engine::kDegToRad;
    movement = {std::cos(angle), std::sin(angle), 0};
    state = DeadSpinBossState::Bounce;
    // Without this reset the old count would still meet the interval, and the boss would go back
    // to its entry after a single frame of bouncing.
    bouncedCount = 0;
}

void DeadSpin::Bounce() {
    GetTransform().Translate(movement * (FrameTime() * BouncingSpeed()));
    // When there is no camera the boss keeps flying straight and no bounce is counted.
    if (const auto box = MovementBox()) TurnAtWalls(*box);
    if (bouncedCount >= bounceCountInterval) state = DeadSpinBossState::MoveIn;
}

// The boss is not pulled back inside: only its direction turns, so a corner
// turns both components in one frame.
void DeadSpin::TurnAtWalls(const engine::Bounds& box) {
    const engine::Vec3 at = GetTransform().Position();
    const engine::Vec3 low = box.Min();
    const engine::Vec3 high = box.Max();
    const auto turn = [this](float& component) {
        component = -component;
        ++bouncedCount;
    };
    // The direction is tested as well as the position: a boss still outside the wall on the next
    // frame already heads inward, so it neither flips back nor counts again. A corner hit adds two
    // to the count.
    if (at.x <= low.x && movement.x < 0) turn(movement.x);
    if (at.x >= high.x && movement.x > 0) turn(movement.x);
    if (at.y <= low.y && movement.y < 0) turn(movement.y);
    if (at.y >= high.y && movement.y > 0) turn(movement.y);
}

void DeadSpin::Reflect(engine::TypeBuilder<DeadSpin>& type) {
    type.Name("DeadSpin")
        .Base<Boss>()
        .Field("defaultSpeed", &DeadSpin::defaultSpeed)
        .Field("radiusOut", &DeadSpin::radiusOut)
        .Field("radiusIn", &DeadSpin::radiusIn)
        .Field("bounceCountInterval", &DeadSpin::bounceCountInterval)
        .Field("enterRelativePosition", &DeadSpin::enterRelativePosition)
        .Field("centerElement", &DeadSpin::centerElement)
        .Field("ringElementsOuter", &DeadSpin::ringElementsOuter)
        .Field("ringElementsInner", &DeadSpin::ringElementsInner)
        .Property("state", [](const DeadSpin& boss) { return boss.state; })
        .Property("bouncedCount", [](const DeadSpin& boss) { return boss.bouncedCount; })
        .Operation("Layout", &DeadSpin::Layout)
        .Operation("StartMove", &DeadSpin::StartMove);
}

}  // namespace game
