#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"
#include "game/core/LoadingTrigger.h"

namespace engine {
class BoxCollider;
}

namespace game {

// One stretch of the level's column: its box collider's height is the stretch,
// and it may set its own scroll speed while it is the current section.
class Section final : public LoadingTrigger {
public:
    engine::Ref<engine::BoxCollider> collider;
    bool overrideMoveSpeed = false;
    float speed = 0;  // world units per second, used only with overrideMoveSpeed

    // (width, height) of the collider; none when no collider is set.
    engine::Vec2 GetSize() const;
    void OnExit() {}

    static void Reflect(engine::TypeBuilder<Section>& type);

protected:
    // Becomes the run's current section and is counted.
    void OnEnteredTrigger() override;
    void OnExitedTrigger() override {}
};

}  // namespace game
