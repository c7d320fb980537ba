/*
 * Loads a project with a single asset that has a bounds field and checks what reaches the object:
 * a well-formed box is stored, while a malformed one gives one error and leaves the field as
 * constructed. Load writes the files and runs the loader, and Loaded then reads the asset back, so
 * a test calls them in that order.
 */
#include "engine/ContentLoader.h"
#include "engine/core/Asset.h"
#include "engine/reflect/TypeRegistry.h"
#include "tests/engine/content/ContentTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace engine::test {
namespace {

class Arena : public Asset {
public:
    // A value that none of the inputs contains, so an untouched field can be told from a written
    // one.
    Bounds area{{9, 9, 9}, {9, 9, 9}};

    static void Reflect(TypeBuilder<Arena>& type) {
        type.Name("Arena").Base<Asset>().Catalogue("Test/Arena").Field("area", &Arena::area);
    }
};

class BoundsFieldTest : public ContentTest {
public:
    BoundsFieldTest() { engine.Types().Register<Arena>(); }

    std::vector<ContentError> Load(const std::string& area) {
        return LoadContent(engine, WriteContent("bounds", {{"project.json", "{}"},
                                                           {"assets/A.json", R"({"kind": "Test/Arena", "area": )" +
                                                                                 area + "}"}}));
    }
    // Dereferences the lookup unchecked, so a Load that stored "A" must come first. The bad cases
    // rely on the asset being stored even when its field was rejected.
    const Arena& Loaded() { return *std::dynamic_pointer_cast<Arena>(engine.Resources().FindAsset("A")); }
};

TEST_F(BoundsFieldTest, ReadsCentreAndExtentsIn2DOr3D) {
    ASSERT_TRUE(Load(R"({"center": [0, 1.5], "extents": [3, 2, 1]})").empty());
    EXPECT_EQ(Loaded().area, (Bounds{{0, 1.5f, 0}, {3, 2, 1}}));
    // Extents are half sizes: y runs from 1.5 - 2 = -0.5 to 1.5 + 2 = 3.5. The two-number centre
    // got z = 0, so z runs from -1 to 1.
    EXPECT_EQ(Loaded().area.Min(), (Vec3{-3, -0.5f, -1}));
    EXPECT_EQ(Loaded().area.Max(), (Vec3{3, 3.5f, 1}));
}

struct BadBounds {
    const char* name;
    const char* area;
    const char* pointer;
    const char* message;
};

class BadBoundsTest : public BoundsFieldTest, public ::testing::WithParamInterface<BadBounds> {};

TEST_P(BadBoundsTest, NamesThePlaceAndLeavesTheDefault) {
    const auto errors = Load(GetParam().area);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].pointer, GetParam().pointer);
    EXPECT_NE(errors[0].message.find(GetParam().message), std::string::npos) << errors[0].message;
    // A half-read box must not show: MissingExtents and ShortVector both supply a valid centre of
    // zeros, yet the nines stay.
    EXPECT_EQ(Loaded().area, (Bounds{{9, 9, 9}, {9, 9, 9}}));
}

// A missing member is reported on the box itself, since it has no place of its own; an unknown or
// short member is reported at its own path.
INSTANTIATE_TEST_SUITE_P(
    Content, BadBoundsTest,
    ::testing::Values(BadBounds{"NotAnObject", "[0, 1]", "/area", R"(expected a box {"center")"},
                      BadBounds{"MissingExtents", R"({"center": [0, 0]})", "/area", R"(missing "extents")"},
                      BadBounds{"UnknownMember", R"({"center": [0, 0], "extents": [1, 1], "size": [2, 2]})",
                                "/area/size", "unknown member"},
                      BadBounds{"ShortVector", R"({"center": [0, 0], "extents": [1]})", "/area/extents",
                                "found an array of 1"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::test
