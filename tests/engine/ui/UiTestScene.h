#pragma once

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTypes.h"

#include <gtest/gtest.h>

namespace engine::test {

// An engine with the interface types and one canvas on a screen of the
// reference size (1080x1920), so that reference and screen pixels agree.
class UiTestScene : public ::testing::Test {
public:
    UiTestScene() {
        RegisterUiTypes(engine.Types());
        canvas = &engine.CreateObject("Canvas").AddComponent<Canvas>();
    }

    // An element spanning fixed reference pixels from the parent's lower-left corner.
    UiRect& Element(const char* name, Vec2 min, Vec2 max, GameObject* parent = nullptr) {
        GameObject& object = engine.CreateObject(name, &(parent ? *parent : canvas->GetGameObject()).GetTransform());
        UiRect& rect = object.AddComponent<UiRect>();
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetOffsets(min, max);
        return rect;
    }

    Engine engine;
    Canvas* canvas = nullptr;
};

}  // namespace engine::test
