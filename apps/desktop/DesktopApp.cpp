#include "apps/desktop/DesktopApp.h"

#include "apps/common/GameContent.h"
#include "engine/camera/Camera.h"
#include "engine/content/ResourceStore.h"
#include "engine/frame/ApplyScreenSize.h"
#include "game/autopilot/PilotProfile.h"
#include "game/ui/FrontEndControls.h"

#include <SDL_image.h>

#include <iostream>
#include <sstream>
#include <stdexcept>

namespace desktop {

using engine::Vec2;

namespace {

constexpr Vec2 kDefaultCanvas{1080, 1920};

Vec2 SizeOf(int width, int height) { return {static_cast<float>(width), static_cast<float>(height)}; }

}  // namespace

DesktopApp::DesktopApp(const DesktopOptions& options) : options_(options) {
    if (options.watch) watcher_.emplace(options.contentDirectory);
    LoadGame(options);
    OpenWindow(options);
    UseEngine(options.mute || options.frames.has_value());
}

void DesktopApp::LoadGame(const DesktopOptions& options) {
    engine_ = std::make_unique<engine::Engine>();
    const auto errors = apps::LoadGameContent(*engine_, options.contentDirectory);
    if (!errors.empty()) {
        std::ostringstream message;
        message << "the content in " << options.contentDirectory.string() << " does not load:\n";
        apps::PrintErrors(errors, message);
        throw std::runtime_error(message.str());
    }
    if (const auto problem = StartGame({})) throw std::runtime_error(*problem);
}

// The first scene always opens, as it makes what lives across scenes; a scene of the
// content that was showing before a reload opens again in its place.
std::optional<std::string> DesktopApp::StartGame(const std::string& sceneToReopen) {
    if (auto problem = apps::StartFirstScene(*engine_, options_.seed)) return problem;
    if (!sceneToReopen.empty() && sceneToReopen != engine_->GetScene().GetName() &&
        engine_->Resources().FindScene(sceneToReopen))
        engine_->LoadSceneNow(sceneToReopen);
    const Vec2 reference = engine_->Settings().referenceResolution;
    canvas_ = reference.x > 0 && reference.y > 0 ? reference : kDefaultCanvas;
    return std::nullopt;
}

// What plays, hears and steers the engine is made anew with it. Recorded runs are silent, so
// that a machine without sound gives the same pictures.
void DesktopApp::UseEngine(bool mute) {
    audio_ = std::make_unique<AudioOutput>(engine_->Audio(), mute, static_cast<float>(options_.volumePercent) / 100);
    input_ = std::make_unique<DeviceInput>(*engine_);
    if (options_.autopilot) StartAutopilot(options_.pilot.value_or(std::string(game::PilotProfile::kPerfect)));
}

void DesktopApp::StartAutopilot(const std::string& pilotName) {
    const auto pilot = game::PilotProfile::Find(engine_->Resources(), pilotName);
    if (!pilot) {
        throw std::runtime_error("--pilot expects a pilot's name, found '" + pilotName + "'; the pilots are " +
                                 game::PilotProfile::NameList(engine_->Resources()));
    }
    autopilot_ = std::make_unique<game::Autopilot>(*engine_, 0, pilot.get());
}

void DesktopApp::WatchContent(double seconds) {
    if (!watcher_) return;
    sinceWatched_ += seconds;
    if (sinceWatched_ < kWatchInterval) return;
    sinceWatched_ = 0;
    if (watcher_->Changed()) ReloadContent();
}

// The new content loads into an engine of its own while the old one plays on, so that
// content that does not load changes nothing. Only one engine may run scenes at a time (the
// game's single instances are one per thread), so the old one goes before the new one starts.
void DesktopApp::ReloadContent() {
    auto fresh = std::make_unique<engine::Engine>();
    auto errors = apps::LoadGameContent(*fresh, options_.contentDirectory);
    if (errors.empty() && !fresh->Resources().FindScene(fresh->Settings().firstScene))
        errors.push_back({"project.json", "/firstScene", "expected the name of a scene to run"});
    if (!errors.empty()) {
        std::cerr << "velmora: the content in " << options_.contentDirectory.string()
                  << " does not load; playing on with the last good content:\n";
        apps::PrintErrors(errors, std::cerr);
        contentErrors_.Show(errors);
        return;
    }
    const std::string scene = engine_->GetScene().GetName();
    autopilot_.reset();
    input_.reset();
    audio_.reset();
    engine_.reset();
    engine_ = std::move(fresh);
    StartGame(scene);  // cannot fail: the first scene is there
    // The mute key's choice is the settings file's, which the fresh engine reads again.
    UseEngine(options_.mute || options_.frames.has_value());
    contentErrors_.Clear();
    std::cerr << "velmora: reloaded the content in " << options_.contentDirectory.string() << '\n';
}

void DesktopApp::OpenWindow(const DesktopOptions& options) {
    const Uint32 flags =
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_.reset(SDL_CreateWindow("Velmora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.windowWidth,
                                   options.windowHeight, flags));
    if (!window_) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    // A recorded run waits for no display, so it is not tied to its refresh rate.
    const Uint32 vsync = options.frames ? 0 : SDL_RENDERER_PRESENTVSYNC;
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | vsync));
    // A second try accepts any renderer SDL can offer, including a software one. It does not ask
    // for vsync, so the delay in Run then paces the frames.
    if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
    if (!renderer_) throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
    text_ = std::make_unique<TextPainter>(*renderer_, VELMORA_FONT_FILE);
    painter_ = std::make_unique<RenderListPainter>(*renderer_, *text_);
}

