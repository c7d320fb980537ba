/*
 * Builds triangles for shapes with soft edges: a polygon, ellipse or ring becomes a solid fill
 * plus a thin rim that fades to nothing. Outlines are first cleaned into a loop of positive area,
 * because the ear test and the outward normals rely on that winding. All shapes append to the same
 * vertices and indices, so each offsets its indices by the vertices already there, and later
 * shapes draw over earlier ones.
 */
#include "apps/desktop/ShapeMesh.h"

#include "engine/math/MathConstants.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace desktop {

using engine::Color;
using engine::Vec2;

namespace {

constexpr float kFeatherWidth = 1;  // window pixels
constexpr float kLongestMiter = 2;  // times the feather width, so sharp tips do not spike
constexpr float kSegmentLength = 3;  // window pixels of outline per ellipse segment
constexpr int kFewestSegments = 12;
constexpr int kMostSegments = 160;

// The shoelace sum: the square (0,0), (1,0), (1,1), (0,1) gives 1, and -1 when listed backwards.
// The modulo closes the loop.
float SignedArea(std::span<const Vec2> loop) {
    float twiceArea = 0;
    for (std::size_t i = 0; i < loop.size(); ++i) twiceArea += engine::Cross(loop[i], loop[(i + 1) % loop.size()]);
    return twiceArea / 2;
}

// The points without repeats (consecutive or closing), wound with positive area.
std::vector<Vec2> CleanLoop(std::span<const Vec2> points) {
    std::vector<Vec2> loop;
    for (const Vec2 point : points) {
        // A repeated point would make an edge without a direction. The limit is a squared length,
        // so points within 0.0001 merge.
        if (loop.empty() || engine::LengthSquared(point - loop.back()) > 1e-8f) loop.push_back(point);
    }
    while (loop.size() > 1 && engine::LengthSquared(loop.front() - loop.back()) <= 1e-8f) loop.pop_back();
    if (SignedArea(loop) < 0) std::reverse(loop.begin(), loop.end());
    return loop;
}

// The edge turned by a quarter: (0,0) to (1,0) gives (0,-1), away from the inside of a positively
// wound loop.
Vec2 OutwardNormal(Vec2 from, Vec2 to) { return engine::Normalized(Vec2{to.y - from.y, from.x - to.x}); }

// Needs a, b, c in positive order, which IsEar checks first. Points on an edge count as inside.
bool InsideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return engine::Cross(b - a, p - a) >= 0 && engine::Cross(c - b, p - b) >= 0 && engine::Cross(a - c, p - c) >= 0;
}

// `at` is a place in `remaining`, whose entries index `loop`. The corner must bulge outwards, and
// no other remaining point may lie in its triangle, or cutting it would cover area outside the
// polygon.
bool IsEar(std::span<const Vec2> loop, const std::vector<int>& remaining, std::size_t at) {
    const std::size_t count = remaining.size();
    const Vec2 a = loop[remaining[(at + count - 1) % count]];
    const Vec2 b = loop[remaining[at]];
    const Vec2 c = loop[remaining[(at + 1) % count]];
    if (engine::Cross(b - a, c - b) <= 0) return false;
    for (std::size_t other = 0; other < count; ++other) {
        if (other == at || other == (at + 1) % count || other == (at + count - 1) % count) continue;
        if (InsideTriangle(loop[remaining[other]], a, b, c)) return false;
    }
    return true;
}

// Ear clipping over a positive loop; indices into it, three per triangle. A loop
// that crosses itself has no ear at some point: the rest is fanned.
std::vector<int> Triangulate(std::span<const Vec2> loop) {
    std::vector<int> remaining(loop.size());
    std::iota(remaining.begin(), remaining.end(), 0);
    std::vector<int> triangles;
    while (remaining.size() > 3) {
        std::size_t ear = 0;
        while (ear < remaining.size() && !IsEar(loop, remaining, ear)) ++ear;
        // Nothing was cut, so without leaving here the loop would never end.
        if (ear == remaining.size()) break;
        const std::size_t count = remaining.size();
        triangles.insert(triangles.end(),
                         {remaining[(ear + count - 1) % count], remaining[ear], remaining[(ear + 1) % count]});
        remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    // Normally adds the last triangle: a square yields one ear and this one, six indices. Fewer
    // than three points add nothing.
    for (std::size_t i = 1; i + 1 < remaining.size(); ++i)
        triangles.insert(triangles.end(), {remaining[0], remaining[i], remaining[i + 1]});
    return triangles;
}

std::vector<Vec2> EllipseLoop(Vec2 centre, Vec2 axisX, Vec2 axisY) {
    const float radius = std::max(engine::Length(axisX), engine::Length(axisY));
    // Works from a circle on the longer axis: radius 30 has an outline of about 188.5, giving 63
    // segments. The lower limit holds up to a radius of about 5.7, the upper from about 76.
    const int segments =
        std::clamp(static_cast<int>(std::ceil(2 * engine::kPi * radius / kSegmentLength)), kFewestSegments, kMostSegments);
    std::vector<Vec2> loop;
    loop.reserve(static_cast<std::size_t>(segments));
    for (int i = 0; i < segments; ++i) {
        const float angle = 2 * engine::kPi * static_cast<float>(i) / static_cast<float>(segments);
        loop.push_back(centre + axisX * std::cos(angle) + axisY * std::sin(angle));
    }
    return loop;
}

}  // namespace

