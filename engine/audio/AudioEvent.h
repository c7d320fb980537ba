#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"

#include <memory>
#include <optional>

namespace engine {

class AudioClip;
class AudioSource;

// One request to play a clip once. A request from a source replaces whatever
// that source is still playing; one without a source overlaps everything.
struct AudioEvent {
    std::shared_ptr<const AudioClip> clip;
    float volume = 1;
    std::optional<Vec3> position;  // in the world; none for sounds without a place (interface sounds)
    Ref<AudioSource> source;
};

}  // namespace engine
