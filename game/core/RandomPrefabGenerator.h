#pragma once

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace engine {
class Random;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// A shared asset that hands out templates drawn at random. Its state belongs to
// the asset, not to a scene, which is why the world resets it when a run starts.
// `context` is an opaque object that callers may pass and no kind uses. An asset
// cannot reach the engine, so callers pass the random generator to draw from.
class RandomPrefabGenerator : public engine::Asset {
public:
    // Back to the state of a fresh run.
    virtual void Reset() = 0;
    // A template, or none for kinds that may draw nothing.
    virtual engine::Ref<engine::GameObject> NextRandom(engine::Random& random,
                                                       const engine::TrackedObject* context) = 0;
    // `number` draws in a row; the same template may come more than once.
    virtual std::vector<engine::Ref<engine::GameObject>> NextRandomN(int number, engine::Random& random,
                                                                     const engine::TrackedObject* context);

    // An independent copy with this generator's configuration and current state.
    std::shared_ptr<RandomPrefabGenerator> CreateInstance() const;

    static void Reflect(engine::TypeBuilder<RandomPrefabGenerator>& type);

protected:
    virtual std::shared_ptr<RandomPrefabGenerator> Clone() const = 0;
};

}  // namespace game
