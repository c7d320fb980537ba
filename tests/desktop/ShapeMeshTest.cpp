/*
 * Builds small meshes with ShapeMesh and checks them by geometry rather than by exact vertices.
 * The area of the fully opaque triangles is compared with the area known for the shape, and
 * transparent vertices are examined apart as the outline's fade.
 */
#include "apps/desktop/ShapeMesh.h"

#include "engine/math/MathConstants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace desktop {
namespace {

using engine::Color;
using engine::Vec2;

constexpr Color kRed{1, 0, 0, 1};

// Half the cross product of two edges, so the sign carries the winding: swapping b and c negates
// it.
float TriangleArea(Vec2 a, Vec2 b, Vec2 c) { return engine::Cross(b - a, c - a) / 2; }

// The area the opaque triangles cover, counting a reversed triangle against it,
// so that overlapping or inside-out triangulations do not add up.
float OpaqueArea(const ShapeMesh& mesh) {
    float area = 0;
    const auto& vertices = mesh.Vertices();
    const auto& indices = mesh.Indices();
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const MeshVertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
        // One corner below full opacity marks a triangle of the fade, which is not part of the
        // solid area.
        if (a.color.a < 1 || b.color.a < 1 || c.color.a < 1) continue;
        area += std::abs(TriangleArea(a.position, b.position, c.position));
    }
    return area;
}

TEST(ShapeMeshTest, AConcavePolygonIsCoveredExactlyOnceInEitherWinding) {
    // An arrow head with a notch at its back, 40 wide and 40 tall.
    std::vector<Vec2> arrow{{0, 0}, {20, 10}, {40, 0}, {20, 40}};
    const float area = 600;  // the 40x40 triangle (800) less the notch (200)
    for (int winding = 0; winding < 2; ++winding) {
        ShapeMesh mesh;
        mesh.AddPolygon(arrow, kRed);
        EXPECT_NEAR(OpaqueArea(mesh), area, 1e-3f) << "winding " << winding;
        // Reversed after the check, so the second pass sees the same outline in the other winding.
        std::reverse(arrow.begin(), arrow.end());
    }
}

TEST(ShapeMeshTest, EveryOutlineFadesOutOverAboutOnePixelOutside) {
    ShapeMesh mesh;
    mesh.AddPolygon(std::vector<Vec2>{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, kRed);
    int faded = 0;
    for (const MeshVertex& vertex : mesh.Vertices()) {
        if (vertex.color.a > 0) continue;
        ++faded;
        const Vec2 p = vertex.position;
        // The largest distance beyond any of the four sides: (-1, -1) gives 1, and a point inside
        // gives a negative value.
        const float outside = std::max({-p.x, p.x - 10, -p.y, p.y - 10});
        EXPECT_GT(outside, 0.5f) << p;
        EXPECT_LE(std::max(std::abs(p.x - 5), std::abs(p.y - 5)), 5 + 1 + 1e-4f) << "a corner's miter reaches one pixel out";
    }
    EXPECT_EQ(faded, 4);
}

TEST(ShapeMeshTest, SmallEllipsesStayRoundAndRingsLeaveTheirHoleOpen) {
    ShapeMesh dot;
    dot.AddEllipse({50, 50}, {2, 0}, {0, 2}, kRed);
    EXPECT_GE(dot.Vertices().size(), 12u * 3) << "at least twelve sides, each with its fade";
    // A regular twelve-gon in this circle covers 3 * 2 * 2 = 12 against 12.57, well within the 15
    // percent.
    EXPECT_NEAR(OpaqueArea(dot), engine::kPi * 4, 0.15f * engine::kPi * 4);

    ShapeMesh ring;
    ring.AddRing({0, 0}, {100, 0}, {0, 50}, 0.5f, kRed);
    // A hole of half the size in both directions takes a quarter of the area.
    const float expected = engine::kPi * 100 * 50 * (1 - 0.25f);
    EXPECT_NEAR(OpaqueArea(ring), expected, 0.01f * expected);
    ShapeMesh skipped;
    skipped.AddPolygon(std::vector<Vec2>{{0, 0}, {5, 5}, {5, 5}}, kRed);
    EXPECT_TRUE(skipped.Empty()) << "two distinct points enclose nothing";
}

}  // namespace
}  // namespace desktop
