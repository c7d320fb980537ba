/*
 * Replays a recording by routing device events to the engine's input or to one interface input
 * that lives for the whole call, then ticking the engine with the recorded delta. A checkpoint
 * cursor advances alongside the frames, and the first hash that differs ends the replay early with
 * both hashes in the outcome.
 */
#include "engine/replay/RecordingPlayer.h"

#include "engine/Engine.h"
#include "engine/ui/UiInput.h"

#include <cmath>

namespace engine {

namespace {

// One interface input for the whole replay, as the recorded run had one player pressing.
void Apply(Engine& engine, UiInput& ui, const DeviceEvent& event) {
    InputSystem& input = engine.Input();
    switch (event.kind) {
        case DeviceEvent::Kind::PressControl:
            input.PressControl(event.control);
            break;
        case DeviceEvent::Kind::ReleaseControl:
            input.ReleaseControl(event.control);
            break;
        case DeviceEvent::Kind::MovePointer:
            input.MovePointer(event.delta, event.position);
            break;
        case DeviceEvent::Kind::PressInterface:
            ui.Press(engine.GetScene(), event.position);
            break;
        case DeviceEvent::Kind::DragInterface:
            ui.Drag(event.position);
            break;
        case DeviceEvent::Kind::ReleaseInterface:
            ui.Release(engine.GetScene(), event.position);
            break;
    }
}

}  // namespace

RecordingPlayer::Outcome RecordingPlayer::Play(Engine& engine, const RunRecording& recording,
                                               const WorldHashFunction& worldHash) {
    Outcome outcome;
    UiInput ui;
    auto checkpoint = recording.checkpoints.begin();
    for (const RunRecording::Frame& frame : recording.frames) {
        for (const DeviceEvent& event : frame.events) Apply(engine, ui, event);
        engine.Tick(frame.realDelta);
        // The index counts from 0 while the total counts frames played, so during the third frame
        // the index is 2 and the total 3.
        const std::uint32_t index = outcome.frames++;
        outcome.gameSeconds = engine.GetTime().TimeSinceStart();
        // The cursor only moves forward, so checkpoints must be in ascending frame order. Several
        // for one frame are all checked.
        for (; checkpoint != recording.checkpoints.end() && checkpoint->frame == index; ++checkpoint) {
            const std::uint64_t hash = worldHash(engine);
            if (hash != checkpoint->hash) {
                outcome.mismatch = Mismatch{index, checkpoint->second, false, checkpoint->hash, hash};
                outcome.finalHash = hash;
                return outcome;
            }
        }
    }
    // These events get no tick after them, yet they can still change the world, so they must come
    // before the final hash.
    for (const DeviceEvent& event : recording.afterLastFrame) Apply(engine, ui, event);
    outcome.finalHash = worldHash(engine);
    if (outcome.finalHash != recording.finalHash) {
        // Rounded down to whole seconds, so 12.9 is reported as 12.
        const auto second = static_cast<std::uint32_t>(std::floor(outcome.gameSeconds));
        outcome.mismatch = Mismatch{outcome.frames, second, true, recording.finalHash, outcome.finalHash};
    }
    return outcome;
}

}  // namespace engine
