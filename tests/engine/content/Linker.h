#pragma once

#include "engine/core/Behaviour.h"
#include "engine/Engine.h"
#include "engine/reflect/TypeRegistry.h"
#include "tests/engine/content/Tuning.h"
#include "tests/engine/core/Recorder.h"

#include <memory>
#include <string>
#include <vector>

namespace engine::test {

// A test-only component with one field of each reference kind, to see where
// references point after loading and copying.
class Linker : public Behaviour {
public:
    Ref<GameObject> self;
    Ref<GameObject> inside;
    Ref<Recorder> insideRecorder;
    Ref<GameObject> outside;
    std::vector<Ref<Transform>> transforms;
    std::shared_ptr<Tuning> tuning;
    int count = 0;
    std::string nextScene;

    // What the creation step could see of the hierarchy it was copied into.
    void OnCreate() override {
        if (!insideRecorder) return GetEngine().GetLog().Info("linker sees nothing");
        const bool inTemplate = insideRecorder->GetGameObject().IsPrototype();
        GetEngine().GetLog().Info("linker sees " + insideRecorder->label + (inTemplate ? " in a template" : ""));
    }

    static void Reflect(TypeBuilder<Linker>& type) {
        type.Name("Linker")
            .Base<Behaviour>()
            .Field("self", &Linker::self)
            .Field("inside", &Linker::inside)
            .Field("insideRecorder", &Linker::insideRecorder)
            .Field("outside", &Linker::outside)
            .Field("transforms", &Linker::transforms)
            .Field("tuning", &Linker::tuning)
            .Field("count", &Linker::count)
            .Field("nextScene", &Linker::nextScene)
            .NamesScene();
    }
};

}  // namespace engine::test
