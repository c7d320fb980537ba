#include "apps/desktop/ContentErrorOverlay.h"

#include "engine/text/TextLayout.h"

#include <algorithm>

namespace desktop {

namespace {

constexpr float kMargin = 24;
constexpr engine::Color kShade{0.25f, 0.02f, 0.02f, 0.9f};
constexpr engine::Color kTextColor{1, 0.85f, 0.8f, 1};

}  // namespace

void ContentErrorOverlay::Show(std::span<const engine::ContentError> errors) {
    std::vector<std::string> lines{"The content does not load; playing on with the last good content:"};
    for (std::size_t i = 0; i < errors.size() && i < kErrorsShown; ++i) lines.push_back(errors[i].ToString());
    if (errors.size() > kErrorsShown)
        lines.push_back("... and " + std::to_string(errors.size() - kErrorsShown) + " more");
    text_.clear();
    for (const std::string& line : lines) {
        if (!text_.empty()) text_ += '\n';
        text_ += line;
    }
}

// The shade is as tall as the text's lines need, wrapped to the canvas' width. Laid out
// in a box of no height, the lines hang below its top edge.
void ContentErrorOverlay::AppendDrawItems(engine::Vec2 canvas, std::vector<engine::UiDrawItem>& out) const {
    if (!IsShown()) return;
    engine::TextLayout::Result wrapped;
    engine::TextLayout().Arrange(text_, kFontSize, {canvas.x - 2 * kMargin, 0}, engine::TextAlignment::UpperLeft,
                                 wrapped);
    const engine::FontMetrics& font = engine::FontMetrics::Interface();
    const float textHeight = static_cast<float>(wrapped.lines.size()) * font.LineHeight() * wrapped.fontSize;
    const float height = std::min(canvas.y, 2 * kMargin + textHeight);
    const engine::ScreenRect shade{{0, canvas.y - height}, canvas};
    out.push_back({engine::UiDrawKind::Rect, shade, kShade, {}, {}, 0, engine::TextAlignment::UpperLeft, {}});
    const engine::ScreenRect inside{shade.min + engine::Vec2{kMargin, kMargin},
                                    shade.max - engine::Vec2{kMargin, kMargin}};
    engine::UiDrawItem& text = out.emplace_back(engine::UiDrawItem{engine::UiDrawKind::Text, inside, kTextColor, {},
                                                                   text_, wrapped.fontSize,
                                                                   engine::TextAlignment::UpperLeft, {}});
    wrapped.PlaceAt({inside.min.x, inside.max.y}, text.lines);
}

}  // namespace desktop
