#pragma once

#include "apps/desktop/Letterbox.h"
#include "apps/desktop/SdlHandles.h"
#include "engine/ui/UiDrawItem.h"

#include <filesystem>
#include <map>
#include <string>
#include <utility>

namespace desktop {

// Draws the interface's texts with the TrueType font the engine laid them out
// with, line by line where the engine placed each line, at the size they take in
// the window, so they stay sharp at any window size. A line keeps its rendered
// picture while it is drawn every frame, which is how labels mostly change: rarely.
class TextPainter {
public:
    // Throws std::runtime_error when the font cannot be opened.
    TextPainter(SDL_Renderer& renderer, std::filesystem::path fontFile);

    void Draw(const engine::UiDrawItem& text, const Letterbox& box);
    // Frees the pictures of lines not drawn since the last call.
    void EndFrame();

private:
    // Sizes in steps of a quarter pixel: the font opens at a whole number of
    // points, and at 18 dots an inch a point is a quarter pixel.
    static constexpr int kStepsPerPixel = 4;
    static constexpr unsigned kDotsPerInch = 72 / kStepsPerPixel;

    // line, size in steps
    using Key = std::pair<std::string, int>;
    struct Rendered {
        TexturePtr texture;
        int width = 0;
        int height = 0;
        bool drawnThisFrame = false;
    };

    TTF_Font* FontOfSize(int steps);
    Rendered* Render(const Key& key);

    SDL_Renderer& renderer_;
    std::filesystem::path fontFile_;
    std::map<int, FontPtr> fonts_;
    std::map<Key, Rendered> rendered_;
};

}  // namespace desktop
