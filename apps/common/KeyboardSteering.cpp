/*
 * Keeps the set of steering keys held down and adds up their directions from one fixed table,
 * which also tells the arrows from the letters.
 */
#include "apps/common/KeyboardSteering.h"

#include <array>
#include <utility>

namespace apps {

using engine::Vec2;

namespace {

struct SteeringKey {
    std::string_view control;
    Vec2 direction;
    bool arrow;
};

constexpr std::array<SteeringKey, 8> kKeys{{
    {"<Keyboard>/leftArrow", {-1, 0}, true},
    {"<Keyboard>/rightArrow", {1, 0}, true},
    {"<Keyboard>/upArrow", {0, 1}, true},
    {"<Keyboard>/downArrow", {0, -1}, true},
    {"<Keyboard>/a", {-1, 0}, false},
    {"<Keyboard>/d", {1, 0}, false},
    {"<Keyboard>/w", {0, 1}, false},
    {"<Keyboard>/s", {0, -1}, false},
}};

const SteeringKey* KeyOf(std::string_view controlPath) {
    for (const SteeringKey& key : kKeys)
        if (key.control == controlPath) return &key;
    return nullptr;
}

}  // namespace

void KeyboardSteering::Set(std::string_view controlPath, bool held) {
    // Only paths in the table enter held_, which is why Direction can use KeyOf's result without a
    // null check.
    if (!KeyOf(controlPath)) return;
    if (held) held_.emplace(controlPath);
    else if (const auto found = held_.find(controlPath); found != held_.end()) held_.erase(found);
}

Vec2 KeyboardSteering::Direction() const {
    Vec2 sum;
    for (const std::string& control : held_) sum += KeyOf(control)->direction;
    // Opposite keys cancel to a zero sum, which has no direction to normalise. Up and right give
    // (1, 1), shortened to about (0.71, 0.71); left and A together give (-2, 0), shortened to (-1,
    // 0).
    return engine::LengthSquared(sum) > 0 ? engine::Normalized(sum) : Vec2::Zero();
}

std::optional<Vec2> KeyboardSteering::ArrowDirection(std::string_view controlPath) {
    const SteeringKey* key = KeyOf(controlPath);
    if (!key || !key->arrow) return std::nullopt;
    return key->direction;
}

}  // namespace apps
