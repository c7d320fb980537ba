#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <vector>

namespace engine {

// A burst of sprite copies flying out of the object in random directions, each
// spinning and fading out over the lifetime. The burst happens when the object is
// created; particles move in the object's local space, so they follow it. Removing
// the object when the effect is over is left to the object's own timer.
class ParticleEmitter final : public Renderer {
public:
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    void SetCount(int count) { count_ = count; }
    void SetLifetime(float seconds) { lifetime_ = seconds; }
    void SetSpeedRange(float min, float max) {
        minSpeed_ = min;
        maxSpeed_ = max;
    }
    void SetSpinRange(float minDegreesPerSecond, float maxDegreesPerSecond) {
        minSpin_ = minDegreesPerSecond;
        maxSpin_ = maxDegreesPerSecond;
    }
    void SetSizeRange(float min, float max) {
        minSize_ = min;
        maxSize_ = max;
    }

    // Replaces the particles with a fresh burst of `count`, drawn from the engine's random numbers.
    void Burst();
    float Age() const { return age_; }
    // False once every particle has faded out.
    bool IsPlaying() const { return !particles_.empty() && age_ < lifetime_; }

    void OnCreate() override;
    void OnUpdate() override;
    void AppendPrimitives(PrimitiveSink& out) const override;

    static void Reflect(TypeBuilder<ParticleEmitter>& type);

private:
    struct Particle {
        Vec2 velocity;
        float startAngle;
        float spin;  // degrees per second
        float size;
    };

    std::shared_ptr<Sprite> sprite_;
    Color color_;
    int count_ = 12;
    float lifetime_ = 0.5f;
    float minSpeed_ = 1;
    float maxSpeed_ = 3;
    float minSpin_ = -360;
    float maxSpin_ = 360;
    float minSize_ = 1;
    float maxSize_ = 1;

    std::vector<Particle> particles_;
    float age_ = 0;
};

}  // namespace engine
