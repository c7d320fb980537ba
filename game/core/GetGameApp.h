#pragma once

#include "engine/script/ScriptNode.h"

namespace game {

// Script graph node whose single value output "result" is the running game
// scene's run root (none outside a run), so that level graphs can reach the run.
class GetGameApp final : public engine::ScriptNode {
public:
    std::span<const engine::ScriptPort> Ports() const override;
    engine::Value Evaluate(const engine::ScriptCall& call, std::string_view output) const override;

    static void Reflect(engine::TypeBuilder<GetGameApp>& type);
};

}  // namespace game
