#pragma once

#include "engine/reflect/TypeRegistry.h"
#include "game/ui/GameGui.h"

namespace game::test {

// Counts what the run root asks of the display.
class CountingGui final : public GameGui {
public:
    int refreshCount = 0;
    int endGameCount = 0;

    void Refresh() override { ++refreshCount; }
    void EndGame() override { ++endGameCount; }

    static void Reflect(engine::TypeBuilder<CountingGui>& type) { type.Name("CountingGui").Base<GameGui>(); }
};

}  // namespace game::test
