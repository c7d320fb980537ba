#pragma once

#include "engine/math/Vec2.h"
#include "engine/reflect/ContentError.h"
#include "engine/ui/UiDrawItem.h"

#include <span>
#include <string>
#include <vector>

namespace desktop {

// What was wrong with the content the last time it was reloaded, drawn over the top of the
// game, which plays on with the content it had, until a reload succeeds.
class ContentErrorOverlay {
public:
    static constexpr std::size_t kErrorsShown = 8;
    static constexpr float kFontSize = 26;

    void Show(std::span<const engine::ContentError> errors);
    void Clear() { text_.clear(); }
    bool IsShown() const { return !text_.empty(); }
    const std::string& Text() const { return text_; }

    // A shade and the text across the top of a canvas of the given size.
    void AppendDrawItems(engine::Vec2 canvas, std::vector<engine::UiDrawItem>& out) const;

private:
    std::string text_;
    std::vector<std::string> lines_;
};

}  // namespace desktop
