#pragma once

#include "apps/desktop/AudioMixer.h"

#include <SDL.h>

#include <map>
#include <memory>

namespace engine {
class AudioClip;
class AudioQueue;
}  // namespace engine

namespace desktop {

// The engine's sounds through the default audio device. Each clip is
// synthesised once, the first time it plays. Muted, or without a device, the
// queue stays detached and the engine keeps no requests.
class AudioOutput {
public:
    AudioOutput(engine::AudioQueue& queue, bool mute, float volume);
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    bool IsOpen() const { return device_ != 0; }
    // Starts every sound the engine asked for since the last call.
    void PlayPending();
    // The player's setting (0 when muted) times the command line's volume; cheap when unchanged.
    void SetPlayerVolume(float volume);

private:
    static void Fill(void* self, Uint8* stream, int length);
    AudioMixer::Samples SamplesOf(const std::shared_ptr<const engine::AudioClip>& clip);

    engine::AudioQueue& queue_;
    SDL_AudioDeviceID device_ = 0;
    int sampleRate_ = 0;
    float volume_;
    float playerVolume_ = 1;
    AudioMixer mixer_;  // shared with the device's thread: touched only under its lock
    // The clip is kept so that its address cannot be reused by another one.
    std::map<const engine::AudioClip*, std::pair<std::shared_ptr<const engine::AudioClip>, AudioMixer::Samples>>
        synthesised_;
};

}  // namespace desktop
