/*
 * Turns play requests into events on the engine's audio queue; no sound is produced here. Play and
 * PlayOneShot send nothing while their source is inactive or disabled, whereas PlayClipAtPoint has
 * no source to ask and leaves any refusal to the queue.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioQueue.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) return;
    AudioQueueOf(GetCore()).Push({clip, volume, std::nullopt, Ref<AudioSource>(this)});
}

// Sent without the source, as the queue's requests without one overlap everything.
void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
    if (!IsActiveAndEnabled()) return;
    // The two volumes multiply without a clamp: a source at 0.5 with a scale of 3 asks for 1.5.
    AudioQueueOf(GetCore()).Push({std::move(oneShot), volume * volumeScale, std::nullopt, {}});
}

void AudioSource::PlayClipAtPoint(CoreServices& core, std::shared_ptr<const AudioClip> clip, Vec3 position, float volume) {
    AudioQueueOf(core).Push({std::move(clip), volume, position, {}});
}

void AudioSource::Reflect(TypeBuilder<AudioSource>& type) {
    type.Name("AudioSource")
        .Base<Behaviour>()
        .Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Operation("Play", &AudioSource::Play);
}

}  // namespace engine
