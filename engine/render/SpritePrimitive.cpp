/*
 * Reads sprite shapes from JSON, turns down those that cannot be drawn, and works out the corners
 * of rotated rectangles. Reading fills a temporary through the reflected fields, checks it by its
 * shape, and hands it over only when nothing is wrong.
 */
#include "engine/render/SpritePrimitive.h"

#include "engine/reflect/TypeRegistry.h"

#include <optional>

namespace engine {

namespace {

// Returns the first problem found, or nothing. Members the shape does not use go unchecked, so a
// circle may carry a zero size.
std::optional<std::string> ProblemWith(const SpritePrimitive& primitive) {
    switch (primitive.shape) {
        case SpriteShape::Circle:
            // Negated rather than written as radius <= 0, so that NaN counts as a problem as well.
            if (!(primitive.radius > 0)) return "expected a circle with a positive radius";
            break;
        case SpriteShape::Ring:
            if (!(primitive.radius > 0)) return "expected a ring with a positive radius";
            if (!(primitive.thickness > 0 && primitive.thickness <= primitive.radius))
                return "expected a ring thickness above 0 and at most its radius";
            break;
        case SpriteShape::Polygon:
            if (primitive.points.size() < 3) return "expected a polygon of at least 3 points";
            break;
        case SpriteShape::Rectangle:
            if (!(primitive.size.x > 0 && primitive.size.y > 0)) return "expected a rectangle with a positive size";
            break;
    }
    return std::nullopt;
}

}  // namespace

void FieldCodec<SpritePrimitive>::Read(const nlohmann::json& json, SpritePrimitive& out, ReadContext& context,
                                       const std::string& pointer) {
    SpritePrimitive read;
    ReadRecord(json, typeid(SpritePrimitive), &read, context, pointer);
    // Leaves `out` as it was when the shape is refused.
    if (const auto problem = ProblemWith(read)) return context.Error(pointer, *problem);
    out = std::move(read);
}

std::array<Vec2, 4> SpritePrimitive::RectangleCorners() const {
    const Vec2 half = size * 0.5f;
    // Offsets from the centre, so that rotation turns about it: size (2, 1) at 90 degrees takes
    // (-1, -0.5) to (0.5, -1).
    const Vec2 unrotated[] = {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
    std::array<Vec2, 4> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) corners[i] = centre + Rotated(unrotated[i], rotation);
    return corners;
}

void SpritePrimitive::Reflect(TypeBuilder<SpritePrimitive>& type) {
    type.Name("SpritePrimitive")
        .Field("shape", &SpritePrimitive::shape)
        .Field("color", &SpritePrimitive::color)
        .Field("centre", &SpritePrimitive::centre)
        .Field("radius", &SpritePrimitive::radius)
        .Field("thickness", &SpritePrimitive::thickness)
        .Field("size", &SpritePrimitive::size)
        .Field("rotation", &SpritePrimitive::rotation)
        .Field("points", &SpritePrimitive::points);
}

}  // namespace engine
