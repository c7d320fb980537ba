#pragma once

#include "engine/math/Vec2.h"

namespace desktop {

// Fits the game's portrait canvas into a window of any shape: scaled as large
// as fits, centred, with bars on the spare sides. Canvas pixels start at the
// bottom-left with y up, as the engine's screen does; window pixels start at the
// top-left with y down, as the window's do.
struct Letterbox {
    engine::Vec2 canvas{1080, 1920};
    float scale = 1;      // window pixels per canvas pixel
    engine::Vec2 offset;  // window position of the canvas's top-left corner

    static Letterbox Fit(engine::Vec2 canvas, engine::Vec2 window);

    engine::Vec2 ToWindow(engine::Vec2 canvasPoint) const;
    engine::Vec2 ToCanvas(engine::Vec2 windowPoint) const;
    // A movement, not a place: only scaled and turned y up.
    engine::Vec2 MovementToCanvas(engine::Vec2 windowMovement) const;
    engine::Vec2 CanvasSizeInWindow() const { return canvas * scale; }
};

}  // namespace desktop
