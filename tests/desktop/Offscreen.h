#pragma once

#include <cstdlib>

namespace desktop {

// Drawn without a display and by the library's own rasteriser, the picture is the same on
// every run. Without the framebuffer acceleration no graphics driver is loaded at all.
inline void DrawWithoutADisplay() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace desktop
