#pragma once

#include "engine/core/Behaviour.h"
#include "engine/Engine.h"
#include "engine/reflect/TypeRegistry.h"

#include <functional>
#include <string>

namespace engine::test {

// Writes every lifecycle step it receives into its engine's log as "label.Step",
// so that a LogCapture sees the exact order of the calls across components.
class Recorder : public Behaviour {
public:
    explicit Recorder(std::string label = {}) : label(std::move(label)) {}

    std::string label;
    // Set by a test on a live component; not a field, so copies do not carry it.
    std::function<void(Recorder&)> onUpdate;

    void OnCreate() override { Record("Create"); }
    void OnEnable() override { Record("Enable"); }
    void OnStart() override { Record("Start"); }
    void OnFixedUpdate() override { Record("Fixed"); }
    void OnUpdate() override {
        Record("Update");
        if (onUpdate) onUpdate(*this);
    }
    void OnLateUpdate() override { Record("Late"); }
    void OnDisable() override { Record("Disable"); }
    void OnDestroy() override { Record("Destroy"); }

    static void Reflect(TypeBuilder<Recorder>& type) {
        type.Name("Recorder").Base<Behaviour>().Field("label", &Recorder::label);
    }

private:
    void Record(const char* step) { GetEngine().GetLog().Info(label + "." + step); }
};

}  // namespace engine::test
