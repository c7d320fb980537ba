#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace apps {

// The whole text as a decimal integer of type T; none for anything else
// (a sign where T has none, trailing characters, a value out of range).
template <class T>
std::optional<T> ParseInteger(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace apps
