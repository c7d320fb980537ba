/*
 * Synthesises a clip's samples from its settings. Render advances an oscillator phase along the
 * pitch sweep, takes a tone from Oscillator or from held noise, blends in white noise and scales
 * the result by EnvelopeAt and the volume. All randomness comes from one generator seeded by the
 * clip, so the order of draws is part of the sound.
 */
#include "engine/audio/AudioClip.h"

#include "engine/math/MathConstants.h"
#include "engine/math/MathUtil.h"
#include "engine/math/Random.h"
#include "engine/reflect/TypeRegistry.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The lowest pitch a sweep uses, so that an exponential sweep never reaches zero.
constexpr float kLowestPitch = 1.0f;

// Phase counts cycles, from 0 up to but not including 1. The triangle starts at 0, peaks at 1 for
// phase 0.25 and bottoms at -1 for 0.75. Noise gives 0 here because Render supplies it.
float Oscillator(Waveform waveform, float phase) {
    switch (waveform) {
        case Waveform::Sine:
            return std::sin(2.0f * kPi * phase);
        case Waveform::Square:
            return phase < 0.5f ? 1.0f : -1.0f;
        case Waveform::Triangle:
            if (phase < 0.25f) return 4.0f * phase;
            if (phase < 0.75f) return 2.0f - 4.0f * phase;
            return 4.0f * phase - 4.0f;
        case Waveform::Saw:
            return 2.0f * phase - 1.0f;
        case Waveform::Noise:
            break;
    }
    return 0.0f;
}

}  // namespace

float AudioClip::EnvelopeAt(float seconds) const {
    if (seconds < 0 || seconds >= duration) return 0;
    const float level = Clamp01(sustain);
    float shape = level;
    // A zero attack or decay never reaches its division, since its branch cannot be taken.
    if (seconds < attack) {
        shape = seconds / attack;
    } else if (seconds < attack + decay) {
        shape = LerpUnclamped(1.0f, level, (seconds - attack) / decay);
    }
    // The release is measured back from the end, so it still fades out a clip
    // shorter than its attack and decay.
    const float fade = release > 0 ? Clamp01((duration - seconds) / release) : 1.0f;
    // With the default settings, 0.2 seconds in, the shape is 0.7 and the fade 0.05 / 0.1, giving
    // 0.35.
    return shape * fade;
}

std::vector<float> AudioClip::Render(int sampleRate) const {
    // Written as a negation so that a NaN duration also gives an empty result.
    if (sampleRate <= 0 || !(duration > 0)) return {};
    const auto count = static_cast<std::size_t>(std::lround(static_cast<double>(duration) * sampleRate));
    std::vector<float> samples(count);
    Random noise(static_cast<std::uint64_t>(seed));
    const float from = std::max(startPitch, kLowestPitch);
    const float to = std::max(endPitch, kLowestPitch);
    const float mix = Clamp01(noiseMix);
    float phase = 0;
    float held = noise.Range(-1.0f, 1.0f);
    for (std::size_t i = 0; i < count; ++i) {
        const float seconds = static_cast<float>(i) / static_cast<float>(sampleRate);
        // Equal times give equal pitch ratios: a sweep from 880 to 220 passes 440 halfway.
        const float pitch = from * std::pow(to / from, seconds / duration);
        phase += pitch / static_cast<float>(sampleRate);
        if (phase >= 1.0f) {
            phase -= std::floor(phase);
            // Held noise changes once per cycle, so the pitch sets how coarse it sounds.
            held = noise.Range(-1.0f, 1.0f);
        }
        const float tone = waveform == Waveform::Noise ? held : Oscillator(waveform, phase);
        // This draw is skipped when the mix is zero, which leaves the held values' sequence
        // undisturbed.
        const float blended = mix > 0 ? LerpUnclamped(tone, noise.Range(-1.0f, 1.0f), mix) : tone;
        samples[i] = Clamp(blended * EnvelopeAt(seconds) * volume, -1.0f, 1.0f);
    }
    return samples;
}

void AudioClip::Reflect(TypeBuilder<AudioClip>& type) {
    type.Name("AudioClip")
        .Base<Asset>()
        .Catalogue("Audio/AudioClip")
        .Field("waveform", &AudioClip::waveform)
        .Field("startPitch", &AudioClip::startPitch)
        .Field("endPitch", &AudioClip::endPitch)
        .Field("duration", &AudioClip::duration)
        .Field("attack", &AudioClip::attack)
        .Field("decay", &AudioClip::decay)
        .Field("sustain", &AudioClip::sustain)
        .Field("release", &AudioClip::release)
        .Field("volume", &AudioClip::volume)
        .Field("noiseMix", &AudioClip::noiseMix)
        .Field("seed", &AudioClip::seed);
}

}  // namespace engine
