#include "web/src/WebGame.h"

#include "apps/common/GameContent.h"
#include "engine/camera/Camera.h"
#include "engine/frame/ApplyScreenSize.h"
#include "game/autopilot/Autopilot.h"
#include "game/core/GameWorld.h"
#include "game/ui/FrontEndControls.h"

#include <emscripten/console.h>

#include <sstream>
#include <string>

namespace web {

namespace {

constexpr const char* kSubmitControl = "<Keyboard>/enter";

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

WebGame::~WebGame() = default;

bool WebGame::Start(const std::filesystem::path& contentDirectory, std::optional<std::uint64_t> seed) {
    std::ostringstream problems;
    apps::PrintErrors(apps::LoadGameContent(engine_, contentDirectory), problems);
    problems_ = problems.str();
    if (!problems_.empty()) return false;
    if (const auto problem = apps::StartFirstScene(engine_, seed)) {
        problems_ = *problem + '\n';
        return false;
    }
    return true;
}

// The size goes to every camera and canvas before the frame, for a resized page,
// and again after it, for a scene loaded or a camera created during the frame.
void WebGame::Step(double seconds, engine::Vec2 screenPixels) {
    engine::ApplyScreenSize(engine_.GetScene(), screenPixels);
    Steer(seconds, screenPixels);
    engine_.Tick(seconds);
    engine::ApplyScreenSize(engine_.GetScene(), screenPixels);
    Draw();
    sounds_.Take(engine_.Audio());
    vibration_ = game::FrontEndControls::TakeVibration(engine_);
}

void WebGame::SetVibrationAvailable(bool available) { engine_.Services().Vibration().SetAvailable(available); }

float WebGame::AudibleVolume() { return game::FrontEndControls::AudibleVolume(engine_); }

const std::array<float, 2>& WebGame::SoundSettings() {
    const game::PlayerSettingsData settings = game::FrontEndControls::Settings(engine_);
    soundSettings_ = {settings.volume, settings.muted ? 1.0f : 0.0f};
    return soundSettings_;
}

void WebGame::SetSound(float volume, bool muted) {
    game::PlayerSettingsData settings = game::FrontEndControls::Settings(engine_);
    settings.volume = volume;
    settings.muted = muted;
    game::FrontEndControls::ChangeSettings(engine_, settings);
}

void WebGame::PressPointer(std::int64_t pointerId, engine::PointerRouter::Device device, engine::Vec2 screenPoint) {
    focus_.Hide();
    pointers_.Press(pointerId, device, screenPoint);
}

void WebGame::SetControl(const std::string& controlPath, bool held) {
    if (held) {
        engine_.Input().PressControl(controlPath);
    } else {
        engine_.Input().ReleaseControl(controlPath);
    }
    steering_.Set(controlPath, held);
    if (!held) return;
    if (const auto arrow = apps::KeyboardSteering::ArrowDirection(controlPath)) focus_.Move(engine_.GetScene(), *arrow);
    if (controlPath == kSubmitControl) focus_.Submit(engine_.GetScene());
}

// The steering speed is the desktop's, in pixels of the reference resolution, so the
// ship crosses the screen as fast on any screen.
void WebGame::Steer(double seconds, engine::Vec2 screenPixels) {
    const engine::Vec2 direction = steering_.Direction();
    if (direction == engine::Vec2::Zero()) return;
    const float pixelsPerReference = screenPixels.y / engine_.Settings().referenceResolution.y;
    engine::InputSystem& input = engine_.Input();
    input.MovePointer(direction * (apps::KeyboardSteering::kSpeed * pixelsPerReference * static_cast<float>(seconds)),
                      input.PointerPosition());
}

void WebGame::Draw() {
    const engine::Camera* camera = engine::Camera::Main(engine_.GetScene());
    if (!camera) {
        drawing_.Encode({});
        return;
    }
    listBuilder_.Build(engine_.GetScene(), *camera, list_);
    focus_.AppendDrawItems(engine_.GetScene(), list_.interface);
    drawing_.Encode(list_);
}

bool WebGame::RunIsPlaying() {
    const auto* world = engine_.GetScene().FirstLive<game::GameWorld>();
    return world && !world->Paused() && engine_.GetTime().TimeScale() > 0;
}

int WebGame::PlayUntilShown(int frames, const std::vector<std::string>& paths, engine::Vec2 screenPixels) {
    constexpr double kFrameSeconds = 1.0 / 60;
    if (!autopilot_) autopilot_ = std::make_unique<game::Autopilot>(engine_);
    int shown = -1;
    for (int frame = 0; frame <= frames && shown < 0; ++frame) {
        for (std::size_t index = 0; index < paths.size() && shown < 0; ++index) {
            const engine::GameObject* object = engine_.GetScene().FindByPath(paths[index]);
            if (object && object->IsActiveInHierarchy()) shown = static_cast<int>(index);
        }
        if (shown >= 0 || frame == frames) break;
        engine::ApplyScreenSize(engine_.GetScene(), screenPixels);
        autopilot_->Step();
        engine_.Tick(kFrameSeconds);
    }
    engine::ApplyScreenSize(engine_.GetScene(), screenPixels);
    Draw();
    return shown;
}

bool WebGame::Paused() { return game::FrontEndControls::IsPaused(engine_); }

const std::array<float, 3>& WebGame::LocateObject(const std::string& path) {
    const engine::GameObject* object = engine_.GetScene().FindByPath(path);
    const engine::Vec3 position = object ? object->GetTransform().Position() : engine::Vec3{};
    located_ = {object ? 1.0f : 0.0f, position.x, position.y};
    return located_;
}

}  // namespace web
