#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiRect.h"
#include "tests/game/ui/ReadableLayout.h"

#include <gtest/gtest.h>

#include <string>

namespace game::test {

// A press and a release on the middle of the button's rect, as a finger would, once it is
// checked that the button itself, and nothing drawn over it, takes the touch there.
inline void PressUncovered(engine::Scene& scene, engine::UiInput& input, const engine::GameObject& button,
                           const std::string& path) {
    const engine::Vec2 centre = button.GetComponent<engine::UiRect>()->GetScreenRect().Centre();
    const engine::GameObject* top = engine::UiInput::TopmostTargetAt(scene, centre);
    ASSERT_NE(top, nullptr) << path << " is not under its own centre";
    EXPECT_EQ(engine::UiInput::SelectableFor(*top), button.GetComponent<engine::Selectable>())
        << path << " is covered by " << ReadableLayout::PathOf(*top);
    input.Click(scene, centre);
}

}  // namespace game::test
