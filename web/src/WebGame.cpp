#include "web/src/WebGame.h"

#include "engine/camera/Camera.h"
#include "engine/content/ContentLoader.h"
#include "engine/content/ResourceStore.h"
#include "engine/render/BuildRenderList.h"
#include "engine/render/ScreenSize.h"
#include "game/GameTypes.h"

#include <emscripten/console.h>

#include <string>

namespace web {

namespace {

// The page's console shows the log at its own levels, so errors stand out there.
void WriteToConsole(engine::LogLevel level, std::string_view message) {
    const std::string line(message);
    switch (level) {
        case engine::LogLevel::Info:
            emscripten_console_log(line.c_str());
            return;
        case engine::LogLevel::Warning:
            emscripten_console_warn(line.c_str());
            return;
        case engine::LogLevel::Error:
            emscripten_console_error(line.c_str());
            return;
    }
}

}  // namespace

WebGame::WebGame() {
    engine_.GetLog().ClearSinks();
    engine_.GetLog().AddSink(WriteToConsole);
    engine_.Audio().SetOutputAttached(true);
}

bool WebGame::Start(const std::filesystem::path& contentDirectory) {
    game::RegisterGameTypes(engine_.Types());
    for (const engine::ContentError& error : engine::LoadContent(engine_, contentDirectory)) {
        problems_ += error.ToString() + '\n';
    }
    const std::string& sceneName = engine_.Settings().firstScene;
    if (problems_.empty() && !engine_.Resources().FindScene(sceneName)) {
        problems_ = "project.json: /firstScene: expected the name of a scene to run, found '" + sceneName + "'\n";
    }
    if (!problems_.empty()) return false;
    engine_.LoadSceneNow(sceneName);
    return true;
}

// The size goes to every camera and canvas before the frame, for a resized page,
// and again after it, for a scene loaded or a camera created during the frame.
void WebGame::Step(double seconds, engine::Vec2 screenPixels) {
    engine::ApplyScreenSize(engine_.GetScene(), screenPixels);
    engine_.Tick(seconds);
    engine::ApplyScreenSize(engine_.GetScene(), screenPixels);
    Draw();
    sounds_.Take(engine_.Audio());
}

void WebGame::SetControl(const std::string& controlPath, bool held) {
    if (held) {
        engine_.Input().PressControl(controlPath);
    } else {
        engine_.Input().ReleaseControl(controlPath);
    }
}

void WebGame::Draw() {
    const engine::Camera* camera = engine::Camera::Main(engine_.GetScene());
    if (!camera) {
        drawing_.Encode({});
        return;
    }
    drawing_.Encode(engine::BuildRenderList(engine_.GetScene(), *camera));
}

const std::array<float, 3>& WebGame::LocateObject(const std::string& path) {
    const engine::GameObject* object = engine_.GetScene().FindByPath(path);
    const engine::Vec3 position = object ? object->GetTransform().Position() : engine::Vec3{};
    located_ = {object ? 1.0f : 0.0f, position.x, position.y};
    return located_;
}

}  // namespace web
