#pragma once

#include "apps/desktop/Letterbox.h"
#include "apps/desktop/ShapeMesh.h"
#include "apps/desktop/TextPainter.h"
#include "engine/frame/RenderList.h"

#include <SDL.h>

#include <functional>
#include <vector>

namespace desktop {

// Draws one frame of the engine's render list into the window: the bars, the
// camera's background, the world's shapes through the camera's view, then the
// interface items in their order. Shapes between two texts go out in one call.
class RenderListPainter {
public:
    RenderListPainter(SDL_Renderer& renderer, TextPainter& text);

    void Paint(const engine::RenderList& list, const Letterbox& box);

private:
    using ToWindow = std::function<engine::Vec2(engine::Vec2)>;

    void AddPrimitive(const engine::RenderPrimitive& primitive, const ToWindow& toWindow);
    void AddInterfaceItem(const engine::UiDrawItem& item, const Letterbox& box);
    void FlushShapes();

    SDL_Renderer& renderer_;
    TextPainter& text_;
    ShapeMesh mesh_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<engine::Vec2> points_;
};

}  // namespace desktop
