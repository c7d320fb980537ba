#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "game/bosses/Boss.h"
#include "game/bosses/DeadSpinBossState.h"

#include <vector>

namespace game {

class BossElement;

// The ring boss: a core shielded by one or two rings of elements, of which only
// the core's death ends the fight. It flies to an entry point fixed to the
// camera, then bounces diagonally around its movement box, faster as the world
// speeds up the core's colour, and after a number of bounces flies back and
// starts over in a new direction. The inner ring joins from the third boss of a
// run on.
class DeadSpin final : public Boss {
public:
    float defaultSpeed = 4;  // world units per second
    float radiusOut = 3;     // local units
    float radiusIn = 3;
    int bounceCountInterval = 10;
    engine::Vec2 enterRelativePosition{0, 2.5f};  // in the camera's local coordinates
    engine::Ref<BossElement> centerElement;
    std::vector<engine::Ref<BossElement>> ringElementsOuter;  // in angular order; an empty entry keeps its slot
    std::vector<engine::Ref<BossElement>> ringElementsInner;
    engine::Vec3 movement;  // unit direction of the bounce
    DeadSpinBossState state = DeadSpinBossState::MoveIn;
    int bouncedCount = 0;  // since the last StartBounce

    // Places the ring elements evenly around the centre, each facing outward.
    void Layout();
    void Init();
    // Sends the boss back to its entry point.
    void StartMove() { state = DeadSpinBossState::MoveIn; }
    float BouncingSpeed() const;
    float MoveToDefaultSpeed() const { return defaultSpeed * 0.5f; }

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    static void Reflect(engine::TypeBuilder<DeadSpin>& type);

private:
    void MoveIn();
    void StartBounce();
    void Bounce();
    // Turns the direction back into the box on every side the boss has crossed.
    void TurnAtWalls(const engine::Bounds& box);
};

}  // namespace game
