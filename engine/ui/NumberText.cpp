#include "engine/ui/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string_view>

namespace engine {

namespace {

// Below this many significant digits a large number is still written in full.
constexpr int kFloatPlainDigits = 7;
constexpr int kDoublePlainDigits = 15;
// Numbers from 0.0001 up are written without an exponent.
constexpr int kSmallestPlainScale = -3;

std::string Exponent(int exponent) {
    const int magnitude = std::abs(exponent);
    return std::string(exponent < 0 ? "E-" : "E+") + (magnitude < 10 ? "0" : "") + std::to_string(magnitude);
}

// `digits` are the significant digits d1 d2 ..., the value is 0.d1d2... × 10^scale.
std::string Layout(bool negative, const std::string& digits, int scale, int plainDigits) {
    const int count = static_cast<int>(digits.size());
    std::string text;
    if (negative) text.push_back('-');
    if (scale > std::max(count, plainDigits) || scale < kSmallestPlainScale) {
        text.push_back(digits[0]);
        if (count > 1) text.append(".").append(digits, 1);
        return text.append(Exponent(scale - 1));
    }
    if (scale <= 0) return text.append("0.").append(static_cast<std::size_t>(-scale), '0').append(digits);
    if (scale >= count) return text.append(digits).append(static_cast<std::size_t>(scale - count), '0');
    const auto point = static_cast<std::size_t>(scale);
    return text.append(digits, 0, point).append(".").append(digits, point);
}

// The shortest scientific form that reads back as `value`: "-d.ddde+XX".
template <class F>
std::string_view ShortestScientific(F value, char (&buffer)[64]) {
#if defined(__cpp_lib_to_chars)
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    return {buffer, static_cast<std::size_t>(written.ptr - buffer)};
#else
    // The browser build's library has no floating-point to_chars: the fewest
    // correctly rounded digits that read back as the same value.
    for (int precision = 0;; ++precision) {
        const int length = std::snprintf(buffer, sizeof buffer, "%.*e", precision, static_cast<double>(value));
        const F readBack = static_cast<F>(std::strtod(buffer, nullptr));
        if (readBack == value || precision >= std::numeric_limits<F>::max_digits10)
            return {buffer, static_cast<std::size_t>(length)};
    }
#endif
}

template <class F>
std::string ShortestText(F value, int plainDigits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    char buffer[64];
    const std::string_view scientific = ShortestScientific(value, buffer);
    const bool negative = scientific.front() == '-';
    const std::size_t e = scientific.find('e');
    std::string digits;
    for (char c : scientific.substr(negative ? 1 : 0, e - (negative ? 1 : 0))) {
        if (c != '.') digits += c;
    }
    const int exponent = std::atoi(std::string(scientific.substr(e + 1)).c_str());
    if (digits == "0") return negative ? "-0" : "0";
    return Layout(negative, digits, exponent + 1, plainDigits);
}

}  // namespace

std::string NumberText(float value) { return ShortestText(value, kFloatPlainDigits); }

std::string NumberText(double value) { return ShortestText(value, kDoublePlainDigits); }

}  // namespace engine
