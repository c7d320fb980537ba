/*
 * Writes labels that may be null, and joins two formatted numbers without dividing, so a whole of
 * 0 is fine.
 */
#include "game/ui/SetLabel.h"

#include "engine/ui/NumberText.h"
#include "engine/ui/Text.h"

#include <utility>

namespace game {

void SetLabel(engine::Text* label, std::string text) {
    if (label) label->SetText(std::move(text));
}

std::string RatioText(int count, int whole) { return engine::NumberText(count) + "/" + engine::NumberText(whole); }

}  // namespace game
