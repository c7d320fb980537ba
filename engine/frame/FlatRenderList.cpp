/*
 * Turns a render list into one run of floats plus a byte array for text. World primitives are
 * mapped through the view, while interface items go out as they are. The order of appends is the
 * format: a reader finds the next command only by knowing how many numbers the last one took.
 */
#include "engine/frame/FlatRenderList.h"

namespace engine {

void FlatRenderList::Encode(const RenderList& list) {
    // Spans taken earlier from Numbers or TextBytes must not be used after this.
    numbers_.clear();
    textBytes_.clear();
    numbers_.insert(numbers_.end(), {list.background.r, list.background.g, list.background.b, list.background.a});
    const CameraView& view = list.view;
    const auto worldToScreen = [&view](Vec2 world) { return view.WorldToScreen(ToVec3(world)); };
    for (const RenderPrimitive& primitive : list.world) AppendPrimitive(primitive, worldToScreen);
    for (const UiDrawItem& item : list.interface) AppendInterfaceItem(item);
}

// The view is orthographic, so a circle's axes map like differences of points.
void FlatRenderList::AppendPrimitive(const RenderPrimitive& primitive, const PointMapping& toScreen) {
    if (primitive.shape == RenderShape::Polygon) {
        AppendHeader(Opcode::Polygon, primitive.color);
        numbers_.push_back(static_cast<float>(primitive.points.size()));
        for (Vec2 point : primitive.points) AppendPoint(toScreen(point));
        return;
    }
    const bool ring = primitive.shape == RenderShape::Ring;
    const Vec2 centre = toScreen(primitive.centre);
    AppendHeader(ring ? Opcode::Ring : Opcode::Ellipse, primitive.color);
    AppendPoint(centre);
    // Subtracting the mapped centre leaves the axis as an offset: a centre at (100, 50) and a tip
    // at (130, 50) give (30, 0).
    AppendPoint(toScreen(primitive.centre + primitive.axisX) - centre);
    AppendPoint(toScreen(primitive.centre + primitive.axisY) - centre);
    // With its header an ellipse takes 11 numbers, a ring 12.
    if (ring) numbers_.push_back(primitive.innerRadiusRatio);
}

void FlatRenderList::AppendInterfaceItem(const UiDrawItem& item) {
    switch (item.kind) {
        case UiDrawKind::Rect:
            AppendHeader(Opcode::Polygon, item.color);
            // The corners of a rect from (0, 0) to (4, 2) go out as (0, 0), (4, 0), (4, 2), (0,
            // 2).
            numbers_.push_back(4);
            AppendPoint(item.rect.min);
            AppendPoint({item.rect.max.x, item.rect.min.y});
            AppendPoint(item.rect.max);
            AppendPoint({item.rect.min.x, item.rect.max.y});
            return;
        case UiDrawKind::Image:
            // Interface shapes are already placed in pixels.
            for (const RenderPrimitive& shape : item.shapes) AppendPrimitive(shape, [](Vec2 pixels) { return pixels; });
            return;
        case UiDrawKind::Text:
            AppendHeader(Opcode::Text, item.color);
            AppendPoint(item.rect.min);
            AppendPoint(item.rect.max);
            numbers_.push_back(item.fontSize);
            numbers_.push_back(static_cast<float>(item.alignment));
            // Taken before the bytes are added, so it marks this text's first byte: after a first
            // text of 5 bytes, the second gets offset 5.
            numbers_.push_back(static_cast<float>(textBytes_.size()));
            numbers_.push_back(static_cast<float>(item.text.size()));
            textBytes_.insert(textBytes_.end(), item.text.begin(), item.text.end());
            return;
    }
}

void FlatRenderList::AppendHeader(Opcode opcode, Color color) {
    numbers_.insert(numbers_.end(), {static_cast<float>(opcode), color.r, color.g, color.b, color.a});
}

void FlatRenderList::AppendPoint(Vec2 point) { numbers_.insert(numbers_.end(), {point.x, point.y}); }

}  // namespace engine
