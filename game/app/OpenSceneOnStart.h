#pragma once

#include "engine/core/Behaviour.h"

#include <string>

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

// Opens another scene as soon as its own has started: the first scene uses it to hand over
// to the menu once the application-wide objects it holds are set up.
class OpenSceneOnStart final : public engine::Behaviour {
public:
    std::string sceneName;

    void OnStart() override;

    static void Reflect(engine::TypeBuilder<OpenSceneOnStart>& type);
};

}  // namespace game
