/*
 * Paints a frame from back to front. Shapes are not drawn as they come but gathered in one mesh,
 * which goes to SDL when a text has to be drawn or the frame ends; this keeps the list's order
 * with few draw calls. The mesh and the two vectors are members, so their memory serves again in
 * later frames.
 */
#include "apps/desktop/RenderListPainter.h"

#include <algorithm>
#include <cmath>

namespace desktop {

using engine::Color;
using engine::Vec2;

namespace {

// Clamps first, as a value outside 0 to 1 would not fit the byte, then rounds: 0.5 gives 127.5 and
// becomes 128.
Uint8 Channel(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); }

SDL_Color ToSdl(Color color) { return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)}; }

SDL_Rect CanvasArea(const Letterbox& box) {
    const Vec2 size = box.CanvasSizeInWindow();
    return {static_cast<int>(std::lround(box.offset.x)), static_cast<int>(std::lround(box.offset.y)),
            static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y))};
}

}  // namespace

RenderListPainter::RenderListPainter(SDL_Renderer& renderer, TextPainter& text) : renderer_(renderer), text_(text) {}

void RenderListPainter::Paint(const engine::RenderList& list, const Letterbox& box) {
    // Without blending, translucent colours and the meshes' faded edges would be drawn solid.
    SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderSetClipRect(&renderer_, nullptr);
    SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 255);
    SDL_RenderClear(&renderer_);

    const SDL_Rect area = CanvasArea(box);
    // From here on, shapes that reach beyond the canvas are cut off at the bars.
    SDL_RenderSetClipRect(&renderer_, &area);
    const SDL_Color background = ToSdl(list.background);
    SDL_SetRenderDrawColor(&renderer_, background.r, background.g, background.b, 255);
    SDL_RenderFillRect(&renderer_, &area);

    // World points take two steps: the camera's view to canvas pixels, then the letterbox to
    // window pixels.
    const ToWindow worldToWindow = [&](Vec2 world) { return box.ToWindow(list.view.WorldToScreen({world.x, world.y, 0})); };
    for (const engine::RenderPrimitive& primitive : list.world) AddPrimitive(primitive, worldToWindow);
    for (const engine::UiDrawItem& item : list.interface) AddInterfaceItem(item, box);
    // Shapes after the last text are still waiting in the mesh; unflushed, they would turn up in
    // the next frame instead.
    FlushShapes();
    text_.EndFrame();
}

// The view and the letterbox are both affine, so an ellipse's axes map as vectors.
void RenderListPainter::AddPrimitive(const engine::RenderPrimitive& primitive, const ToWindow& toWindow) {
    if (primitive.color.a <= 0) return;
    if (primitive.shape == engine::RenderShape::Polygon) {
        points_.clear();
        for (const Vec2 point : primitive.points) points_.push_back(toWindow(point));
        mesh_.AddPolygon(points_, primitive.color);
        return;
    }
    const Vec2 centre = toWindow(primitive.centre);
    // Subtracting the mapped centre removes the offset and leaves the axis scaled, turned and
    // flipped.
    const Vec2 axisX = toWindow(primitive.centre + primitive.axisX) - centre;
    const Vec2 axisY = toWindow(primitive.centre + primitive.axisY) - centre;
    if (primitive.shape == engine::RenderShape::Ellipse) mesh_.AddEllipse(centre, axisX, axisY, primitive.color);
    else mesh_.AddRing(centre, axisX, axisY, primitive.innerRadiusRatio, primitive.color);
}

void RenderListPainter::AddInterfaceItem(const engine::UiDrawItem& item, const Letterbox& box) {
    switch (item.kind) {
        case engine::UiDrawKind::Rect: {
            if (item.color.a <= 0) return;
            // Canvas y points up, so the upper edge is max.y.
            const Vec2 topLeft = box.ToWindow({item.rect.min.x, item.rect.max.y});
            const Vec2 bottomRight = box.ToWindow({item.rect.max.x, item.rect.min.y});
            mesh_.AddRect(topLeft, bottomRight, item.color);
            return;
        }
        case engine::UiDrawKind::Image: {
            const ToWindow canvasToWindow = [&box](Vec2 canvas) { return box.ToWindow(canvas); };
            for (const engine::RenderPrimitive& shape : item.shapes) AddPrimitive(shape, canvasToWindow);
            return;
        }
        case engine::UiDrawKind::Text:
            // Shapes queued before the text must go out first, or they would be drawn over it.
            FlushShapes();
            text_.Draw(item, box);
            return;
    }
}

void RenderListPainter::FlushShapes() {
    if (mesh_.Empty()) return;
    vertices_.clear();
    // Texture coordinates stay zero because the draw call passes no texture.
    for (const MeshVertex& vertex : mesh_.Vertices())
        vertices_.push_back({{vertex.position.x, vertex.position.y}, ToSdl(vertex.color), {0, 0}});
    SDL_RenderGeometry(&renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                       mesh_.Indices().data(), static_cast<int>(mesh_.Indices().size()));
    mesh_.Clear();
}

}  // namespace desktop
