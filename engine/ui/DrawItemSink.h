#pragma once

#include "engine/math/Color.h"
#include "engine/render/PointStorage.h"
#include "engine/render/ScreenRect.h"
#include "engine/ui/UiDrawItem.h"

#include <vector>

namespace engine {

// Where graphics put a frame's interface items, at the end of a list kept from
// frame to frame. A new frame takes back the last frame's items with the storage
// of their texts, text lines and image shapes and hands them out again in the
// same order, so that an interface like the last one's allocates nothing.
class DrawItemSink {
public:
    // Empties `list`, which then receives what is added.
    void StartFrame(std::vector<UiDrawItem>& list);
    // A new item at the end of the list, with no text, no shapes and the default
    // size and alignment; it stays valid until the next Add.
    UiDrawItem& Add(UiDrawKind kind, const ScreenRect& rect, Color color);
    // Appends the sprite's shapes to the item's, placed and tinted.
    void AppendSprite(UiDrawItem& item, const Sprite& sprite, const Mat4& placement, Color tint);

private:
    std::vector<UiDrawItem>* list_ = nullptr;
    // The next to hand out is at the back.
    std::vector<UiDrawItem> spare_;
    PointStorage points_;
};

}  // namespace engine
