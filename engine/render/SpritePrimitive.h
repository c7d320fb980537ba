#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/reflect/FieldCodec.h"

#include <array>
#include <vector>

namespace engine {

template <class T>
class TypeBuilder;

enum class SpriteShape { Circle, Ring, Polygon, Rectangle };

// One filled shape of a vector sprite, in the sprite's local units. Each shape
// reads only the members it needs.
struct SpritePrimitive {
    SpriteShape shape = SpriteShape::Circle;
    Color color;
    Vec2 centre;               // circle, ring, rectangle
    float radius = 0.5f;       // circle, ring (outer edge)
    float thickness = 0.1f;    // ring, inward from the outer edge
    Vec2 size{1, 1};           // rectangle
    float rotation = 0;        // rectangle, degrees counter-clockwise about its centre
    std::vector<Vec2> points;  // polygon, in order around its edge

    // Counter-clockwise from the lower-left corner before rotation.
    std::array<Vec2, 4> RectangleCorners() const;

    static void Reflect(TypeBuilder<SpritePrimitive>& type);
};

// Shapes that cannot be drawn (a polygon of two points, a ring thicker than it is
// wide) are reported where content names them rather than drawn wrongly.
template <>
struct FieldCodec<SpritePrimitive> {
    static void Read(const nlohmann::json& json, SpritePrimitive& out, ReadContext& context,
                     const std::string& pointer);
    static void Copy(const SpritePrimitive& source, SpritePrimitive& destination, CopyContext&) {
        destination = source;
    }
};

}  // namespace engine
