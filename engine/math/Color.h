/*
 * Provides a plain colour value with exact comparison, channel-wise multiplication and text
 * output; nothing here clamps the channels.
 */
#pragma once

#include <ostream>

namespace engine {

// RGBA with float channels in [0, 1].
struct Color {
    // A default-constructed colour is opaque white, not Clear().
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

constexpr bool operator==(Color x, Color y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; }
constexpr bool operator!=(Color x, Color y) { return !(x == y); }
// Alpha is multiplied like the other channels: 0.5 times 0.5 gives 0.25.
constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
constexpr Color WithAlpha(Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }

inline std::ostream& operator<<(std::ostream& out, Color c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

}  // namespace engine
