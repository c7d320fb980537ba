#pragma once

#include <string>

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

// What a tip says; its name is one of TipsDirector's situations.
struct TipText {
    std::string name;
    std::string text;

    static void Reflect(engine::TypeBuilder<TipText>& type);
};

}  // namespace game
