#pragma once

#include <string>

namespace engine {
class Text;
}

namespace game {

// Writes a display label; a label the scene leaves unset is skipped, so a display
// missing one of its labels still shows the others.
void SetLabel(engine::Text* label, std::string text);

// A count out of a whole, as the player reads health, revives and pages: "3/5".
std::string RatioText(int count, int whole);

}  // namespace game
