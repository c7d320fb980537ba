#include "web/src/WebGame.h"

#include "apps/common/GameContent.h"
#include "engine/camera/Camera.h"
#include "engine/frame/ApplyScreenSize.h"

#include <emscripten/console.h>

#include <sstream>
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
    std::ostringstream problems;
    apps::PrintErrors(apps::LoadGameContent(engine_, contentDirectory), problems);
    problems_ = problems.str();
    if (!problems_.empty()) return false;
    if (const auto problem = apps::StartFirstScene(engine_, std::nullopt)) {
        problems_ = *problem + '\n';
        return false;
    }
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
    listBuilder_.Build(engine_.GetScene(), *camera, list_);
    drawing_.Encode(list_);
}

const std::array<float, 3>& WebGame::LocateObject(const std::string& path) {
    const engine::GameObject* object = engine_.GetScene().FindByPath(path);
    const engine::Vec3 position = object ? object->GetTransform().Position() : engine::Vec3{};
    located_ = {object ? 1.0f : 0.0f, position.x, position.y};
    return located_;
}

}  // namespace web
