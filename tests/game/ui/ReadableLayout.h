#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ScreenRect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace game::test {

// Checks an interface laid out on its 1080x1920 reference screen the way a person
// reads it on a phone: every text fits inside its own rect, the texts of one layer
// keep clear of each other, everything that takes presses is at least 120 units tall and
// everything stays on the screen. Text sizes are estimated from a wide sans-serif
// font, capitals 0.78 of the size, digits 0.64, narrow marks 0.4, lines 1.2 sizes apart.
class ReadableLayout {
public:
    static constexpr float kMinimumPressHeight = 120;

    // Texts under different layer roots may overlap (a panel covers the display);
    // the deepest root above a text names its layer.
    explicit ReadableLayout(std::vector<const engine::GameObject*> layerRoots) : layerRoots_(std::move(layerRoots)) {}

    void Check(const engine::Canvas& canvas) const {
        const engine::ScreenRect screen = canvas.GetScreenRect();
        std::vector<Placed> texts;
        for (const engine::UiPlacement& placement : engine::LayOutCanvas(canvas)) {
            const engine::GameObject& object = *placement.object;
            const engine::ScreenRect& rect = placement.frame.rect;
            EXPECT_TRUE(Inside(rect, screen)) << PathOf(object) << " leaves the screen: " << rect;
            const auto* press = object.GetComponent<engine::Selectable>();
            if (press && press->AcceptsPointer()) {
                EXPECT_GE(rect.Size().y, kMinimumPressHeight * placement.frame.scale)
                    << PathOf(object) << " is too low to press";
            }
            const auto* text = object.GetComponent<engine::Text>();
            if (!text || !text->IsEnabled() || text->GetText().empty()) continue;
            const float scale = placement.frame.scale;
            EXPECT_LE(NeededWidth(*text) * scale, rect.Size().x + 0.5f)
                << PathOf(object) << " \"" << text->GetText() << "\" is wider than its rect " << rect;
            EXPECT_LE(NeededHeight(*text) * scale, rect.Size().y + 0.5f)
                << PathOf(object) << " \"" << text->GetText() << "\" is taller than its rect " << rect;
            texts.push_back({&object, rect, LayerOf(object)});
        }
        for (std::size_t i = 0; i < texts.size(); ++i) {
            for (std::size_t j = i + 1; j < texts.size(); ++j) {
                if (texts[i].layer != texts[j].layer) continue;
                EXPECT_FALSE(Overlap(texts[i].rect, texts[j].rect))
                    << PathOf(*texts[i].object) << " overlaps " << PathOf(*texts[j].object);
            }
        }
    }

    static float NeededWidth(const engine::Text& text) {
        float widest = 0;
        for (const std::string& line : Lines(text.GetText())) {
            float width = 0;
            for (const char c : line) width += Em(c);
            widest = std::max(widest, width);
        }
        return widest * text.FontSize();
    }
    static float NeededHeight(const engine::Text& text) {
        const auto lines = static_cast<float>(Lines(text.GetText()).size());
        return text.FontSize() * (1 + 1.2f * (lines - 1));
    }

    static std::string PathOf(const engine::GameObject& object) {
        const engine::Transform* parent = object.GetTransform().Parent();
        return (parent ? PathOf(parent->GetGameObject()) + "/" : "") + object.GetName();
    }

private:
    struct Placed {
        const engine::GameObject* object;
        engine::ScreenRect rect;
        const engine::GameObject* layer;
    };

    static float Em(char c) {
        if (std::string_view(" .,:;!'|iIl1/-()").find(c) != std::string_view::npos) return 0.4f;
        if (c == 'M' || c == 'W') return 1;
        if (c >= 'A' && c <= 'Z') return 0.78f;
        if (c >= '0' && c <= '9') return 0.64f;
        return 0.62f;
    }
    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    static bool Inside(const engine::ScreenRect& rect, const engine::ScreenRect& screen) {
        constexpr float kSlack = 0.5f;
        return rect.min.x >= screen.min.x - kSlack && rect.min.y >= screen.min.y - kSlack &&
               rect.max.x <= screen.max.x + kSlack && rect.max.y <= screen.max.y + kSlack;
    }
    // Rects that only share an edge do not overlap.
    static bool Overlap(const engine::ScreenRect& a, const engine::ScreenRect& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    }
    const engine::GameObject* LayerOf(const engine::GameObject& object) const {
        for (const engine::GameObject* at = &object; at;) {
            if (std::find(layerRoots_.begin(), layerRoots_.end(), at) != layerRoots_.end()) return at;
            const engine::Transform* parent = at->GetTransform().Parent();
            at = parent ? &parent->GetGameObject() : nullptr;
        }
        return nullptr;
    }

    std::vector<const engine::GameObject*> layerRoots_;
};

}  // namespace game::test
