#pragma once

#include "engine/math/Color.h"
#include "engine/math/Mat4.h"
#include "engine/math/Vec2.h"

#include <vector>

namespace engine {

struct SpritePrimitive;

// Rectangles arrive as polygons; circles become ellipses once scaled unevenly.
enum class RenderShape { Ellipse, Ring, Polygon };

// A filled shape placed where it is drawn (world units for world primitives,
// pixels for interface images), with its final colour.
struct RenderPrimitive {
    RenderShape shape = RenderShape::Polygon;
    Color color;
    Vec2 centre;                 // ellipse, ring
    Vec2 axisX;                  // ellipse, ring: the shape's local x radius, from the centre
    Vec2 axisY;                  // ellipse, ring: the shape's local y radius, from the centre
    float innerRadiusRatio = 0;  // ring: radius of the hole over the outer radius
    std::vector<Vec2> points;    // polygon, in order around its edge
};

// Overwrites every member of `placed`, keeping the storage its points already have.
void PlacePrimitive(const SpritePrimitive& primitive, const Mat4& placement, const Color& tint, RenderPrimitive& placed);

}  // namespace engine
