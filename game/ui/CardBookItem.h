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

class CardBookDetail;

// One entry of the menu's card book: its picture and title, and the description
// that its detail view shows when the entry is opened.
class CardBookItem final : public engine::Behaviour {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> title;
    engine::Ref<CardBookDetail> detailPanel;
    std::string itemName;
    std::shared_ptr<engine::Sprite> sprite;
    std::string detailDesc;

    // For the entry's button.
    void OpenDetail();

    void OnStart() override;

    static void Reflect(engine::TypeBuilder<CardBookItem>& type);
};

}  // namespace game
