/*
 * Tests how a scene and a camera become a render list, and how sprites get into the engine from
 * content. The fixture gives each renderer a red value that serves as its mark, so a test can read
 * the drawing order back from the colours in the list. Some tests build a new list for each look;
 * others pass the same builder and list twice, to show that a reused list equals a new one. The
 * last test needs no fixture, as it loads its sprites from JSON files in a temporary directory.
 */
#include "engine/frame/BuildRenderList.h"
#include "engine/frame/RenderListBuilder.h"

#include "engine/ContentLoader.h"
#include "engine/Engine.h"
#include "engine/camera/Camera.h"
#include "engine/content/ResourceStore.h"
#include "engine/math/MathUtil.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTypes.h"
#include "tests/engine/math/MathTestUtil.h"
#include "tests/engine/script/TempContent.h"

#include <gtest/gtest.h>

#include <memory>

namespace engine {
namespace {

using test::Near;

// A shared pointer, because a renderer and the resource store can hold the same sprite.
std::shared_ptr<Sprite> SpriteOf(std::vector<SpritePrimitive> primitives) {
    auto sprite = std::make_shared<Sprite>();
    sprite->SetPrimitives(std::move(primitives));
    return sprite;
}

SpritePrimitive Square(Color color) {
    SpritePrimitive square;
    square.shape = SpriteShape::Rectangle;
    square.color = color;
    return square;
}

// The red channel tells the renderers apart.
Color Marked(int mark) { return {mark / 10.0f, 0, 0, 1}; }

class RenderListTest : public ::testing::Test {
protected:
    RenderListTest() {
        // Registered before any test creates canvases, images or texts.
        RegisterUiTypes(engine.Types());
        camera = &engine.CreateObject("Camera").AddComponent<Camera>();
    }

    // Objects are created in the order of the calls, and a null parent makes a root, so a test's
    // calls also set the hierarchy order that decides ties.
    SpriteRenderer& NewRenderer(const char* name, int mark, int sortingOrder, GameObject* parent = nullptr) {
        GameObject& object = engine.CreateObject(name, parent ? &parent->GetTransform() : nullptr);
        SpriteRenderer& renderer = object.AddComponent<SpriteRenderer>();
        renderer.SetSprite(SpriteOf({Square(Marked(mark))}));
        renderer.SetSortingOrder(sortingOrder);
        return renderer;
    }

    // Gives one mark per primitive, in drawing order. Rounding is needed because tenths such as
    // 0.3 have no exact float value.
    std::vector<int> MarksDrawn() {
        std::vector<int> marks;
        for (const RenderPrimitive& primitive : BuildRenderList(engine.GetScene(), *camera).world)
            marks.push_back(RoundToInt(primitive.color.r * 10));
        return marks;
    }

