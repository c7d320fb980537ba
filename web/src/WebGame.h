#pragma once

#include "engine/Engine.h"
#include "engine/frame/FlatRenderList.h"
#include "engine/frame/RenderList.h"
#include "engine/frame/RenderListBuilder.h"
#include "engine/ui/PointerRouter.h"
#include "web/src/WebAudioEvents.h"

#include <array>
#include <filesystem>
#include <string>

namespace web {

// The game as a browser page runs it: the engine with the game's types and the
// bundled content, one frame per animation frame of the page. The page feeds it
// pointer and control events and reads back the frame's drawing and sounds.
class WebGame {
public:
    WebGame();

    // Loads the content and opens its first scene. False when the content is
    // broken; Problems() then names every error, one a line.
    bool Start(const std::filesystem::path& contentDirectory);
    const std::string& Problems() const { return problems_; }

    // One frame of `seconds` on a screen of that many pixels; afterwards the
    // frame's drawing and sounds are ready to read.
    void Step(double seconds, engine::Vec2 screenPixels);

    engine::PointerRouter& Pointers() { return pointers_; }
    void SetControl(const std::string& controlPath, bool held);

    const engine::FlatRenderList& Drawing() const { return drawing_; }
    WebAudioEvents& Sounds() { return sounds_; }
    engine::Engine& GetEngine() { return engine_; }
    // Found (1 or 0), then the world position x, y of the object at a scene path.
    const std::array<float, 3>& LocateObject(const std::string& path);

private:
    void Draw();

    engine::Engine engine_;
    engine::PointerRouter pointers_{engine_, engine_.Input()};
    engine::RenderListBuilder listBuilder_;
    engine::RenderList list_;
    engine::FlatRenderList drawing_;
    WebAudioEvents sounds_;
    std::string problems_;
    std::array<float, 3> located_{};
};

}  // namespace web
