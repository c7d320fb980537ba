/*
 * Draws interface texts by caching one rendered texture per combination of string, pixel size,
 * wrap width and alignment. Draw works in window pixels: it scales the item's rect and font size,
 * gets the texture from Render, places it and tints it. Fonts open on first use and stay open,
 * while textures last only as long as they keep being drawn. EndFrame belongs after all of a
 * frame's Draw calls, since it drops whatever they did not touch.
 */
#include "apps/desktop/TextPainter.h"

#include "apps/desktop/TextPlacement.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace desktop {

using engine::Vec2;

namespace {

constexpr int kSmallestPixelSize = 4;
constexpr int kLargestPixelSize = 400;

// The remainder by 3 is the column, as in PlaceText: value 5 gives 2, so right.
int HorizontalAlignment(engine::TextAlignment alignment) {
    switch (static_cast<int>(alignment) % 3) {
        case 0: return TTF_WRAPPED_ALIGN_LEFT;
        case 1: return TTF_WRAPPED_ALIGN_CENTER;
        default: return TTF_WRAPPED_ALIGN_RIGHT;
    }
}

// Clamping first keeps the cast from wrapping; 0.5 becomes 127.5 and rounds to 128.
Uint8 Channel(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); }

}  // namespace

TextPainter::TextPainter(SDL_Renderer& renderer, std::filesystem::path fontFile)
    : renderer_(renderer), fontFile_(std::move(fontFile)) {
    // Opening one size here exposes an unusable font file at construction; later failures only
    // leave a text undrawn.
    if (!FontOfSize(kSmallestPixelSize))
        throw std::runtime_error("cannot open the font " + fontFile_.string() + ": " + TTF_GetError());
}

void TextPainter::Draw(const engine::UiDrawItem& text, const Letterbox& box) {
    if (text.text.empty() || text.color.a <= 0) return;
    const Vec2 topLeft = box.ToWindow({text.rect.min.x, text.rect.max.y});
    const Vec2 size = text.rect.Size() * box.scale;
    const int pixels = std::clamp(static_cast<int>(std::lround(text.fontSize * box.scale)), kSmallestPixelSize,
                                  kLargestPixelSize);
    // SDL_ttf takes a width of 0 as no wrapping except at newlines, hence at least 1.
    const int wrapWidth = std::max(1, static_cast<int>(std::floor(size.x)));
    Rendered* rendered = Render({text.text, pixels, wrapWidth, HorizontalAlignment(text.alignment)});
    if (!rendered) return;
    const Vec2 textSize{static_cast<float>(rendered->width), static_cast<float>(rendered->height)};
    const Vec2 at = PlaceText(topLeft, size, textSize, text.alignment);
    // Whole pixels keep the glyphs crisp.
    const SDL_FRect target{std::round(at.x), std::round(at.y), textSize.x, textSize.y};
    // The tint stays on the shared texture, so it is set before every copy.
    SDL_SetTextureColorMod(rendered->texture.get(), Channel(text.color.r), Channel(text.color.g), Channel(text.color.b));
    SDL_SetTextureAlphaMod(rendered->texture.get(), Channel(text.color.a));
    SDL_RenderCopyF(&renderer_, rendered->texture.get(), nullptr, &target);
}

void TextPainter::EndFrame() {
    for (auto entry = rendered_.begin(); entry != rendered_.end();) {
        // Reads the mark and clears it in one step, so a survivor must be drawn again before the
        // next call.
        if (std::exchange(entry->second.drawnThisFrame, false)) ++entry;
        else entry = rendered_.erase(entry);
    }
}

TTF_Font* TextPainter::FontOfSize(int pixels) {
    auto found = fonts_.find(pixels);
    if (found == fonts_.end()) {
        FontPtr font(TTF_OpenFont(fontFile_.c_str(), pixels));
        if (!font) return nullptr;
        found = fonts_.emplace(pixels, std::move(font)).first;
    }
    return found->second.get();
}

// White glyphs, tinted when drawn, so one picture serves every colour and fade.
TextPainter::Rendered* TextPainter::Render(const Key& key) {
    const auto& [string, pixels, wrapWidth, alignment] = key;
    if (auto found = rendered_.find(key); found != rendered_.end()) {
        found->second.drawnThisFrame = true;
        return &found->second;
    }
    TTF_Font* font = FontOfSize(pixels);
    if (!font) return nullptr;
    // Alignment is state of the font, which texts of the same size share, so it is set before each
    // rendering.
    TTF_SetFontWrappedAlign(font, alignment);
    const SurfacePtr surface(
        TTF_RenderUTF8_Blended_Wrapped(font, string.c_str(), SDL_Color{255, 255, 255, 255}, static_cast<Uint32>(wrapWidth)));
    if (!surface) return nullptr;
    TexturePtr texture(SDL_CreateTextureFromSurface(&renderer_, surface.get()));
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    Rendered rendered{std::move(texture), surface->w, surface->h, true};
    // Map nodes do not move, so the returned pointer holds until EndFrame erases the entry.
    return &rendered_.insert_or_assign(key, std::move(rendered)).first->second;
}

}  // namespace desktop
