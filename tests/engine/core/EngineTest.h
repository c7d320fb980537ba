#pragma once

#include "engine/content/ResourceStore.h"
#include "engine/Engine.h"
#include "engine/platform/LogCapture.h"
#include "tests/engine/core/Recorder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace engine::test {

// An engine whose log is captured, with the recording component registered.
// Members are public so that table-driven scenarios, written as free lambdas,
// can use them.
class EngineTest : public ::testing::Test {
public:
    static constexpr double kFrame = 0.02;  // exactly one fixed step per frame

    EngineTest() { engine.Types().Register<Recorder>(); }
    ~EngineTest() override {
        // The engine's own teardown runs destroy steps; keep them off the console.
        capture.reset();
        engine.GetLog().ClearSinks();
    }

    std::vector<std::string> Calls() const { return capture->Messages(); }
    std::vector<std::string> CallsFrom(std::size_t first) const {
        const auto all = Calls();
        return {all.begin() + static_cast<std::ptrdiff_t>(first), all.end()};
    }
    // A marker in the call log, to show which calls ran inside which action.
    void Mark(const std::string& what) { engine.GetLog().Info("-- " + what); }

    static Recorder& AddRecorder(GameObject& object, std::string label) {
        return object.AddComponent<Recorder>(std::move(label));
    }
    // A template object: it lives among the prototypes and never steps.
    GameObject& NewPrototype(std::string name, GameObject* parent = nullptr) {
        return engine.Resources().Prototypes().NewObject(std::move(name), parent ? &parent->GetTransform() : nullptr);
    }

    Engine engine;
    std::optional<LogCapture> capture{std::in_place, engine.GetLog()};
};

}  // namespace engine::test
