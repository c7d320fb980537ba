#pragma once

#include <memory>
#include <string>

namespace engine {
class Sprite;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// Two icon and text pairs a modifier could describe itself with. Every kind leaves it
// empty: a card's look is the content of its template.
struct ModifierVisualDef {
    std::shared_ptr<engine::Sprite> icon1;
    std::string text1;
    std::shared_ptr<engine::Sprite> icon2;
    std::string text2;

    static void Reflect(engine::TypeBuilder<ModifierVisualDef>& type);
};

}  // namespace game
