/*
 * Makes the sprite shapes, sprites and world renderers known to a type registry.
 */
#include "engine/render/RenderTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

void RegisterRenderTypes(TypeRegistry& types) {
    types.RegisterEnum<SpriteShape>("SpriteShape", {{"Circle", SpriteShape::Circle},
                                                    {"Ring", SpriteShape::Ring},
                                                    {"Polygon", SpriteShape::Polygon},
                                                    {"Rectangle", SpriteShape::Rectangle}});
    // Each type comes after those it builds on: Sprite holds SpritePrimitive values, and
    // SpriteRenderer and ParticleEmitter derive from Renderer.
    types.Register<SpritePrimitive>();
    types.Register<Sprite>();
    types.Register<Renderer>();
    types.Register<SpriteRenderer>();
    types.Register<ParticleEmitter>();
}

}  // namespace engine
