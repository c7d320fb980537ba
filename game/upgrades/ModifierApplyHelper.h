#pragma once

#include "engine/core/Behaviour.h"

#include <memory>

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

class WorldModifierBase;

// Lets a scene control (a button, a level script) apply one fixed modifier to the
// current run, without asking whether it still changes anything.
class ModifierApplyHelper final : public engine::Behaviour {
public:
    std::shared_ptr<WorldModifierBase> fixedModifier;

    // Does nothing without a modifier or outside a run.
    void Apply();

    static void Reflect(engine::TypeBuilder<ModifierApplyHelper>& type);
};

}  // namespace game
