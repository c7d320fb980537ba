#pragma once

#include "engine/core/Asset.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine::test {

// A test-only asset kind, named in content by its catalogue path.
class Tuning : public Asset {
public:
    float speed = 1;
    Vec2Int countRange;

    static void Reflect(TypeBuilder<Tuning>& type) {
        type.Name("Tuning").Base<Asset>().Catalogue("Test/Tuning").Field("speed", &Tuning::speed).Field("countRange", &Tuning::countRange);
    }
};

}  // namespace engine::test
