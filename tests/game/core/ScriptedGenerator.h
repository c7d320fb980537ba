#pragma once

#include "engine/core/Ref.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/core/RandomPrefabGenerator.h"

#include <memory>
#include <vector>

namespace game::test {

// Hands out its templates in list order, round and round, so that a test knows
// every draw in advance. Reset starts the list over.
class ScriptedGenerator final : public RandomPrefabGenerator {
public:
    std::vector<engine::Ref<engine::GameObject>> draws;
    int resetCount = 0;

    void Reset() override {
        ++resetCount;
        next_ = 0;
    }
    engine::Ref<engine::GameObject> NextRandom(engine::Random&, const engine::TrackedObject*) override {
        if (draws.empty()) return nullptr;
        return draws[next_++ % draws.size()];
    }

    static void Reflect(engine::TypeBuilder<ScriptedGenerator>& type) {
        type.Name("ScriptedGenerator")
            .Base<RandomPrefabGenerator>()
            .Catalogue("Tests/ScriptedGenerator")
            .Field("draws", &ScriptedGenerator::draws);
    }

protected:
    std::shared_ptr<RandomPrefabGenerator> Clone() const override {
        auto copy = std::make_shared<ScriptedGenerator>();
        copy->draws = draws;
        copy->next_ = next_;
        return copy;
    }

private:
    std::size_t next_ = 0;
};

}  // namespace game::test
