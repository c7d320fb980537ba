/*
 * Checks from the JSON content alone, without running an engine, that the texts of the shipped
 * cards fit the slots of the game scene. CardSlots takes the slots and their sizes from the scene;
 * CollectTexts then works out a box for each text of a card placed in a slot, and TextLayout
 * arranges the text in that box. Missing optional fields fall back to defaults, while a missing
 * required field or broken JSON throws and so fails the test.
 */
#include "engine/text/TextLayout.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace engine {
namespace {

using nlohmann::json;

const std::filesystem::path kContent = VELMORA_SHIPPED_CONTENT;

// A file that cannot be opened leaves nothing to parse, which makes parse throw, so a missing file
// fails the test instead of passing as empty content.
json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return json::parse(in);
}

// ListOf returns a reference, so the empty list it falls back to has to outlive the call.
const json kNone = json::array();

const json& ListOf(const json& object, const char* field) { return object.contains(field) ? object[field] : kNone; }

// The result points into the object passed in and is valid only as long as that object. Instances
// of templates keep their components as an object of overrides keyed by type, not as an array, and
// give null here.
const json* ComponentOf(const json& object, const std::string& type) {
    if (!object.contains("components") || !object["components"].is_array()) return nullptr;
    for (const json& component : object["components"])
        if (component.at("type") == type) return &component;
    return nullptr;
}

// A template's file, found by its name anywhere under templates/.
json TemplateNamed(const std::string& name) {
    // The first file whose name matches wins, and the order of the directory walk is unspecified,
    // so template names must be unique across the subfolders.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kContent / "templates"))
        if (entry.path().stem() == name) return ReadJson(entry.path());
    ADD_FAILURE() << "no template " << name;
    return json::object();
}

// An object's rect, for an instance of a template the template's with the instance's
// overrides of its fields.
json RectOf(const json& object) {
    if (!object.contains("instance")) {
        const json* rect = ComponentOf(object, "UiRect");
        return rect ? *rect : json::object();
    }
    // The template may itself be an instance of another, hence the recursion. The update replaces
    // whole fields: an instance that overrides only offsetMax keeps the template's anchors and
    // offsetMin.
    json rect = RectOf(TemplateNamed(object.at("instance")));
    if (object.contains("components") && object["components"].contains("UiRect"))
        rect.update(object["components"]["UiRect"]);
    return rect;
}

Vec2 VecOr(const json& component, const char* field, Vec2 fallback) {
    if (!component.contains(field)) return fallback;
    return {component[field][0].get<float>(), component[field][1].get<float>()};
}

struct Box {
    Vec2 min;
    Vec2 max;
};

// A rect inside its parent as the interface lays it out: anchors are fractions of
// the parent, offsets reference pixels.
Box ChildBox(const Box& parent, const json& rect) {
    // With a parent from x 100 to 300, an anchorMin x of 0.5 and an offsetMin x of -20 put the
    // left edge at 100 + 100 - 20 = 180. A rect without any fields covers its parent exactly.
    const Vec2 size = parent.max - parent.min;
    const Vec2 anchorMin = VecOr(rect, "anchorMin", {0, 0});
    const Vec2 anchorMax = VecOr(rect, "anchorMax", {1, 1});
    return {parent.min + Vec2{anchorMin.x * size.x, anchorMin.y * size.y} + VecOr(rect, "offsetMin", {0, 0}),
            parent.min + Vec2{anchorMax.x * size.x, anchorMax.y * size.y} + VecOr(rect, "offsetMax", {0, 0})};
}

struct Slot {
    std::string name;
    Vec2 size;
};

