/*
 * Gives script graphs one output holding a tracked reference to the run root, looked up anew at
 * each evaluation.
 */
#include "game/core/GetGameApp.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/core/GameApp.h"
#include "game/core/RunLookup.h"

#include <array>

namespace game {

namespace {
constexpr std::array kPorts{engine::ScriptPort{"result", engine::ScriptPort::Kind::ValueOut}};
}

std::span<const engine::ScriptPort> GetGameApp::Ports() const { return kPorts; }

engine::Value GetGameApp::Evaluate(const engine::ScriptCall& /*call*/, std::string_view /*output*/) const {
    GameApp* run = RunRoot();
    // Outside a run the output is a default Value, not a reference that points at nothing.
    if (!run) return {};
    return engine::Ref<engine::TrackedObject>(run);
}

void GetGameApp::Reflect(engine::TypeBuilder<GetGameApp>& type) { type.Name("GetGameApp").Base<engine::ScriptNode>(); }

}  // namespace game
