/*
 * Moves the engine's sound requests to an SDL audio device. PlayPending drains the queue on the
 * caller's thread, turns clips into samples and gives them to the mixer, from which SDL's audio
 * thread pulls the mix through Fill. When no device is open, device_ stays 0 and the other calls
 * return at once.
 */
#include "apps/desktop/AudioOutput.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioQueue.h"
#include "engine/audio/AudioSource.h"

#include <iostream>
#include <span>

namespace desktop {

namespace {

constexpr int kSampleRate = 48000;
constexpr Uint16 kBufferFrames = 1024;

}  // namespace

AudioOutput::AudioOutput(engine::AudioQueue& queue, bool mute, float volume) : queue_(queue), volume_(volume) {
    if (mute) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::cerr << "velmora: no sound: " << SDL_GetError() << '\n';
        return;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = kBufferFrames;
    wanted.callback = &AudioOutput::Fill;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // Only the rate may differ from what was asked for; SDL converts the rest, so Fill can count
    // on mono floats.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) {
        std::cerr << "velmora: no sound: " << SDL_GetError() << '\n';
        return;
    }
    // Clips are rendered at the rate the device really got, so they keep their pitch and length.
    sampleRate_ = obtained.freq;
    mixer_.SetMasterVolume(volume_);
    queue_.SetOutputAttached(true);
    // A device opens paused, so Fill is not called until the mixer and the rate are set.
    SDL_PauseAudioDevice(device_, 0);
}

AudioOutput::~AudioOutput() {
    if (device_ == 0) return;
    queue_.SetOutputAttached(false);
    // Closed here, before the members are destroyed, as the callback uses mixer_.
    SDL_CloseAudioDevice(device_);
}

void AudioOutput::PlayPending() {
    if (device_ == 0) return;
    const auto events = queue_.Drain();
    if (events.empty()) return;
    // Synthesis can take long, so it is done before the lock, which holds up the audio callback.
    std::vector<AudioMixer::Samples> samples;
    for (const engine::AudioEvent& event : events) samples.push_back(SamplesOf(event.clip));
    SDL_LockAudioDevice(device_);
    for (std::size_t i = 0; i < events.size(); ++i) mixer_.Play(samples[i], events[i].volume, events[i].source.Get());
    SDL_UnlockAudioDevice(device_);
}

void AudioOutput::SetPlayerVolume(float volume) {
    if (device_ == 0 || volume == playerVolume_) return;
    playerVolume_ = volume;
    SDL_LockAudioDevice(device_);
    mixer_.SetMasterVolume(volume_ * playerVolume_);
    SDL_UnlockAudioDevice(device_);
}

void AudioOutput::Fill(void* self, Uint8* stream, int length) {
    auto& output = *static_cast<AudioOutput*>(self);
    // SDL gives the length in bytes: 4096 bytes are 1024 samples of four bytes.
    output.mixer_.Mix(std::span(reinterpret_cast<float*>(stream), static_cast<std::size_t>(length) / sizeof(float)));
}

AudioMixer::Samples AudioOutput::SamplesOf(const std::shared_ptr<const engine::AudioClip>& clip) {
    auto found = synthesised_.find(clip.get());
    if (found == synthesised_.end()) {
        auto samples = std::make_shared<const std::vector<float>>(clip->Render(sampleRate_));
        found = synthesised_.emplace(clip.get(), std::make_pair(clip, std::move(samples))).first;
    }
    return found->second.second;
}

}  // namespace desktop
