#pragma once

#include "engine/reflect/TypeRegistry.h"
#include "game/ui/GameGui.h"

namespace game::test {

// Counts what the run root asks of the display. It does not start up as the display
// does (a first refresh, listening to the ship's stats), so only the calls of others count.
class CountingGui final : public GameGui {
public:
    int refreshCount = 0;
    int endGameCount = 0;

    void Refresh() override { ++refreshCount; }
    void EndGame() override { ++endGameCount; }
    void OnStart() override {}

    static void Reflect(engine::TypeBuilder<CountingGui>& type) { type.Name("CountingGui").Base<GameGui>(); }
};

}  // namespace game::test