void ShapeMesh::AddPolygon(std::span<const Vec2> points, Color color) {
    const std::vector<Vec2> loop = CleanLoop(points);
    if (loop.size() < 3) return;
    // Taken before the points are added, since Triangulate counts from the loop's own start.
    const int first = static_cast<int>(vertices_.size());
    for (const Vec2 point : loop) AddVertex(point, color);
    for (const int index : Triangulate(loop)) indices_.push_back(first + index);
    AddFeather(loop, color);
}

void ShapeMesh::AddEllipse(Vec2 centre, Vec2 axisX, Vec2 axisY, Color color) {
    // Mapping to the window flips y and can reverse the winding, which the cleaning restores. An
    // ellipse with no size shrinks to one point and is dropped below.
    const std::vector<Vec2> loop = CleanLoop(EllipseLoop(centre, axisX, axisY));
    if (loop.size() < 3) return;
    AddConvexFill(loop, color);
    AddFeather(loop, color);
}

void ShapeMesh::AddRing(Vec2 centre, Vec2 axisX, Vec2 axisY, float innerRatio, Color color) {
    std::vector<Vec2> outer = CleanLoop(EllipseLoop(centre, axisX, axisY));
    if (outer.size() < 3) return;
    std::vector<Vec2> inner;
    // Made from the cleaned outline, so that inner and outer points pair up one to one.
    for (const Vec2 point : outer) inner.push_back(centre + (point - centre) * innerRatio);
    const int count = static_cast<int>(outer.size());
    const int first = static_cast<int>(vertices_.size());
    // Outer point i lands at first + 2i and its inner partner right after it; each pair and the
    // next form a quad of two triangles.
    for (int i = 0; i < count; ++i) {
        AddVertex(outer[static_cast<std::size_t>(i)], color);
        AddVertex(inner[static_cast<std::size_t>(i)], color);
    }
    for (int i = 0; i < count; ++i) {
        const int next = (i + 1) % count;
        AddTriangle(first + 2 * i, first + 2 * next, first + 2 * i + 1);
        AddTriangle(first + 2 * i + 1, first + 2 * next, first + 2 * next + 1);
    }
    AddFeather(outer, color);
    // The hole's edge faces inwards: wound the other way, its outside is the hole.
    std::reverse(inner.begin(), inner.end());
    // At a ratio of 0 the inner points all fall on the centre, leaving no hole and no edges to
    // take normals from.
    if (innerRatio > 0) AddFeather(inner, color);
}

// Has no feather, so its edges stay hard and it lies exactly within the two corners.
void ShapeMesh::AddRect(Vec2 min, Vec2 max, Color color) {
    const int a = AddVertex(min, color);
    const int b = AddVertex({max.x, min.y}, color);
    const int c = AddVertex(max, color);
    const int d = AddVertex({min.x, max.y}, color);
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

// Both go together, as the indices are meaningless without their vertices.
void ShapeMesh::Clear() {
    vertices_.clear();
    indices_.clear();
}

int ShapeMesh::AddVertex(Vec2 position, Color color) {
    vertices_.push_back({position, color});
    return static_cast<int>(vertices_.size()) - 1;
}

void ShapeMesh::AddTriangle(int a, int b, int c) { indices_.insert(indices_.end(), {a, b, c}); }

// A fan from the first point, n - 2 triangles for n points; it would spill outside a loop that is
// not convex.
void ShapeMesh::AddConvexFill(std::span<const Vec2> loop, Color color) {
    const int first = static_cast<int>(vertices_.size());
    for (const Vec2 point : loop) AddVertex(point, color);
    for (int i = 1; i + 1 < static_cast<int>(loop.size()); ++i) AddTriangle(first, first + i, first + i + 1);
}

// The rim lies outside the loop and has its own copies of the outline's points, each paired with a
// transparent one further out. A loop wound the wrong way would fade inwards.
void ShapeMesh::AddFeather(std::span<const Vec2> loop, Color color) {
    const Color faded = engine::WithAlpha(color, 0);
    const std::size_t count = loop.size();
    const int first = static_cast<int>(vertices_.size());
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 previous = loop[(i + count - 1) % count], point = loop[i], next = loop[(i + 1) % count];
        const Vec2 before = OutwardNormal(previous, point), after = OutwardNormal(point, next);
        const Vec2 sum = before + after;
        // Where the outline folds straight back, the two normals cancel and one of them is used
        // instead.
        Vec2 miter = engine::LengthSquared(sum) > 1e-8f ? engine::Normalized(sum) : before;
        // Lengthens the miter so that the rim stays one pixel wide across the edges: at a right
        // angle `along` is about 0.71 and the miter 1.41 long. The floor of 0.5 holds it to 2 at
        // sharp tips.
        const float along = std::max(engine::Dot(miter, before), 1 / kLongestMiter);
        miter = miter * (kFeatherWidth / along);
        AddVertex(point, color);
        AddVertex(point + miter, faded);
    }
    for (int i = 0; i < static_cast<int>(count); ++i) {
        const int next = (i + 1) % static_cast<int>(count);
        AddTriangle(first + 2 * i, first + 2 * i + 1, first + 2 * next);
        AddTriangle(first + 2 * next, first + 2 * i + 1, first + 2 * next + 1);
    }
}

}  // namespace desktop
