#pragma once

#include "engine/Engine.h"
#include "engine/content/ResourceStore.h"
#include "game/core/GameWorld.h"
#include "game/core/RunLookup.h"
#include "game/enemies/SimpleEnemy.h"
#include "game/enemies/SystematicMonsterSpawner.h"
#include "game/player/PlayerAirplane.h"
#include "tests/game/GameTestEngine.h"
#include "tests/game/core/ScriptedGenerator.h"
#include "tests/game/enemies/CountingGun.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace game::test {

// The "enemies" content: a run with its camera at the origin, a world that places
// no sections but scrolls its "Level" root, a ship that fires nothing 3 units
// below the camera and a systematic spawner whose timers are switched off.
class EnemiesTest : public ::testing::Test {
public:
    static constexpr double kQuarter = 0.25;  // a frame time that adds up exactly

    explicit EnemiesTest(const std::string& scene = "EnemyScene") {
        game.engine.Types().Register<ScriptedGenerator>();
        game.engine.Types().Register<CountingGun>();
        game.LoadFixture("enemies");
        game.OpenScene(scene);
    }

    engine::Engine& Engine() { return game.engine; }
    PlayerAirplane& Ship() { return *RunShip(); }
    PlayerStats& Stats() { return Ship().PlayerStats(); }
    GameWorld& World() { return *RunWorld(); }
    GameWorldNumerics& Numerics() { return World().WorldNumerics(); }
    SystematicMonsterSpawner& Systematic() { return *SystematicMonsterSpawner::Instance; }
    engine::Transform& Level() { return *World().moveRoot; }
    const engine::GameObject& Template(std::string_view name) { return *Engine().Resources().FindTemplate(name); }

    // An enemy made straight from its template, so that its first frame sees the
    // template's own colour and health.
    SimpleEnemy& NewEnemy(std::string_view templateName = "Grunt", engine::Vec2 position = {0, 2}) {
        engine::GameObject& object = Engine().Instantiate(Template(templateName));
        object.GetTransform().SetPosition(engine::ToVec3(position));
        return *object.GetComponent<SimpleEnemy>();
    }

    // Live scene objects with the given name, anywhere in the hierarchy, in hierarchy order.
    std::vector<engine::GameObject*> Live(std::string_view name) {
        std::vector<engine::GameObject*> found;
        for (engine::GameObject* root : Engine().GetScene().Roots()) CollectNamed(root->GetTransform(), name, found);
        return found;
    }
    std::vector<SimpleEnemy*> LiveEnemies(std::string_view name = "Grunt") {
        std::vector<SimpleEnemy*> enemies;
        for (engine::GameObject* object : Live(name)) enemies.push_back(object->GetComponent<SimpleEnemy>());
        return enemies;
    }

    void Frames(int count, double frame = GameTestEngine::kFrame) { game.RunFrames(count, frame); }
    // Frames until `seconds` of game time have passed.
    void Seconds(double seconds, double frame = kQuarter) { Frames(static_cast<int>(seconds / frame + 0.5), frame); }

    GameTestEngine game;

private:
    static void CollectNamed(const engine::Transform& node, std::string_view name,
                             std::vector<engine::GameObject*>& found) {
        engine::GameObject& object = node.GetGameObject();
        if (object.GetName() == name && !object.IsBeingDestroyed()) found.push_back(&object);
        for (const engine::Transform* child : node.Children()) CollectNamed(*child, name, found);
    }
};

}  // namespace game::test
