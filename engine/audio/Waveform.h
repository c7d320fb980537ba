#pragma once

namespace engine {

// The oscillator shape of a synthesised clip. Noise is white noise held for one
// period of the pitch, so a low pitch gives a rumble and a high one a hiss.
enum class Waveform { Sine, Square, Triangle, Saw, Noise };

}  // namespace engine
