#pragma once

#include "engine/audio/Waveform.h"
#include "engine/core/Asset.h"

#include <vector>

namespace engine {

template <class T>
class TypeBuilder;

// A sound described by a few synthesiser settings instead of recorded samples:
// one oscillator sweeping from startPitch to endPitch over the clip, shaped by
// an attack/decay/sustain/release envelope and optionally blended with noise.
// Short sweeps give shots and chimes, noise with a falling pitch explosions.
class AudioClip : public Asset {
public:
    Waveform waveform = Waveform::Sine;
    float startPitch = 440;  // Hz
    float endPitch = 440;    // Hz; the sweep is exponential, so each octave takes the same time
    float duration = 0.25f;  // seconds
    float attack = 0.005f;   // seconds from silence to full level
    float decay = 0.05f;     // seconds from full level down to the sustain level
    float sustain = 0.7f;    // level held after the decay, 0 to 1
    float release = 0.1f;    // seconds of fade-out at the end of the clip
    float volume = 1;
    float noiseMix = 0;  // 0 is the pure waveform, 1 pure white noise
    int seed = 1;        // of the noise, so that every rendering is the same

    // Mono samples in [-1, 1]; the same settings always give the same samples.
    std::vector<float> Render(int sampleRate) const;
    // The envelope level at a time into the clip, 0 to 1.
    float EnvelopeAt(float seconds) const;

    static void Reflect(TypeBuilder<AudioClip>& type);
};

}  // namespace engine
