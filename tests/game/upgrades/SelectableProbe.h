#pragma once

#include "engine/core/Behaviour.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/core/IOptionalPrefab.h"

namespace game::test {

// A template part whose answer to the generator's question a test sets.
class SelectableProbe final : public engine::Behaviour, public IOptionalPrefab {
public:
    bool selectable = true;

    bool CanSelect() const override { return selectable; }

    static void Reflect(engine::TypeBuilder<SelectableProbe>& type) {
        type.Name("SelectableProbe").Base<engine::Behaviour>().Field("selectable", &SelectableProbe::selectable);
    }
};

}  // namespace game::test
