/*
 * Pins down how type names are spelled: the full form keeps the namespaces, while the simple form
 * drops only those in front of the outermost type and leaves template arguments qualified.
 */
#include "engine/reflect/TypeName.h"

#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(TypeNameTest, FullNamesKeepTheirNamespacesAndSimpleNamesDropThem) {
    EXPECT_EQ(FullTypeName<Vec2>(), "engine::Vec2");
    EXPECT_EQ(SimpleTypeName<Vec2>(), "Vec2");
    EXPECT_EQ(SimpleTypeName<int>(), "int");
}

TEST(TypeNameTest, TemplateArgumentsKeepTheirNamespacesInTheSimpleName) {
    EXPECT_EQ(FullTypeName<Ref<Vec2>>(), "engine::Ref<engine::Vec2>");
    EXPECT_EQ(SimpleTypeName<Ref<Vec2>>(), "Ref<engine::Vec2>");
}

}  // namespace
}  // namespace engine
