#pragma once

#include <concepts>
#include <string>

namespace engine {

// Numbers as labels show them: integers in full, floats with the fewest digits
// that read back as the same value ("1.5", 0.1f as "0.1"), switching to an
// exponent ("1E+07", "1E-05") only for very large or small magnitudes.
template <std::integral T>
    requires(!std::same_as<T, bool>)
std::string NumberText(T value) {
    return std::to_string(value);
}
std::string NumberText(float value);
std::string NumberText(double value);

}  // namespace engine
