#pragma once

#include "engine/core/Ref.h"

#include <memory>
#include <span>
#include <vector>

namespace engine {
class AudioClip;
class AudioQueue;
class AudioSource;
}  // namespace engine

namespace web {

// The engine's audio requests as flat numbers for the page's Web Audio code:
// three a request (clip id, volume, source id; source 0 plays on its own).
// Clips and sources get small ids on first sight, so the page can cache a
// clip's rendered samples and stop what a source is still playing.
class WebAudioEvents {
public:
    void Take(engine::AudioQueue& queue);
    std::span<const float> Numbers() const { return numbers_; }

    // The clip's samples at a sample rate, kept until the next rendering.
    std::span<const float> RenderClip(int clipId, int sampleRate);
    std::span<const float> RenderedSamples() const { return samples_; }

private:
    int ClipId(const std::shared_ptr<const engine::AudioClip>& clip);
    int SourceId(const engine::Ref<engine::AudioSource>& source);

    std::vector<float> numbers_;
    std::vector<std::shared_ptr<const engine::AudioClip>> clips_;
    std::vector<engine::Ref<engine::AudioSource>> sources_;
    std::vector<float> samples_;
};

}  // namespace web
