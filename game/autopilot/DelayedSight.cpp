/*
 * Gives a pilot the screen as it was a set number of frames ago. Each frame, Remember stores
 * positions relative to the view's centre in a ring, Steered adds the ship's move to that entry,
 * and Recall sets the oldest entry into the present view. Only the ship is brought up to date, by
 * its moves since.
 */
#include "game/autopilot/DelayedSight.h"

#include <algorithm>
#include <cmath>

namespace game {

using engine::Vec2;

namespace {

void KeepInView(const std::vector<Surroundings::Sighting>& seen, Vec2 centre, Vec2 halfSize,
                std::vector<Surroundings::Sighting>& kept) {
    kept.clear();
    for (const Surroundings::Sighting& sighting : seen) {
        const Vec2 relative = sighting.position - centre;
        if (std::abs(relative.x) > halfSize.x || std::abs(relative.y) > halfSize.y) continue;
        kept.push_back({relative, sighting.colour, sighting.harmful});
    }
}

void PlaceInView(const std::vector<Surroundings::Sighting>& relative, Vec2 centre,
                 std::vector<Surroundings::Sighting>& placed) {
    placed.clear();
    for (const Surroundings::Sighting& sighting : relative)
        placed.push_back({sighting.position + centre, sighting.colour, sighting.harmful});
}

}  // namespace

// One slot more than the delay, for the current frame; a delay of 0 or less recalls the newest.
DelayedSight::DelayedSight(int delayFrames) : frames_(static_cast<std::size_t>(std::max(delayFrames, 0)) + 1) {}

void DelayedSight::Remember(const Surroundings& seen, Vec2 viewCentre, Vec2 viewHalfSize) {
    newest_ = (newest_ + 1) % frames_.size();
    remembered_ = std::min(remembered_ + 1, frames_.size());
    Frame& frame = frames_[newest_];
    frame.seen.shipPosition = seen.shipPosition - viewCentre;
    KeepInView(seen.sources, viewCentre, viewHalfSize, frame.seen.sources);
    KeepInView(seen.enemies, viewCentre, viewHalfSize, frame.seen.enemies);
    // Slots are reused, so moves from the previous use must not count again.
    frame.steered = Vec2::Zero();
}

void DelayedSight::Steered(Vec2 move) { frames_[newest_].steered += move; }

const Surroundings& DelayedSight::Recall(Vec2 viewCentre) {
    const std::size_t size = frames_.size();
    // Adding size first keeps the unsigned sum from wrapping: 3 full slots with newest_ 1 give (1
    // + 3 + 1 - 3) % 3 = 2.
    const std::size_t oldest = (newest_ + size + 1 - remembered_) % size;
    const Frame& then = frames_[oldest];
    Vec2 steeredSince = Vec2::Zero();
    for (std::size_t back = 0; back + 1 < remembered_; ++back) steeredSince += frames_[(oldest + back) % size].steered;
    recalled_.shipPosition = then.seen.shipPosition + steeredSince + viewCentre;
    PlaceInView(then.seen.sources, viewCentre, recalled_.sources);
    PlaceInView(then.seen.enemies, viewCentre, recalled_.enemies);
    return recalled_;
}

}  // namespace game
