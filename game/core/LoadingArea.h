#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

// The trigger area that decides when a section is entered (it starts to overlap
// the area) and left (it stops overlapping).
class LoadingArea final : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static void Reflect(engine::TypeBuilder<LoadingArea>& type);
};

}  // namespace game
