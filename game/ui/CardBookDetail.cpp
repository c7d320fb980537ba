/*
 * Fills a panel with one card's picture, title and description, and shows or hides it by switching
 * its whole game object on or off.
 */
#include "game/ui/CardBookDetail.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/SetLabel.h"

#include <utility>

namespace game {

void CardBookDetail::ShowDetail(const std::string& desc, std::shared_ptr<engine::Sprite> picture,
                                const std::string& title) {
    GetGameObject().SetActive(true);
    // A missing icon is skipped and the texts are still set. The picture arrives by value, so it
    // can be handed on without another reference count.
    if (icon) icon->SetSprite(std::move(picture));
    SetLabel(descText.Get(), desc);
    SetLabel(titleText.Get(), title);
}

// The old contents stay in place until the next ShowDetail replaces them.
void CardBookDetail::Hide() { GetGameObject().SetActive(false); }

void CardBookDetail::Reflect(engine::TypeBuilder<CardBookDetail>& type) {
    type.Name("CardBookDetail")
        .Base<engine::Behaviour>()
        .Field("icon", &CardBookDetail::icon)
        .Field("descText", &CardBookDetail::descText)
        .Field("titleText", &CardBookDetail::titleText)
        .Operation("Hide", &CardBookDetail::Hide);
}

}  // namespace game