// Every slot a choice panel of the game scene puts a card in, with its size in
// reference pixels. The slots are anchored at a point, so their offsets are their size.
std::vector<Slot> CardSlots() {
    const json scene = ReadJson(kContent / "scenes/GameScene.json");
    std::vector<std::string> slotPaths;
    std::vector<Slot> slots;
    // The paths are gathered in a pass of their own, because a slot may come earlier in the scene
    // than the component that names it. The lambdas receive themselves as a parameter since a
    // lambda cannot call itself by name.
    const auto visit = [&](const auto& self, const json& object, const std::string& path) -> void {
        if (const json* selection = ComponentOf(object, "WorldModifierSelectionUI"))
            for (const json& root : selection->at("roots")) slotPaths.push_back(root.at("path"));
        for (const json& child : ListOf(object, "children"))
            self(self, child, path + "/" + child.at("name").get<std::string>());
    };
    const auto collect = [&](const auto& self, const json& object, const std::string& path) -> void {
        if (std::find(slotPaths.begin(), slotPaths.end(), path) != slotPaths.end()) {
            const json rect = RectOf(object);
            // With equal anchors the parent's size cancels out. An object that has no anchors
            // falls back to (0, 0) and (1, 1) and fails here, as its offsets would not be its
            // size.
            EXPECT_EQ(VecOr(rect, "anchorMin", {0, 0}), VecOr(rect, "anchorMax", {1, 1})) << path;
            slots.push_back({path, VecOr(rect, "offsetMax", {0, 0}) - VecOr(rect, "offsetMin", {0, 0})});
        }
        for (const json& child : ListOf(object, "children"))
            self(self, child, path + "/" + child.at("name").get<std::string>());
    };
    for (const json& root : scene.at("objects")) visit(visit, root, root.at("name").get<std::string>());
    for (const json& root : scene.at("objects")) collect(collect, root, root.at("name").get<std::string>());
    // Differs when a listed path matches no object in the scene, or is listed twice, so a slot
    // cannot drop out of the test unnoticed.
    EXPECT_EQ(slots.size(), slotPaths.size());
    return slots;
}

struct CardText {
    std::string where;
    std::string text;
    float fontSize;
    TextAlignment alignment;
    Box box;
};

TextAlignment AlignmentNamed(const std::string& name) {
    // The position in this list is cast to the enum, so the names must stay in the order of
    // TextAlignment's values.
    const std::vector<std::string> names{"UpperLeft",  "UpperCenter",  "UpperRight", "MiddleLeft", "MiddleCenter",
                                         "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};
    return static_cast<TextAlignment>(std::find(names.begin(), names.end(), name) - names.begin());
}

void CollectTexts(const json& object, const Box& parent, const std::string& where, std::vector<CardText>& out) {
    const json* rect = ComponentOf(object, "UiRect");
    // An object without a rect hands its parent's box on to its text and children.
    const Box box = rect ? ChildBox(parent, *rect) : parent;
    if (const json* text = ComponentOf(object, "Text"))
        out.push_back({where, text->at("text"), text->value("fontSize", 40.0f),
                       AlignmentNamed(text->value("alignment", "MiddleCenter")), box});
    for (const json& child : ListOf(object, "children"))
        CollectTexts(child, box, where + "/" + child.value("name", ""), out);
}

// Every card's title and description, in every slot it can be shown in, breaks
// into lines no wider than its rect, as many as its rect is tall, at the size the
// card asks for.
TEST(ShippedCardTextTest, EveryCardTextFitsItsRectInEverySlot) {
    const std::vector<Slot> slots = CardSlots();
    ASSERT_FALSE(slots.empty());
    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kContent / "templates/cards")) {
        const json card = ReadJson(entry.path());
        for (const Slot& slot : slots) {
            std::vector<CardText> texts;
            CollectTexts(card, {{0, 0}, slot.size}, entry.path().filename().string() + " in " + slot.name, texts);
            for (const CardText& text : texts) {
                const Vec2 size = text.box.max - text.box.min;
                TextLayout::Result laidOut;
                TextLayout().Arrange(text.text, text.fontSize, size, text.alignment, laidOut);
                // Arrange shrinks a text that does not fit, so an unchanged size is the sign that
                // it fitted as designed.
                EXPECT_FLOAT_EQ(laidOut.fontSize, text.fontSize) << text.where << ": '" << text.text << "' had to shrink";
                for (const TextLine& line : laidOut.lines) {
                    EXPECT_GE(line.origin.x, 0) << text.where;
                    EXPECT_LE(line.origin.x + line.width, size.x + 1e-3f) << text.where << ": '" << text.text << "'";
                }
                // Two lines at size 24, for example, need 2 * 1.1640625 * 24 = 55.875 reference
                // pixels.
                const float height = static_cast<float>(laidOut.lines.size()) * FontMetrics::Interface().LineHeight() *
                                     laidOut.fontSize;
                EXPECT_LE(height, size.y + 1e-3f) << text.where << ": '" << text.text << "' in "
                                                  << laidOut.lines.size() << " lines";
                ++checked;
            }
        }
    }
    // Keeps the loops from passing on nothing, for instance when no Text component is found in the
    // cards any more.
    EXPECT_GT(checked, 60);
}

}  // namespace
}  // namespace engine
