/*
 * Checks the flat form of a render list: one run of numbers that starts with the background colour
 * and goes on with one command per shape or text, and beside it the bytes of the texts. A command
 * is a kind number, four colour channels and then values that depend on the kind. World shapes are
 * converted to screen pixels through the camera view, while interface items are in pixels already.
 */
#include "engine/frame/FlatRenderList.h"

#include "engine/math/Quat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The cases name only the members they set and leave the rest at their defaults, which g++
// reports for designated initializers too.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace engine {
namespace {

using Numbers = std::vector<float>;

// Shows up in the expected rows as 1, 0, 0, 1 right after the kind number.
constexpr Color kRed{1, 0, 0, 1};

// 1000x2000 pixels showing 20 world units of height around (1, 2): 100 pixels a unit.
CameraView View() { return {.position = {1, 2, 0}, .orthographicSize = 10, .screenSize = {1000, 2000}}; }

// Copies the numbers out, since the encoder that holds them ends with this function.
Numbers Encoded(const RenderList& list) {
    FlatRenderList flat;
    flat.Encode(list);
    return {flat.Numbers().begin(), flat.Numbers().end()};
}

Numbers WithBackground(Numbers commands) {
    commands.insert(commands.begin(), {0, 0, 1, 1});
    return commands;
}

// The ratio is set for an ellipse as well, yet only a ring's row ends with it.
RenderPrimitive Circle(RenderShape shape, Vec2 centre, Vec2 axisX, Vec2 axisY) {
    return {.shape = shape, .color = kRed, .centre = centre, .axisX = axisX, .axisY = axisY, .innerRadiusRatio = 0.5f};
}

TEST(FlatRenderListTest, WorldShapesArriveInScreenPixels) {
    RenderList list{.view = View(), .background = {0, 0, 1, 1}};
    list.world.push_back({.color = kRed, .points = {{1, 2}, {2, 2}, {1, 3}}});
    list.world.push_back(Circle(RenderShape::Ellipse, {2, 2}, {0.5f, 0}, {0, 0.25f}));
    list.world.push_back(Circle(RenderShape::Ring, {1, 1}, {1, 0}, {0, 1}));
    // The camera's centre (1, 2) lands on (500, 1000), so world (2, 2) becomes (600, 1000) and (1,
    // 3) becomes (500, 1100), with y still pointing up. A polygon gives its point count before its
    // points; axes are only scaled, 0.5 units to 50 pixels.
    EXPECT_EQ(Encoded(list), WithBackground({
                                 2, 1, 0, 0, 1, 3,   500,  1000, 600, 1000, 500, 1100,  //
                                 0, 1, 0, 0, 1, 600, 1000, 50,   0,   0,    25,         //
                                 1, 1, 0, 0, 1, 500, 900,  100,  0,   0,    100, 0.5f,
                             }));
}

TEST(FlatRenderListTest, ATurnedCameraTurnsTheAxesTheOtherWay) {
    CameraView view = View();
    view.rotation = AngleAxis(90, {0, 0, 1});
    RenderList list{.view = view, .background = {0, 0, 1, 1}};
    list.world.push_back(Circle(RenderShape::Ellipse, {1, 2}, {1, 0}, {0, 1}));
    const Numbers numbers = Encoded(list);
    ASSERT_EQ(numbers.size(), 15u);
    const Numbers expected{500, 1000, 0, -100, 100, 0};
    // Skips four background numbers, the kind and four colour channels. The shape sits at the
    // camera's centre, and its x axis, seen by a camera turned 90 degrees, points down the screen.
    // The tolerance allows for rounding in the rotation.
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(numbers[9 + i], expected[i], 1e-3) << i;
}

TEST(FlatRenderListTest, InterfaceItemsKeepTheirPixelsAndTextLinesPointIntoTheBytes) {
    RenderList list{.view = View(), .background = {0, 0, 1, 1}};
    list.interface.push_back({.kind = UiDrawKind::Rect, .rect = {{10, 20}, {30, 40}}, .color = kRed});
    list.interface.push_back(
        {.kind = UiDrawKind::Image, .shapes = {Circle(RenderShape::Ellipse, {5, 6}, {1, 0}, {0, 2})}});
    list.interface.push_back({.kind = UiDrawKind::Text,
                              .rect = {{0, 0}, {100, 50}},
                              .color = kRed,
                              .text = "Go",
                              .fontSize = 24,
                              .alignment = TextAlignment::UpperRight,
                              .lines = {{.start = 0, .length = 2, .origin = {60, 30}, .width = 28}}});
    // Ü and ü take two bytes each in UTF-8, so the text has 6 bytes and its lines start at bytes 0
    // and 3 of it.
    list.interface.push_back({.kind = UiDrawKind::Text,
                              .color = kRed,
                              .text = "Ürün",
                              .lines = {{.start = 0, .length = 3, .origin = {0, 0}, .width = 5},
                                        {.start = 3, .length = 3, .origin = {0, -9}, .width = 4}}});
    FlatRenderList flat;
    flat.Encode(list);
    // The rectangle becomes a polygon of four corners. A text gives its rectangle, font size,
    // first byte and byte count, then the number of lines, each with origin, width, first byte and
    // byte count. Starts count from the beginning of the shared bytes: after "Go" the second text
    // begins at 2 and its second line at 2 + 3 = 5.
    EXPECT_EQ(Numbers(flat.Numbers().begin(), flat.Numbers().end()),
              WithBackground({
                  2, 1, 0, 0, 1, 4, 10, 20,  30, 20, 30, 40, 10, 40,  //
                  0, 1, 0, 0, 1, 5, 6,  1,   0,  0,  2,               //
                  3, 1, 0, 0, 1, 0, 0,  100, 50, 24, 0, 2, 1,  60, 30, 28, 0, 2,  //
                  3, 1, 0, 0, 1, 0, 0,  0,   0,  0,  2, 6, 2,  0,  0,  5,  2, 3,  0, -9, 4, 5, 3,
              }));
    EXPECT_EQ(std::string(flat.TextBytes().begin(), flat.TextBytes().end()), "GoÜrün");
}

TEST(FlatRenderListTest, EncodingAgainStartsAfresh) {
    RenderList list{.view = View(), .background = {0, 0, 1, 1}};
    list.interface.push_back({.kind = UiDrawKind::Text, .text = "Score"});
    FlatRenderList flat;
    flat.Encode(list);
    flat.Encode(list);
    // Appending to the first result would give 10 bytes. The numbers are the background's 4 and
    // the 13 of a text without lines.
    EXPECT_EQ(flat.TextBytes().size(), 5u);
    EXPECT_EQ(flat.Numbers().size(), 4u + 13u);
}

}  // namespace
}  // namespace engine
