#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>

namespace engine {
class Image;
class Sprite;
class Text;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// The one detail view the card book's entries share: it shows the entry last opened.
class CardBookDetail final : public engine::Behaviour {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> descText;
    engine::Ref<engine::Text> titleText;

    void ShowDetail(const std::string& desc, std::shared_ptr<engine::Sprite> picture, const std::string& title);
    // For the view's close button.
    void Hide();

    static void Reflect(engine::TypeBuilder<CardBookDetail>& type);
};

}  // namespace game
