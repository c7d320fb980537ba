/*
 * Recycles draw items between frames: StartFrame strips the old list into a stack of spares, and
 * Add swaps their buffers into fresh items. StartFrame must come before the first Add, which
 * writes through the list pointer set there.
 */
#include "engine/ui/DrawItemSink.h"

#include <utility>

namespace engine {

void DrawItemSink::StartFrame(std::vector<UiDrawItem>& list) {
    // Backwards, so that the first item ends up at the back.
    for (auto item = list.rbegin(); item != list.rend(); ++item) {
        points_.Reclaim(item->shapes);
        item->text.clear();
        item->lines.clear();
        spare_.push_back(std::move(*item));
    }
    list.clear();
    list_ = &list;
}

UiDrawItem& DrawItemSink::Add(UiDrawKind kind, const ScreenRect& rect, Color color) {
    UiDrawItem& item = list_->emplace_back();
    // Only the buffers are taken over, so font size and alignment start from their defaults.
    if (!spare_.empty()) {
        item.text.swap(spare_.back().text);
        item.shapes.swap(spare_.back().shapes);
        item.lines.swap(spare_.back().lines);
        spare_.pop_back();
    }
    item.kind = kind;
    item.rect = rect;
    item.color = color;
    return item;
}

void DrawItemSink::AppendSprite(UiDrawItem& item, const Sprite& sprite, const Mat4& placement, Color tint) {
    points_.AppendSprite(sprite, placement, tint, item.shapes);
}

}  // namespace engine
