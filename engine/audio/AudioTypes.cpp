/*
 * Makes the audio enumeration, asset kind and component known to the type registry. The waveform
 * strings are the spellings content has to use, so renaming one here breaks the files that name
 * it.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

void RegisterAudioTypes(TypeRegistry& types) {
    types.RegisterEnum<Waveform>("Waveform", {{"Sine", Waveform::Sine},
                                              {"Square", Waveform::Square},
                                              {"Triangle", Waveform::Triangle},
                                              {"Saw", Waveform::Saw},
                                              {"Noise", Waveform::Noise}});
    types.Register<AudioClip>();
    types.Register<AudioSource>();
}

}  // namespace engine
