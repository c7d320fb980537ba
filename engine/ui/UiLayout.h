#pragma once

#include "engine/render/ScreenRect.h"

#include <vector>

namespace engine {

class Canvas;
class GameObject;
class Scene;

// A rect on the screen and the scale of the canvas it belongs to.
struct UiFrame {
    ScreenRect rect;
    float scale = 1;
};

struct UiPlacement {
    GameObject* object;
    UiFrame frame;
};

// An object's frame inside its parent's: a canvas covers the screen, an element
// is placed by its UiRect, any other object shares its parent's frame.
UiFrame PlaceObject(const GameObject& object, const UiFrame& parent);
// The frame of an object now, from its parents up; outside any canvas the root
// frame is an empty rect at the origin.
UiFrame ScreenFrameOf(const GameObject& object);

// The active and enabled canvases that no other canvas contains, in drawing order.
std::vector<Canvas*> CanvasesInDrawOrder(const Scene& scene);
// The same into the caller's buffer, replacing its contents: what runs every
// frame keeps one and allocates nothing once it has grown.
void CanvasesInDrawOrder(const Scene& scene, std::vector<Canvas*>& out);
// Every active object of the canvas with its frame, in drawing order: parents
// before their children, earlier siblings before later ones.
std::vector<UiPlacement> LayOutCanvas(const Canvas& canvas);
// The same into the caller's buffer, replacing its contents.
void LayOutCanvas(const Canvas& canvas, std::vector<UiPlacement>& out);

}  // namespace engine