    Engine engine;
    Camera* camera = nullptr;
};

TEST_F(RenderListTest, RenderersDrawBySortingOrderAndTiesKeepHierarchyOrder) {
    NewRenderer("A", 1, 2);
    SpriteRenderer& parent = NewRenderer("B", 2, 0);
    NewRenderer("B/child", 3, 2, &parent.GetGameObject());
    NewRenderer("C", 4, -1);
    NewRenderer("D", 5, 0);
    // Order -1 comes first with C, then 0 with B and D, then 2 with A and B's child. The child is
    // sorted by its own order, apart from its parent.
    EXPECT_EQ(MarksDrawn(), (std::vector<int>{4, 2, 5, 1, 3}));
}

TEST_F(RenderListTest, OnlyEnabledRenderersWithASpriteOnActiveObjectsDraw) {
    NewRenderer("Drawn", 1, 0);
    NewRenderer("Disabled", 2, 0).SetEnabled(false);
    NewRenderer("Inactive", 3, 0).GetGameObject().SetActive(false);
    SpriteRenderer& parent = NewRenderer("InactiveParent", 4, 0);
    // This object is itself active; it is left out because its parent is switched off afterwards.
    NewRenderer("UnderInactive", 5, 0, &parent.GetGameObject());
    parent.GetGameObject().SetActive(false);
    // Without a sprite there is nothing to place, so the renderer adds no primitive at all.
    NewRenderer("NoSprite", 6, 0).SetSprite(nullptr);
    EXPECT_EQ(MarksDrawn(), (std::vector<int>{1}));
}

TEST_F(RenderListTest, ShapesArePlacedThroughTheTransformAndTinted) {
    SpritePrimitive circle;
    circle.shape = SpriteShape::Circle;
    circle.centre = {1, 0};
    circle.radius = 0.5f;
    circle.color = {1, 0.5f, 1, 1};
    SpritePrimitive ring = circle;
    ring.shape = SpriteShape::Ring;
    ring.thickness = 0.125f;
    SpritePrimitive triangle;
    triangle.shape = SpriteShape::Polygon;
    triangle.points = {{0, 0}, {1, 0}, {0, 1}};
    SpritePrimitive bar = Square(Color::White());
    bar.size = {2, 1};

    GameObject& object = engine.CreateObject("Shape");
    object.GetTransform().SetPosition({10, 20, 0});
    object.GetTransform().SetRotation(RotationZ(90));
    object.GetTransform().SetLocalScale({2, 1, 1});
    SpriteRenderer& renderer = object.AddComponent<SpriteRenderer>();
    renderer.SetSprite(SpriteOf({circle, ring, triangle, bar}));
    renderer.SetColor({0.5f, 1, 1, 0.5f});

    const auto world = BuildRenderList(engine.GetScene(), *camera).world;
    ASSERT_EQ(world.size(), 4u);
    // Scaled by 2 along local x, then turned a quarter: local x points up the world.
    EXPECT_EQ(world[0].shape, RenderShape::Ellipse);
    // The centre (1, 0) is scaled to (2, 0), turned to (0, 2) and moved to (10, 22). The axes are
    // the radius 0.5 along x and y put through the same scale and turn, without the move.
    EXPECT_TRUE(Near(world[0].centre, {10, 22}));
    EXPECT_TRUE(Near(world[0].axisX, {0, 1}));
    EXPECT_TRUE(Near(world[0].axisY, {-0.5f, 0}));
    // The tint multiplies channel by channel, alpha included: (1, 0.5, 1, 1) times (0.5, 1, 1,
    // 0.5).
    EXPECT_EQ(world[0].color, (Color{0.5f, 0.5f, 1, 0.5f}));
    EXPECT_EQ(world[1].shape, RenderShape::Ring);
    // The thickness is taken inwards from the radius: (0.5 - 0.125) / 0.5 = 0.75.
    EXPECT_FLOAT_EQ(world[1].innerRadiusRatio, 0.75f);
    EXPECT_EQ(world[2].shape, RenderShape::Polygon);
    ASSERT_EQ(world[2].points.size(), 3u);
    EXPECT_TRUE(Near(world[2].points[1], {10, 22}));
    // Local (0, 1) is untouched by the scale along x and turns to (-1, 0), hence (9, 20).
    EXPECT_TRUE(Near(world[2].points[2], {9, 20}));
    ASSERT_EQ(world[3].points.size(), 4u);
    // A rectangle arrives as a polygon of four corners. The first, (-1, -0.5), is scaled to (-2,
    // -0.5) and turned to (0.5, -2), hence (10.5, 18); the third is the opposite corner.
    EXPECT_TRUE(Near(world[3].points[0], {10.5f, 18}));
    EXPECT_TRUE(Near(world[3].points[2], {9.5f, 22}));
}

TEST_F(RenderListTest, FlippingMirrorsTheSpriteAboutItsOrigin) {
    SpritePrimitive dot;
    dot.centre = {1, 2};
    SpriteRenderer& renderer = NewRenderer("Flipped", 1, 0);
    renderer.SetSprite(SpriteOf({dot}));
    renderer.GetTransform().SetPosition({5, 5, 0});
    // Builds a new list at each call, so it sees the latest flips, and returns the centre by value
    // because that list is gone afterwards.
    const auto centre = [&] { return BuildRenderList(engine.GetScene(), *camera).world.at(0).centre; };
    renderer.SetFlipX(true);
    // The flip acts on the sprite's local shape before the move: (1, 2) becomes (-1, 2), and
    // adding (5, 5) gives (4, 7). Flipping y as well gives (-1, -2), so (4, 3).
    EXPECT_TRUE(Near(centre(), {4, 7}));
    renderer.SetFlipY(true);
    EXPECT_TRUE(Near(centre(), {4, 3}));
}

TEST_F(RenderListTest, TheInterfaceFollowsTheWorldInCanvasOrder) {
    // Its order of 100 is above that of each canvas, yet it stays in the world part: the two kinds
    // of order are not compared.
    NewRenderer("World", 1, 100);
    const auto newCanvas = [&](const char* name, int sortingOrder, int mark) {
        GameObject& object = engine.CreateObject(name);
        object.AddComponent<Canvas>().SetSortingOrder(sortingOrder);
        GameObject& panel = engine.CreateObject("Panel", &object.GetTransform());
        panel.AddComponent<UiRect>();
        panel.AddComponent<Image>().SetColor(Marked(mark));
        return &panel;
    };
    newCanvas("Top", 1, 3);
    newCanvas("Bottom", 0, 2);
    newCanvas("Also top", 1, 4);
    camera->SetBackgroundColor({0, 0, 1, 1});

    const RenderList list = BuildRenderList(engine.GetScene(), *camera);
    ASSERT_EQ(list.world.size(), 1u);
    std::vector<int> marks;
    for (const UiDrawItem& item : list.interface) marks.push_back(RoundToInt(item.color.r * 10));
    // The canvas of order 0 comes first although it was made second; the two of order 1 keep the
    // order in which they were made.
    EXPECT_EQ(marks, (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(list.background, (Color{0, 0, 1, 1}));
    EXPECT_EQ(list.view.screenSize, camera->ScreenSize());
}

// A kept list is rebuilt from nothing each frame: nothing of the last frame stays.
TEST_F(RenderListTest, AKeptListHoldsOnlyTheCurrentFrame) {
    NewRenderer("A", 1, 1);
    SpriteRenderer& later = NewRenderer("B", 2, 0);
    RenderListBuilder builder;
    RenderList list;
    // This first frame leaves two primitives in the list, B before A, for the next build to
    // replace.
    builder.Build(engine.GetScene(), *camera, list);
    ASSERT_EQ(list.world.size(), 2u);
    later.SetEnabled(false);
    NewRenderer("C", 3, 2);
    builder.Build(engine.GetScene(), *camera, list);
    std::vector<int> marks;
    for (const RenderPrimitive& primitive : list.world) marks.push_back(RoundToInt(primitive.color.r * 10));
    EXPECT_EQ(marks, (std::vector<int>{1, 3}));
    // The reused list has to match one built from nothing for the same scene.
    EXPECT_EQ(marks, MarksDrawn());
}

// Interface items are handed on from frame to frame; none keeps the text, the
// shapes or the font size of the item it was.
TEST_F(RenderListTest, AKeptInterfaceHoldsOnlyTheCurrentFrame) {
    GameObject& canvas = engine.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    // Returns a reference so that components are added to the engine's object itself.
    const auto newElement = [&]() -> GameObject& {
        GameObject& element = engine.CreateObject("Element", &canvas.GetTransform());
        element.AddComponent<UiRect>();
        return element;
    };
    Image& picture = newElement().AddComponent<Image>();
    picture.SetSprite(SpriteOf({Square(Marked(1))}));
    Text& label = newElement().AddComponent<Text>();
    // The long text gives the item a string with storage of its own, which must not show through
    // once the item becomes an image.
    label.SetText("A label too long for the string's own buffer");
    RenderListBuilder builder;
    RenderList list;
    builder.Build(engine.GetScene(), *camera, list);
    ASSERT_EQ(list.interface.size(), 2u);

    // The image stays enabled but has no sprite, so the first item turns from an image with a
    // shape into a plain rectangle.
    picture.SetSprite(nullptr);
    label.SetEnabled(false);
    // With the label disabled, this new image takes the second place, where the text was in the
    // frame before.
    newElement().AddComponent<Image>().SetSprite(SpriteOf({Square(Marked(2)), Square(Marked(3))}));
    builder.Build(engine.GetScene(), *camera, list);
    ASSERT_EQ(list.interface.size(), 2u);
    const UiDrawItem& plain = list.interface[0];
    EXPECT_EQ(plain.kind, UiDrawKind::Rect);
    EXPECT_TRUE(plain.shapes.empty());
    const UiDrawItem& image = list.interface[1];
    EXPECT_EQ(image.kind, UiDrawKind::Image);
    // Text and font size have to be back at their defaults, as an image sets neither.
    EXPECT_EQ(image.text, "");
    EXPECT_EQ(image.fontSize, 0);
    ASSERT_EQ(image.shapes.size(), 2u);
    EXPECT_EQ(RoundToInt(image.shapes[0].color.r * 10), 2);
    EXPECT_EQ(image.shapes[1].points.size(), 4u);
}

TEST(SpriteContentTest, SpritesLoadFromContentAndUndrawableShapesAreReported) {
    Engine engine;
    RegisterUiTypes(engine.Types());
    testing::TempContent content;
    content.Write("assets/Ship.json", R"({"kind": "Sprite", "primitives": [
        {"shape": "Polygon", "color": [0, 1, 0], "points": [[0, 1], [-1, -1], [1, -1]]},
        {"shape": "Ring", "radius": 1, "thickness": 0.2}]})");
    // Each primitive is wrong in another way: a polygon of two points, a ring thicker than its
    // radius and an unknown shape name. The kind is accepted with or without its group in front.
    content.Write("assets/Broken.json", R"({"kind": "Render/Sprite", "primitives": [
        {"shape": "Polygon", "points": [[0, 0], [1, 1]]},
        {"shape": "Ring", "radius": 1, "thickness": 2},
        {"shape": "Star"}]})");
    content.Write("templates/Ship.json",
                  R"({"components": [{"type": "SpriteRenderer", "sprite": "Ship", "sortingOrder": 3}]})");

