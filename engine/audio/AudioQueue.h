#pragma once

#include "engine/audio/AudioEvent.h"

#include <cstddef>
#include <span>
#include <vector>

namespace engine {

class CoreServices;

// The sounds the game asked for since a front end last took them. Nothing is
// kept until an output is attached, so a headless run drops every request.
class AudioQueue {
public:
    // A front end that stops draining must not make the queue grow without end.
    static constexpr std::size_t kCapacity = 256;

    void SetOutputAttached(bool attached);
    bool IsOutputAttached() const { return outputAttached_; }

    // Dropped without an output, without a clip, or when the queue is full.
    void Push(AudioEvent event);
    std::span<const AudioEvent> Pending() const { return pending_; }
    std::vector<AudioEvent> Drain();

private:
    bool outputAttached_ = false;
    std::vector<AudioEvent> pending_;
};

// The audio queue of the engine that runs `core`'s objects; defined by the composition root.
AudioQueue& AudioQueueOf(CoreServices& core);

}  // namespace engine
