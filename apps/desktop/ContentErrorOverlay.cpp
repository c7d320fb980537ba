/*
 * Turns content errors into a block of text and draws it on a shade across the top of the canvas.
 * Show builds the text and keeps its lines apart as well, because AppendDrawItems estimates from
 * each line's length how many rows it wraps to and sizes the shade by that. Whether the text is
 * empty decides if anything is drawn.
 */
#include "apps/desktop/ContentErrorOverlay.h"

#include <cmath>

namespace desktop {

namespace {

constexpr float kMargin = 24;
constexpr float kLineHeight = ContentErrorOverlay::kFontSize * 1.3f;
// A generous guess at a glyph's width, so that the shade is tall enough for the wrapped lines.
constexpr float kGlyphWidth = ContentErrorOverlay::kFontSize * 0.62f;
constexpr engine::Color kShade{0.25f, 0.02f, 0.02f, 0.9f};
constexpr engine::Color kTextColor{1, 0.85f, 0.8f, 1};

}  // namespace

void ContentErrorOverlay::Show(std::span<const engine::ContentError> errors) {
    lines_ = {"The content does not load; playing on with the last good content:"};
    for (std::size_t i = 0; i < errors.size() && i < kErrorsShown; ++i) lines_.push_back(errors[i].ToString());
    // With 11 errors, 8 are listed and the last line says 3 more.
    if (errors.size() > kErrorsShown)
        lines_.push_back("... and " + std::to_string(errors.size() - kErrorsShown) + " more");
    text_.clear();
    for (const std::string& line : lines_) {
        if (!text_.empty()) text_ += '\n';
        text_ += line;
    }
}

void ContentErrorOverlay::AppendDrawItems(engine::Vec2 canvas, std::vector<engine::UiDrawItem>& out) const {
    if (!IsShown()) return;
    const float width = canvas.x - 2 * kMargin;
    float rows = 0;
    // On a canvas 1080 wide the text has 1032 to fill, so a line of 100 bytes, guessed at 1612,
    // counts as 2 rows. An empty line still takes one.
    for (const std::string& line : lines_)
        rows += std::max(1.0f, std::ceil(static_cast<float>(line.size()) * kGlyphWidth / width));
    const float height = std::min(canvas.y, 2 * kMargin + kLineHeight * rows);
    // The interface's y points up, so the top of the canvas is at canvas.y and the shade reaches
    // down from there.
    const engine::ScreenRect shade{{0, canvas.y - height}, canvas};
    out.push_back({engine::UiDrawKind::Rect, shade, kShade, {}, {}, 0, engine::TextAlignment::UpperLeft});
    const engine::ScreenRect inside{shade.min + engine::Vec2{kMargin, kMargin},
                                    shade.max - engine::Vec2{kMargin, kMargin}};
    out.push_back(
        {engine::UiDrawKind::Text, inside, kTextColor, {}, text_, kFontSize, engine::TextAlignment::UpperLeft});
}

}  // namespace desktop
