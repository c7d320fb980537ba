#pragma once

#include "engine/input/DeviceEventObserver.h"
#include "engine/replay/RunRecording.h"
#include "engine/replay/WorldHashFunction.h"

namespace engine {

class Engine;

// Records what reaches an engine from the device side while it is alive: every device
// event, each frame's time, and the world's hash whenever game time passes a whole second
// (or after every frame, to compare two runs frame by frame).
class InputRecorder final : public DeviceEventObserver {
public:
    enum class Cadence { EverySecond, EveryFrame };

    // `start` is the recording's start as captured before the run began.
    InputRecorder(Engine& engine, RunRecording start, WorldHashFunction worldHash, Cadence cadence = Cadence::EverySecond);
    ~InputRecorder() override;
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    void OnDeviceEvent(const DeviceEvent& event) override;
    void OnFrameEnd(double realDelta) override;

    // The recording up to now, with the world's final hash.
    RunRecording Finish();

private:
    Engine& engine_;
    RunRecording recording_;
    WorldHashFunction worldHash_;
    Cadence cadence_;
    std::vector<DeviceEvent> pending_;
    std::uint32_t lastSecond_ = 0;
};

}  // namespace engine
