#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

#include <span>
#include <vector>

namespace desktop {

struct MeshVertex {
    engine::Vec2 position;
    engine::Color color;
};

// Filled shapes as coloured triangles in window pixels, for one draw call. Every
// outline gets a strip about a pixel wide that fades to transparent, so the edges
// are smooth and a bullet a few pixels across still reads as a round dot of its
// colour.
class ShapeMesh {
public:
    // Any simple polygon, in either winding.
    void AddPolygon(std::span<const engine::Vec2> points, engine::Color color);
    // The ellipse centre + cos(t) axisX + sin(t) axisY.
    void AddEllipse(engine::Vec2 centre, engine::Vec2 axisX, engine::Vec2 axisY, engine::Color color);
    // The same ellipse without a hole innerRatio times its size.
    void AddRing(engine::Vec2 centre, engine::Vec2 axisX, engine::Vec2 axisY, float innerRatio, engine::Color color);
    // Axis-aligned and without feathering, so that panels and bars meet without seams.
    void AddRect(engine::Vec2 min, engine::Vec2 max, engine::Color color);

    const std::vector<MeshVertex>& Vertices() const { return vertices_; }
    const std::vector<int>& Indices() const { return indices_; }
    bool Empty() const { return indices_.empty(); }
    void Clear();

private:
    int AddVertex(engine::Vec2 position, engine::Color color);
    void AddTriangle(int a, int b, int c);
    // Fans out a loop that winds with positive area, facing away from its inside.
    void AddFeather(std::span<const engine::Vec2> loop, engine::Color color);
    void AddConvexFill(std::span<const engine::Vec2> loop, engine::Color color);

    std::vector<MeshVertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace desktop
