#pragma once

#include "engine/ContentLoader.h"
#include "engine/Engine.h"
#include "engine/platform/LogCapture.h"
#include "game/GameTypes.h"
#include "game/core/RunLookup.h"
#include "tests/game/TestDataDirectory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game::test {

// An engine with every game type registered and its log captured, that loads
// content fixtures from tests/content/<fixture> and keeps its files in a directory
// of its own. Test-only types are registered on `engine.Types()` before a fixture
// that names them is loaded.
class GameTestEngine {
public:
    static constexpr double kFrame = 0.02;  // exactly one fixed step per frame

    GameTestEngine() {
        RegisterGameTypes(engine.Types());
        engine.SetDirectories(data.Directories());
    }
    ~GameTestEngine() {
        // The engine's own teardown runs destroy steps; keep them off the console.
        capture.reset();
        engine.GetLog().ClearSinks();
    }
    GameTestEngine(const GameTestEngine&) = delete;
    GameTestEngine& operator=(const GameTestEngine&) = delete;

    // Every content error fails the test, naming its file and place.
    void LoadFixture(std::string_view fixture) {
        const auto directory = std::filesystem::path(VELMORA_TEST_CONTENT_DIR) / fixture;
        for (const engine::ContentError& error : engine::LoadContent(engine, directory)) {
            ADD_FAILURE() << error.ToString();
        }
    }

    // The game's own content directory sits two levels above the test fixtures.
    void LoadShippedContent() { LoadFixture("../../content"); }

    // Loads the shipped content, opens its first scene (which sets up the game instance), then
    // the game scene, as the menu would; false (with the failures added) when the content is
    // broken or the game scene has no run root.
    bool OpenShippedGame() {
        LoadShippedContent();
        if (::testing::Test::HasFailure()) return false;
        OpenScene(engine.Settings().firstScene);
        OpenScene("GameScene");
        if (RunRoot() != nullptr) return true;
        ADD_FAILURE() << "the game scene of the shipped content has no run root";
        return false;
    }

    // Replaces the loaded content's random seed and opens its first scene, where a run starts.
    void OpenFirstSceneWithSeed(std::uint64_t seed) {
        engine::ProjectSettings settings = engine.Settings();
        settings.randomSeed = seed;
        engine.ApplySettings(std::move(settings));
        OpenScene(engine.Settings().firstScene);
    }

    // A new player's first tip holds the run for a moment: runs frames until it flies.
    void RunUntilTheRunFlies(int limit = 600) {
        for (int frame = 0; frame < limit && IsRunPaused(); ++frame) RunFrames(1);
    }

    // Opens a scene of the loaded fixture at once, running its creation steps.
    void OpenScene(const std::string& scene) { engine.LoadSceneNow(scene); }

    void RunFrames(int count, double frame = kFrame) {
        for (int i = 0; i < count; ++i) engine.Tick(frame);
    }

    // The warnings and errors logged so far; the game's start-up reports itself at information level.
    std::vector<std::string> Problems() const {
        std::vector<std::string> problems;
        for (const auto& [level, message] : capture->Lines()) {
            if (level != engine::LogLevel::Info) problems.push_back(message);
        }
        return problems;
    }

    // The component on the scene object at `path` ("Root/Child"), or null.
    template <class T>
    T* Find(std::string_view path) {
        const engine::GameObject* object = engine.GetScene().FindByPath(path);
        return object ? object->GetComponent<T>() : nullptr;
    }

    TestDataDirectory data;  // outlives the engine, whose teardown may still save
    engine::Engine engine;
    std::optional<engine::LogCapture> capture{std::in_place, engine.GetLog()};
};

}  // namespace game::test
