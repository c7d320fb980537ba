/*
 * Play adds voices and Mix advances them, summing their next samples, dropping those that reached
 * their end, then scaling and clamping the sum. Voices stay in starting order, so the first is the
 * oldest. Neither method locks; callers on different threads must do so.
 */
#include "apps/desktop/AudioMixer.h"

#include <algorithm>

namespace desktop {

void AudioMixer::Play(Samples samples, float volume, const void* source) {
    if (!samples || samples->empty()) return;
    if (source) std::erase_if(voices_, [source](const Voice& voice) { return voice.source == source; });
    if (voices_.size() >= kMostVoices) voices_.erase(voices_.begin());
    voices_.push_back({std::move(samples), 0, volume, source});
}

void AudioMixer::Mix(std::span<float> out) {
    std::fill(out.begin(), out.end(), 0.0f);
    for (Voice& voice : voices_) {
        const std::vector<float>& samples = *voice.samples;
        // A voice with 100 samples left adds to the first 100 places of a longer buffer and leaves
        // the rest as they are.
        const std::size_t count = std::min(out.size(), samples.size() - voice.position);
        for (std::size_t i = 0; i < count; ++i) out[i] += samples[voice.position + i] * voice.volume;
        voice.position += count;
    }
    std::erase_if(voices_, [](const Voice& voice) { return voice.position >= voice.samples->size(); });
    // Clamped after scaling: two samples of 0.8 under a master volume of 0.5 give 0.8, where
    // clamping the sum first would give 0.5.
    for (float& sample : out) sample = std::clamp(sample * masterVolume_, -1.0f, 1.0f);
}

}  // namespace desktop
