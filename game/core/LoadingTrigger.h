#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/EventList.h"
#include "engine/math/Color.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

// A trigger volume (its object carries a box collider) that the loading area
// reports to when it starts and stops overlapping it.
class LoadingTrigger : public engine::Behaviour {
public:
    // Calls set in data, then the listeners added while the run goes on.
    engine::EventList entered;
    engine::EventList exited;
    engine::Color gizmosColor{0, 1, 0, 0.25f};  // editor display only

    // The kind's own reaction runs before the listeners, so they see its result.
    void EnterTrigger();
    void ExitTrigger();

    static void Reflect(engine::TypeBuilder<LoadingTrigger>& type);

protected:
    virtual void OnEnteredTrigger() {}
    virtual void OnExitedTrigger() {}
};

}  // namespace game
