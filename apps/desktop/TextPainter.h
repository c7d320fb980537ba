#pragma once

#include "apps/desktop/Letterbox.h"
#include "apps/desktop/SdlHandles.h"
#include "engine/ui/UiDrawItem.h"

#include <filesystem>
#include <map>
#include <string>
#include <tuple>

namespace desktop {

// Draws the interface's texts with a TrueType font at the size they take in the
// window, so they stay sharp at any window size. A text keeps its rendered
// picture while it is drawn every frame, which is how labels mostly change:
// rarely.
class TextPainter {
public:
    // Throws std::runtime_error when the font cannot be opened.
    TextPainter(SDL_Renderer& renderer, std::filesystem::path fontFile);

    // Lines break at '\n' and where the text is wider than its rect.
    void Draw(const engine::UiDrawItem& text, const Letterbox& box);
    // Frees the pictures of texts not drawn since the last call.
    void EndFrame();

private:
    // text, pixel size, wrap width, horizontal alignment
    using Key = std::tuple<std::string, int, int, int>;
    struct Rendered {
        TexturePtr texture;
        int width = 0;
        int height = 0;
        bool drawnThisFrame = false;
    };

    TTF_Font* FontOfSize(int pixels);
    Rendered* Render(const Key& key);

    SDL_Renderer& renderer_;
    std::filesystem::path fontFile_;
    std::map<int, FontPtr> fonts_;
    std::map<Key, Rendered> rendered_;
};

}  // namespace desktop
