/*
 * Checks that the hash of an engine's state depends on the state alone and reacts to small changes
 * in it. Build makes the same scene in any engine, and HashOf feeds that engine into a fresh
 * StateHash. One test compares two equal worlds built at different places in memory; the other
 * applies one change at a time and expects a different value.
 */
#include "engine/Engine.h"
#include "engine/replay/EngineStateHash.h"
#include "engine/replay/StateHash.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace engine {
namespace {

std::uint64_t HashOf(Engine& engine) {
    StateHash hash;
    AddEngineState(engine, hash);
    return hash.Value();
}

// The same small scene; objects made in between by another engine put its objects at other addresses.
void Build(Engine& engine) {
    GameObject& ship = engine.CreateObject("Ship");
    ship.GetTransform().SetLocalPosition({1.5f, -2, 0});
    GameObject& gun = engine.CreateObject("Gun", &ship.GetTransform());
    gun.GetTransform().SetLocalPosition({0, 0.25f, 0});
    engine.CreateObject("Bullet");
}

TEST(EngineStateHashTest, TheSameWorldHashesAlikeWhereverItsObjectsLie) {
    Engine first;
    Build(first);
    std::vector<std::unique_ptr<Engine>> spacers;
    // The spacer stays alive while the second world is built, so its memory cannot be handed to
    // that world.
    spacers.push_back(std::make_unique<Engine>());
    Engine second;
    Build(second);
    EXPECT_EQ(HashOf(first), HashOf(second));
}

TEST(EngineStateHashTest, AnyChangeThatMattersChangesTheHash) {
    const std::function<void(Engine&)> changes[] = {
        [](Engine& engine) {
            Transform& ship = engine.GetScene().FindByPath("Ship")->GetTransform();
            const Vec3 position = ship.LocalPosition();
            // Moves x from 1.5 to the next float above it, the smallest step possible, so a hash
            // of rounded positions would miss it.
            ship.SetLocalPosition({std::nextafter(position.x, 10.0f), position.y, position.z});
        },
        [](Engine& engine) { engine.GetScene().FindByPath("Bullet")->SetActive(false); },
        [](Engine& engine) { engine.GetScene().FindByPath("Ship/Gun")->SetName("Cannon"); },
        [](Engine& engine) { engine.GetRandom().NextUInt(); },
        [](Engine& engine) { engine.Tick(1.0 / 60); },
        [](Engine& engine) { engine.CreateObject("Crystal"); },
    };
    Engine unchanged;
    Build(unchanged);
    for (std::size_t index = 0; index < std::size(changes); ++index) {
        // Each change starts from a newly built world, so an earlier change cannot hide one that
        // leaves the hash as it was.
        Engine changed;
        Build(changed);
        changes[index](changed);
        EXPECT_NE(HashOf(changed), HashOf(unchanged)) << "change " << index;
    }
}

}  // namespace
}  // namespace engine