void DesktopApp::Run() {
    if (options_.frames) {
        // Each frame advances by the same time however long it takes to draw, so the machine's
        // speed does not change the step. A quit request ends the run without a screenshot.
        for (int frame = 0; frame < *options_.frames; ++frame) {
            if (!RunFrame(kFixedFrameTime)) return;
        }
        SaveScreenshot(options_.screenshot);
        return;
    }
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    for (;;) {
        const Uint64 now = SDL_GetPerformanceCounter();
        // Measured from one frame's start to the next, so drawing and waiting both count towards
        // the following step. The first step is close to zero.
        const double seconds = static_cast<double>(now - last) / ticksPerSecond;
        last = now;
        if (!RunFrame(seconds)) return;
        // Where the display does not pace the frames, leave the processor some rest.
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - last) / ticksPerSecond;
        // The cast drops fractions of a millisecond: with 2.7 ms left, the delay is 2 ms.
        if (spent < kShortestFrame) SDL_Delay(static_cast<Uint32>((kShortestFrame - spent) * 1000));
    }
}

bool DesktopApp::RunFrame(double seconds) {
    if (!HandleEvents()) return false;
    WatchContent(seconds);
    GiveScreenSize();
    if (autopilot_) autopilot_->Step();
    else input_->Steer(seconds);
    engine_->Tick(seconds);
    ApplyPlayerSettings();
    audio_->PlayPending();
    Paint();
    SDL_RenderPresent(renderer_.get());
    return true;
}

bool DesktopApp::HandleEvents() {
    const Letterbox pointerBox = PointerBox();
    int width = 0, height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // While the autopilot plays, the devices only steer the window.
        const WindowRequest request = autopilot_ ? DeviceInput::WindowRequestOf(event, true)
                                                 : input_->Handle(event, pointerBox, SizeOf(width, height));
        switch (request) {
            case WindowRequest::Quit: return false;
            case WindowRequest::ToggleFullscreen: {
                const bool full = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
                SDL_SetWindowFullscreen(window_.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
                break;
            }
            case WindowRequest::ToggleMute: ToggleMute(); break;
            case WindowRequest::None: break;
        }
    }
    return true;
}

// The settings change on the game's own panels as well as by key, so they are read every frame.
void DesktopApp::ApplyPlayerSettings() {
    audio_->SetPlayerVolume(game::FrontEndControls::AudibleVolume(*engine_));
    engine_->Services().Vibration().SetAvailable(input_->CanRumble());
    input_->Rumble(game::FrontEndControls::TakeVibration(*engine_));
}

void DesktopApp::ToggleMute() {
    game::PlayerSettingsData settings = game::FrontEndControls::Settings(*engine_);
    settings.muted = !settings.muted;
    game::FrontEndControls::ChangeSettings(*engine_, settings);
}

// Every frame, because panels and scenes bring cameras and canvases of their own.
void DesktopApp::GiveScreenSize() { engine::ApplyScreenSize(engine_->GetScene(), canvas_); }

void DesktopApp::Paint() {
    const engine::Camera* camera = engine::Camera::Main(engine_->GetScene());
    if (!camera) {
        SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
        SDL_RenderClear(renderer_.get());
        return;
    }
    listBuilder_.Build(engine_->GetScene(), *camera, list_);
    input_->Focus().AppendDrawItems(engine_->GetScene(), list_.interface);
    contentErrors_.AppendDrawItems(canvas_, list_.interface);
    painter_->Paint(list_, DrawingBox());
}

SurfacePtr DesktopApp::Screenshot() {
    // Painted again because SDL does not promise that the back buffer keeps its content after
    // RunFrame has presented it.
    Paint();
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    // The order of the tests matters: the surface's pixels are touched only once it is known to
    // exist. SDL's error text tells the two failures apart.
    if (!surface ||
        SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) != 0)
        throw std::runtime_error(std::string("cannot read the window's picture: ") + SDL_GetError());
    return surface;
}

void DesktopApp::SaveScreenshot(const std::filesystem::path& file) {
    const SurfacePtr picture = Screenshot();
    if (IMG_SavePNG(picture.get(), file.c_str()) != 0)
        throw std::runtime_error("cannot write " + file.string() + ": " + IMG_GetError());
}

// Uses the renderer's output in pixels: on a display of double density, a window of 800 by 600
// units is drawn at 1600 by 1200, and fitting to the smaller size would fill only part of it.
Letterbox DesktopApp::DrawingBox() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    return Letterbox::Fit(canvas_, SizeOf(width, height));
}

// Mouse and finger positions come in window units, which a high-density display
// makes smaller than its pixels.
Letterbox DesktopApp::PointerBox() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return Letterbox::Fit(canvas_, SizeOf(width, height));
}

}  // namespace desktop
