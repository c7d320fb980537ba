#pragma once

#include "engine/math/Vec2.h"

#include <ostream>

namespace engine {

// An axis-aligned rectangle in screen pixels, origin bottom-left, y up.
struct ScreenRect {
    Vec2 min;
    Vec2 max;

    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Centre() const { return (min + max) * 0.5f; }
    // Edges included, so that rects sharing an edge both take a point on it.
    constexpr bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    // The point at fractions of the width and height (0 = min edge, 1 = max edge).
    constexpr Vec2 PointAt(Vec2 fractions) const {
        return {min.x + fractions.x * Size().x, min.y + fractions.y * Size().y};
    }
};

constexpr bool operator==(const ScreenRect& a, const ScreenRect& b) { return a.min == b.min && a.max == b.max; }

inline std::ostream& operator<<(std::ostream& out, const ScreenRect& rect) {
    return out << '[' << rect.min << " - " << rect.max << ']';
}

}  // namespace engine
