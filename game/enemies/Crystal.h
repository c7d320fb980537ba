#pragma once

#include "game/enemies/SimpleEnemy.h"

namespace game {

// An enemy that also pays anti-matter when it is destroyed.
class Crystal final : public SimpleEnemy {
public:
    int antiMatterToAdd = 1;

    void Die() override;

    static void Reflect(engine::TypeBuilder<Crystal>& type);
};

}  // namespace game
