#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace engine {

// What the interface's text layout needs to know of a font: its vertical metrics
// and the advance of each character, in units of the font size (the em). The
// interface font's figures are read from its font file when the engine is built
// (scripts/font-metrics.py), the same file every front end draws the glyphs with,
// so the lines the engine breaks are the lines they draw.
class FontMetrics {
public:
    // Consecutive characters from `first` whose advances start at `firstAdvance`.
    struct Run {
        char32_t first;
        std::uint16_t count;
        std::uint16_t firstAdvance;
    };

    FontMetrics(int unitsPerEm, int ascender, int descender, int lineGap, int missingAdvance,
                std::span<const Run> runs, std::span<const std::uint16_t> advances);

    // DejaVu Sans, the interface's font.
    static const FontMetrics& Interface();

    // A character the font lacks advances as its missing-glyph box does.
    float Advance(char32_t character) const;
    // Above the baseline, below it (positive) and from one baseline to the next.
    float Ascent() const { return ascent_; }
    float Descent() const { return descent_; }
    float LineHeight() const { return lineHeight_; }

private:
    float Scaled(std::uint16_t units) const { return static_cast<float>(units) / unitsPerEm_; }

    float unitsPerEm_;
    float ascent_;
    float descent_;
    float lineHeight_;
    float missingAdvance_;
    std::span<const Run> runs_;
    std::span<const std::uint16_t> advances_;
    // The printable ASCII characters, which nearly every text is made of, without a search.
    static constexpr char32_t kDirectCount = 128;
    std::array<float, kDirectCount> direct_{};
};

}  // namespace engine
