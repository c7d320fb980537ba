#pragma once

#include "engine/frame/RenderList.h"

#include <functional>
#include <span>
#include <vector>

namespace engine {

// A frame's render list as two flat arrays, for front ends that cannot read C++
// structures (a browser script reads them through typed-array views). Every
// position is already in screen pixels (origin bottom-left, y up), so the reader
// needs no camera. The arrays are reused from frame to frame.
//
// Numbers: the background colour (r, g, b, a), then one command after another,
// each an opcode followed by its colour (r, g, b, a) and then:
//   Ellipse  centre x, y, x axis x, y, y axis x, y (the unit circle maps through
//            centre + x * axisX + y * axisY)
//   Ring     as Ellipse, then the hole's radius over the outer radius
//   Polygon  the point count n, then n points (x, y)
//   Text     rect min x, y, max x, y, font size in pixels, alignment (the
//            TextAlignment as a number), offset and length of its UTF-8 bytes
// World primitives come first in drawing order, then the interface on top.
class FlatRenderList {
public:
    enum class Opcode { Ellipse = 0, Ring = 1, Polygon = 2, Text = 3 };

    void Encode(const RenderList& list);

    std::span<const float> Numbers() const { return numbers_; }
    std::span<const char> TextBytes() const { return textBytes_; }

private:
    using PointMapping = std::function<Vec2(Vec2)>;

    void AppendPrimitive(const RenderPrimitive& primitive, const PointMapping& toScreen);
    void AppendInterfaceItem(const UiDrawItem& item);
    void AppendHeader(Opcode opcode, Color color);
    void AppendPoint(Vec2 point);

    std::vector<float> numbers_;
    std::vector<char> textBytes_;
};

}  // namespace engine
