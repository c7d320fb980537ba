#pragma once

#include "engine/core/Component.h"

namespace engine {

template <class T>
class TypeBuilder;

// Groups the colliders below it: their contacts are also reported to the body's
// object. Nothing moves by dynamics in this engine.
class Rigidbody final : public Component {
public:
    static void Reflect(TypeBuilder<Rigidbody>& type);
};

}  // namespace engine
