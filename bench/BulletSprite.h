#pragma once

#include "engine/render/Sprite.h"

#include <memory>

namespace engine {

// A round bullet with a rim: the sprite a busy screen draws most, shared by the
// render benchmark and the check that a warmed render frame allocates nothing.
inline std::shared_ptr<Sprite> BulletSprite() {
    SpritePrimitive body;
    body.radius = 0.1f;
    SpritePrimitive rim = body;
    rim.shape = SpriteShape::Ring;
    rim.thickness = 0.02f;
    auto sprite = std::make_shared<Sprite>();
    sprite->SetPrimitives({body, rim});
    return sprite;
}

}  // namespace engine
