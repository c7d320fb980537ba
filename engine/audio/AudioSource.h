#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vec3.h"

#include <memory>

namespace engine {

class AudioClip;
class CoreServices;
template <class T>
class TypeBuilder;

// Plays its clip on request, each time from the start; a disabled or inactive
// source stays silent.
class AudioSource : public Behaviour {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1;

    void Play();
    // Plays `oneShot` once over what the source plays, at its volume times
    // `volumeScale`; the source's clip stays, and its next Play does not cut it off.
    void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1);
    // A one-off sound at a place in the world, owned by no source.
    static void PlayClipAtPoint(CoreServices& core, std::shared_ptr<const AudioClip> clip, Vec3 position, float volume = 1);

    static void Reflect(TypeBuilder<AudioSource>& type);
};

}  // namespace engine
