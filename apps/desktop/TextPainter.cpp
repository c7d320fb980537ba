/*
 * Draws the interface's text with SDL_ttf through two caches: open fonts by size, and finished
 * pictures of lines by their text and size. Draw asks Render for each line's picture, and Render
 * makes it only when the cache has none. EndFrame belongs after all of a frame's Draw calls, since
 * it discards the pictures that were not drawn since its last call.
 */
#include "apps/desktop/TextPainter.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace desktop {

using engine::Vec2;

namespace {

// In window pixels, after scaling. The limits also bound how many font sizes can be opened.
constexpr float kSmallestPixelSize = 4;
constexpr float kLargestPixelSize = 400;

// Clamped before the cast, which would wrap outside 0 to 255; 0.5 becomes 128.
Uint8 Channel(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); }

}  // namespace

TextPainter::TextPainter(SDL_Renderer& renderer, std::filesystem::path fontFile)
    : renderer_(renderer), fontFile_(std::move(fontFile)) {
    // Opens one size at once so that an unusable font file fails here; later, Draw just leaves out
    // text whose font does not open.
    if (!FontOfSize(static_cast<int>(kSmallestPixelSize) * kStepsPerPixel))
        throw std::runtime_error("cannot open the font " + fontFile_.string() + ": " + TTF_GetError());
}

void TextPainter::Draw(const engine::UiDrawItem& text, const Letterbox& box) {
    if (text.lines.empty() || text.color.a <= 0) return;
    const float pixels = std::clamp(text.fontSize * box.scale, kSmallestPixelSize, kLargestPixelSize);
    // A whole number of steps, so that nearly equal sizes share one font and one cached picture.
    const int steps = static_cast<int>(std::lround(pixels * kStepsPerPixel));
    TTF_Font* font = FontOfSize(steps);
    if (!font) return;
    const float ascent = static_cast<float>(TTF_FontAscent(font));
    for (const engine::TextLine& line : text.lines) {
        if (line.length == 0) continue;
        Rendered* rendered = Render({text.text.substr(line.start, line.length), steps});
        if (!rendered) continue;
        const Vec2 baseline = box.ToWindow(line.origin);
        // Whole pixels keep the glyphs crisp.
        const SDL_FRect target{std::round(baseline.x), std::round(baseline.y - ascent),
                               static_cast<float>(rendered->width), static_cast<float>(rendered->height)};
        // Set before each copy, because the same picture may have been drawn last in another
        // colour.
        SDL_SetTextureColorMod(rendered->texture.get(), Channel(text.color.r), Channel(text.color.g),
                               Channel(text.color.b));
        SDL_SetTextureAlphaMod(rendered->texture.get(), Channel(text.color.a));
        SDL_RenderCopyF(&renderer_, rendered->texture.get(), nullptr, &target);
    }
}

void TextPainter::EndFrame() {
    for (auto entry = rendered_.begin(); entry != rendered_.end();) {
        // Reads the mark and clears it in one step, so a kept picture must be drawn again to
        // survive the next call.
        if (std::exchange(entry->second.drawnThisFrame, false)) ++entry;
        else entry = rendered_.erase(entry);
    }
}

// Kerning off and advances unrounded, as the engine measured the lines.
TTF_Font* TextPainter::FontOfSize(int steps) {
    auto found = fonts_.find(steps);
    if (found == fonts_.end()) {
        FontPtr font(TTF_OpenFontDPI(fontFile_.c_str(), steps, kDotsPerInch, kDotsPerInch));
        // A failure is not cached, so the next request tries to open the font again.
        if (!font) return nullptr;
        TTF_SetFontKerning(font.get(), 0);
        TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT_SUBPIXEL);
        found = fonts_.emplace(steps, std::move(font)).first;
    }
    return found->second.get();
}

// White glyphs, tinted when drawn, so one picture serves every colour and fade.
TextPainter::Rendered* TextPainter::Render(const Key& key) {
    if (auto found = rendered_.find(key); found != rendered_.end()) {
        found->second.drawnThisFrame = true;
        return &found->second;
    }
    TTF_Font* font = FontOfSize(key.second);
    if (!font) return nullptr;
    const SurfacePtr surface(TTF_RenderUTF8_Blended(font, key.first.c_str(), SDL_Color{255, 255, 255, 255}));
    if (!surface) return nullptr;
    TexturePtr texture(SDL_CreateTextureFromSurface(&renderer_, surface.get()));
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    // Starts out marked as drawn, or the coming EndFrame would discard it.
    Rendered rendered{std::move(texture), surface->w, surface->h, true};
    return &rendered_.insert_or_assign(key, std::move(rendered)).first->second;
}

}  // namespace desktop
