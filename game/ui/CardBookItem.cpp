/*
 * Copies the entry's picture and name to its own widgets once at start, and hands the same picture
 * and name, with the description, to the shared detail view when the entry is opened.
 */
#include "game/ui/CardBookItem.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/CardBookDetail.h"
#include "game/ui/SetLabel.h"

namespace game {

void CardBookItem::OnStart() {
    if (icon) icon->SetSprite(sprite);
    SetLabel(title.Get(), itemName);
}

void CardBookItem::OpenDetail() {
    // The entry passes its data on every press, so the view needs no link back to the entry that
    // opened it.
    if (detailPanel) detailPanel->ShowDetail(detailDesc, sprite, itemName);
}

void CardBookItem::Reflect(engine::TypeBuilder<CardBookItem>& type) {
    type.Name("CardBookItem")
        .Base<engine::Behaviour>()
        .Field("icon", &CardBookItem::icon)
        .Field("title", &CardBookItem::title)
        .Field("detailPanel", &CardBookItem::detailPanel)
        .Field("itemName", &CardBookItem::itemName)
        .Field("sprite", &CardBookItem::sprite)
        .Field("detailDesc", &CardBookItem::detailDesc)
        .Operation("OpenDetail", &CardBookItem::OpenDetail);
}

}  // namespace game
