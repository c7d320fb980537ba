/*
 * Flattens drained audio requests into floats and renders clips on demand by id. An id is a
 * position in one of two lists that outlast a single Take: clips are only ever appended, so a
 * clip's id stays fixed, while a source's id can pass to another source once the first is
 * destroyed.
 */
#include "web/src/WebAudioEvents.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioQueue.h"
#include "engine/audio/AudioSource.h"

#include <algorithm>

namespace web {

void WebAudioEvents::Take(engine::AudioQueue& queue) {
    numbers_.clear();
    for (const engine::AudioEvent& event : queue.Drain()) {
        numbers_.push_back(static_cast<float>(ClipId(event.clip)));
        numbers_.push_back(event.volume);
        numbers_.push_back(static_cast<float>(SourceId(event.source)));
    }
}

std::span<const float> WebAudioEvents::RenderClip(int clipId, int sampleRate) {
    samples_.clear();
    // With three known clips, ids 1 to 3 render; 0, 4 or a negative id leaves the result empty.
    if (clipId >= 1 && clipId <= static_cast<int>(clips_.size())) samples_ = clips_[clipId - 1]->Render(sampleRate);
    return samples_;
}

// Ids start at 1, so that 0 can mean "none" to the page.
int WebAudioEvents::ClipId(const std::shared_ptr<const engine::AudioClip>& clip) {
    // Clips match by pointer; the list shares ownership, so a freed clip's address can't turn up
    // again under an old id.
    const auto found = std::find(clips_.begin(), clips_.end(), clip);
    if (found != clips_.end()) return static_cast<int>(found - clips_.begin()) + 1;
    clips_.push_back(clip);
    return static_cast<int>(clips_.size());
}

// A destroyed source reads as none, so its slot is free for the next new one.
int WebAudioEvents::SourceId(const engine::Ref<engine::AudioSource>& source) {
    if (!source) return 0;
    const auto found = std::find(sources_.begin(), sources_.end(), source);
    if (found != sources_.end()) return static_cast<int>(found - sources_.begin()) + 1;
    const auto freeSlot = std::find(sources_.begin(), sources_.end(), nullptr);
    if (freeSlot != sources_.end()) {
        *freeSlot = source;
        return static_cast<int>(freeSlot - sources_.begin()) + 1;
    }
    sources_.push_back(source);
    return static_cast<int>(sources_.size());
}

}  // namespace web
