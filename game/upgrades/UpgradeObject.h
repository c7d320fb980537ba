#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

// The component of an upgrade card template.
class UpgradeObject : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<UpgradeObject>& type);
};

}  // namespace game
