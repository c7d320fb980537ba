/*
 * Converts a font's integer design units to fractions of the em and looks up character advances.
 * The constructor fills a table for characters below 128; Advance reads it first and
 * binary-searches the runs for the rest, so runs must be sorted by first character without
 * overlapping. Both arrays are held as spans and must outlive the object.
 */
#include "engine/text/FontMetrics.h"

#include <algorithm>

namespace engine {

FontMetrics::FontMetrics(int unitsPerEm, int ascender, int descender, int lineGap, int missingAdvance,
                         std::span<const Run> runs, std::span<const std::uint16_t> advances)
    : unitsPerEm_(static_cast<float>(unitsPerEm)),
      ascent_(static_cast<float>(ascender) / unitsPerEm_),
      descent_(static_cast<float>(-descender) / unitsPerEm_),
      lineHeight_(static_cast<float>(ascender - descender + lineGap) / unitsPerEm_),
      missingAdvance_(static_cast<float>(missingAdvance) / unitsPerEm_),
      runs_(runs),
      advances_(advances) {
    // Characters that no run covers keep this width.
    direct_.fill(missingAdvance_);
    for (const Run& run : runs_) {
        for (char32_t character = run.first; character < std::min<char32_t>(run.first + run.count, kDirectCount); ++character)
            direct_[character] = Scaled(advances_[run.firstAdvance + (character - run.first)]);
    }
}

float FontMetrics::Advance(char32_t character) const {
    if (character < kDirectCount) return direct_[character];
    const auto after = std::upper_bound(runs_.begin(), runs_.end(), character,
                                        [](char32_t wanted, const Run& run) { return wanted < run.first; });
    // The run before the search result is the last one starting at or below the character.
    if (after == runs_.begin()) return missingAdvance_;
    const Run& run = *(after - 1);
    if (character >= run.first + run.count) return missingAdvance_;
    return Scaled(advances_[run.firstAdvance + (character - run.first)]);
}

}  // namespace engine
