#pragma once

#include <ostream>

namespace engine {

// Two integers, such as a range of counts [from, to].
struct Vec2Int {
    int x = 0, y = 0;

    friend constexpr bool operator==(Vec2Int a, Vec2Int b) = default;
    friend std::ostream& operator<<(std::ostream& out, Vec2Int v) { return out << '[' << v.x << ", " << v.y << ']'; }
};

}  // namespace engine
