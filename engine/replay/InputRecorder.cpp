/*
 * Collects device events until a frame ends, then stores them with that frame's time and, when the
 * cadence asks for it, a checkpoint. The engine's input reports to the recorder from construction
 * to destruction, so the engine must outlive it.
 */
#include "engine/replay/InputRecorder.h"

#include "engine/Engine.h"

#include <cmath>
#include <utility>

namespace engine {

namespace {

std::uint32_t WholeSeconds(const Engine& engine) {
    return static_cast<std::uint32_t>(std::floor(engine.GetTime().TimeSinceStart()));
}

}  // namespace

InputRecorder::InputRecorder(Engine& engine, RunRecording start, WorldHashFunction worldHash, Cadence cadence)
    : engine_(engine), recording_(std::move(start)), worldHash_(std::move(worldHash)), cadence_(cadence) {
    // Starts from the current second, so that the first frame makes no checkpoint unless it
    // crosses into another.
    lastSecond_ = WholeSeconds(engine_);
    engine_.Input().SetObserver(this);
}

InputRecorder::~InputRecorder() { engine_.Input().SetObserver(nullptr); }

void InputRecorder::OnDeviceEvent(const DeviceEvent& event) { pending_.push_back(event); }

void InputRecorder::OnFrameEnd(double realDelta) {
    recording_.frames.push_back({std::exchange(pending_, {}), realDelta});
    const std::uint32_t second = WholeSeconds(engine_);
    // A jump from 3.9 to 5.1 seconds makes one checkpoint, for second 5.
    if (cadence_ == Cadence::EverySecond && second == lastSecond_) return;
    lastSecond_ = second;
    const auto frame = static_cast<std::uint32_t>(recording_.frames.size() - 1);
    recording_.checkpoints.push_back({frame, second, worldHash_(engine_)});
}

RunRecording InputRecorder::Finish() {
    // Works on a copy, so recording can go on afterwards.
    RunRecording finished = recording_;
    finished.afterLastFrame = pending_;
    finished.gameSeconds = engine_.GetTime().TimeSinceStart();
    finished.finalHash = worldHash_(engine_);
    return finished;
}

}  // namespace engine