    const auto errors = LoadContent(engine, content.Directory());
    // All three faults come back from one load, in the order of the primitives, so one bad shape
    // does not hide the next.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0].file, "assets/Broken.json");
    EXPECT_EQ(errors[0].pointer, "/primitives/0");
    EXPECT_EQ(errors[0].message, "expected a polygon of at least 3 points");
    EXPECT_EQ(errors[1].pointer, "/primitives/1");
    EXPECT_EQ(errors[1].message, "expected a ring thickness above 0 and at most its radius");
    // For an unknown name the pointer goes down to the shape member itself; for bad measures it
    // stops at the primitive.
    EXPECT_EQ(errors[2].pointer, "/primitives/2/shape");

    // The asset is found by its file name without folder or extension, and the errors in the other
    // file do not keep it from loading.
    const auto ship = engine.Resources().FindAsset<Sprite>("Ship");
    ASSERT_TRUE(ship);
    ASSERT_EQ(ship->Primitives().size(), 2u);
    // The file gives three channels; alpha is filled in as 1.
    EXPECT_EQ(ship->Primitives()[0].color, (Color{0, 1, 0, 1}));
    const SpriteRenderer* renderer = engine.Resources().FindTemplate<SpriteRenderer>("Ship");
    ASSERT_NE(renderer, nullptr);
    // Pointer equality: the template refers to the very sprite in the store, not to a copy of it.
    EXPECT_EQ(renderer->GetSprite(), ship);
    EXPECT_EQ(renderer->SortingOrder(), 3);
}

}  // namespace
}  // namespace engine
