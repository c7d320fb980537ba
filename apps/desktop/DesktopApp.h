#pragma once

#include "apps/desktop/AudioOutput.h"
#include "apps/desktop/ContentErrorOverlay.h"
#include "apps/desktop/ContentWatcher.h"
#include "apps/desktop/DesktopOptions.h"
#include "apps/desktop/DeviceInput.h"
#include "apps/desktop/Letterbox.h"
#include "apps/desktop/RenderListPainter.h"
#include "apps/desktop/SdlHandles.h"
#include "apps/desktop/SdlLibrary.h"
#include "apps/desktop/TextPainter.h"
#include "engine/Engine.h"
#include "engine/frame/RenderList.h"
#include "engine/frame/RenderListBuilder.h"
#include "game/autopilot/Autopilot.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace desktop {

// The game in a window: one loop of events, the engine's frame, sounds, drawing.
class DesktopApp {
public:
    static constexpr double kFixedFrameTime = 1.0 / 60;
    static constexpr double kShortestFrame = 1.0 / 240;
    // With --watch, how often the content's files are looked at, in seconds of frames.
    static constexpr double kWatchInterval = 0.5;

    // Throws std::runtime_error with a message for the player when the content
    // does not load or the window cannot be made.
    explicit DesktopApp(const DesktopOptions& options);

    // Until the window closes, or for the options' frames followed by the screenshot.
    void Run();
    // One turn of the loop; false once the player asked to quit.
    bool RunFrame(double seconds);
    // The window's picture of the current frame.
    SurfacePtr Screenshot();
    void SaveScreenshot(const std::filesystem::path& file);

    // Replaced by each successful reload of the content.
    engine::Engine& GetEngine() { return *engine_; }
    Letterbox DrawingBox() const;
    const ContentErrorOverlay& ContentErrors() const { return contentErrors_; }

private:
    void LoadGame(const DesktopOptions& options);
    // Throws when the content has no pilot of that name.
    void StartAutopilot(const std::string& pilotName);
    std::optional<std::string> StartGame(const std::string& sceneToReopen);
    void UseEngine(bool mute);
    void WatchContent(double seconds);
    void ReloadContent();
    void OpenWindow(const DesktopOptions& options);
    bool HandleEvents();
    void ApplyPlayerSettings();
    void ToggleMute();
    void Paint();
    Letterbox PointerBox() const;
    void GiveScreenSize();

    SdlLibrary library_;
    std::unique_ptr<engine::Engine> engine_;
    DesktopOptions options_;
    WindowPtr window_;
    RendererPtr renderer_;
    std::unique_ptr<TextPainter> text_;
    std::unique_ptr<RenderListPainter> painter_;
    std::unique_ptr<AudioOutput> audio_;
    std::unique_ptr<DeviceInput> input_;
    std::unique_ptr<game::Autopilot> autopilot_;  // plays instead of the devices when asked for
    std::optional<ContentWatcher> watcher_;       // with --watch
    double sinceWatched_ = 0;
    ContentErrorOverlay contentErrors_;
    engine::Vec2 canvas_;
    // Kept across frames, so that drawing a frame like the last allocates nothing.
    engine::RenderListBuilder listBuilder_;
    engine::RenderList list_;
};

}  // namespace desktop
