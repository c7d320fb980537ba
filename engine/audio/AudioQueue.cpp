/*
 * Collects play requests until Drain hands them over and leaves the queue empty. Requests without
 * a clip, without an attached output or beyond capacity are dropped silently.
 */
#include "engine/audio/AudioQueue.h"

#include <utility>

namespace engine {

void AudioQueue::SetOutputAttached(bool attached) {
    outputAttached_ = attached;
    if (!attached) pending_.clear();
}

void AudioQueue::Push(AudioEvent event) {
    if (!outputAttached_ || !event.clip || pending_.size() >= kCapacity) return;
    pending_.push_back(std::move(event));
}

std::vector<AudioEvent> AudioQueue::Drain() { return std::exchange(pending_, {}); }

}  // namespace engine
