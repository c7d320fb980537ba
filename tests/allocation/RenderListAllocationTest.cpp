/*
 * Counts the calls of the global operator new made while a render list is built for frames that
 * differ only in positions and label texts. One screen of 200 world sprites and 20 interface
 * elements is advanced and built again and again with the same builder and list. The first two
 * builds let their storage grow and are not counted. The four after them must add no allocation
 * and still yield as many entries as before.
 */
#include "bench/BulletSprite.h"
#include "engine/Engine.h"
#include "engine/camera/Camera.h"
#include "engine/frame/RenderListBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTypes.h"
#include "tests/allocation/AllocationCounter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

std::shared_ptr<Sprite> ShipSprite() {
    SpritePrimitive hull;
    hull.shape = SpriteShape::Rectangle;
    hull.size = {0.4f, 0.8f};
    hull.rotation = 10;
    SpritePrimitive nose;
    nose.shape = SpriteShape::Polygon;
    nose.points = {{-0.2f, 0.4f}, {0.2f, 0.4f}, {0.1f, 0.6f}, {0, 0.7f}, {-0.1f, 0.6f}};
    auto sprite = std::make_shared<Sprite>();
    sprite->SetPrimitives({hull, nose});
    return sprite;
}

// A screen in play: round and pointed sprites across sorting orders, some under
// a parent or mirrored, and a display of panels, pictures, buttons and labels on
// two canvases, the labels too long to sit inside a string object.
class BusyScreen {
public:
    BusyScreen() {
        RegisterUiTypes(engine.Types());
        camera = &engine.CreateObject("Camera").AddComponent<Camera>();
        GameObject& formation = engine.CreateObject("Formation");
        for (int i = 0; i < 200; ++i) {
            GameObject& object = engine.CreateObject("Bullet", i % 4 == 0 ? &formation.GetTransform() : nullptr);
            SpriteRenderer& renderer = object.AddComponent<SpriteRenderer>();
            // The divisors 2, 3 and 5 share no factor, so both sprites occur in each sorting order
            // from -1 to 1, mirrored and not. The parented objects, where i divides by 4, all
            // carry the bullet sprite.
            renderer.SetSprite(i % 2 == 0 ? bullet : ship);
            renderer.SetSortingOrder(i % 3 - 1);
            renderer.SetFlipX(i % 5 == 0);
            moving.push_back(&object.GetTransform());
        }
        AddDisplay("Hud", 0);
        AddDisplay("Panel", 1);
    }

    // What changes from one frame to the next without anything coming or going.
    void Advance(int frame) {
        for (Transform* transform : moving) transform->SetPosition({0.01f * static_cast<float>(frame), 0, 0});
        // Counting from 1000000 keeps the number at seven digits, so the label stays 24 characters
        // long from frame to frame.
        for (Text* label : labels) label->SetText("Score " + std::to_string(1000000 + frame) + " of 9999999");
    }

    Engine engine;
    Camera* camera = nullptr;
    std::shared_ptr<Sprite> bullet = BulletSprite();
    std::shared_ptr<Sprite> ship = ShipSprite();
    std::vector<Transform*> moving;
    std::vector<Text*> labels;

private:
    void AddDisplay(const char* name, int sortingOrder) {
        GameObject& canvas = engine.CreateObject(name);
        canvas.AddComponent<Canvas>().SetSortingOrder(sortingOrder);
        for (int i = 0; i < 10; ++i) {
            GameObject& element = engine.CreateObject("Element", &canvas.GetTransform());
            UiRect& rect = element.AddComponent<UiRect>();
            rect.SetAnchors({0, 0}, {0, 0});
            // Both anchors are the same point, so the offsets alone set the size: element 2 spans
            // 200 to 290, 90 wide with a gap of 10 before the next.
            rect.SetOffsets({100.0f * static_cast<float>(i), 0}, {100.0f * static_cast<float>(i) + 90, 90});
            Image& image = element.AddComponent<Image>();
            if (i % 3 != 0) image.SetSprite(i % 3 == 1 ? ship : bullet);
            if (i % 2 == 0) element.AddComponent<Button>();
            GameObject& label = engine.CreateObject("Label", &element.GetTransform());
            label.AddComponent<UiRect>();
            labels.push_back(&label.AddComponent<Text>());
        }
    }
};

TEST(RenderListAllocationTest, AWarmedUpBuilderAllocatesNothingForFramesLikeTheLast) {
    BusyScreen screen;
    RenderListBuilder builder;
    RenderList list;
    for (int frame = 0; frame < 2; ++frame) {
        screen.Advance(frame);
        builder.Build(screen.engine.GetScene(), *screen.camera, list);
    }
    const std::size_t primitives = list.world.size();
    const std::size_t items = list.interface.size();

    std::size_t allocations = 0;
    for (int frame = 2; frame < 6; ++frame) {
        screen.Advance(frame);
        // Read after Advance, which builds new label strings, so that only the builder's own
        // allocations are counted.
        const std::size_t before = test::AllocationsSoFar();
        builder.Build(screen.engine.GetScene(), *screen.camera, list);
        allocations += test::AllocationsSoFar() - before;
    }
    EXPECT_EQ(allocations, 0u);
    // The frames were drawn in full, not skipped.
    EXPECT_EQ(list.world.size(), primitives);
    EXPECT_EQ(list.interface.size(), items);
    // Equal sizes would also hold for two empty lists; the fixed number, an average of two entries
    // per sprite, rules that out.
    EXPECT_EQ(primitives, 400u);
}

}  // namespace
}  // namespace engine
