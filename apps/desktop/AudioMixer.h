#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

namespace desktop {

// Plays any number of clips at once into one mono stream. A clip played for a
// source replaces what that source still plays; one without a source overlaps
// everything. When too many play, the oldest gives way.
class AudioMixer {
public:
    using Samples = std::shared_ptr<const std::vector<float>>;
    static constexpr std::size_t kMostVoices = 32;

    // `source` only identifies who plays; it is never followed.
    void Play(Samples samples, float volume, const void* source = nullptr);
    // 0 to 1, applied to everything, including what already plays.
    void SetMasterVolume(float volume) { masterVolume_ = volume; }
    float MasterVolume() const { return masterVolume_; }
    // Overwrites `out` with the next samples of the mix, each within [-1, 1].
    void Mix(std::span<float> out);
    std::size_t PlayingCount() const { return voices_.size(); }

private:
    struct Voice {
        Samples samples;
        std::size_t position = 0;
        float volume = 1;
        const void* source = nullptr;
    };

    std::vector<Voice> voices_;
    float masterVolume_ = 1;
};

}  // namespace desktop
