/*
 * Draws a burst as a function of its age instead of moving particles step by step. Burst rolls
 * each particle's constant velocity, start angle, spin and size once, OnUpdate only advances the
 * age they all share, and AppendPrimitives works out each pose from these, so drawing changes no
 * state.
 */
#include "engine/render/ParticleEmitter.h"

#include "engine/core/CoreServices.h"
#include "engine/core/Time.h"
#include "engine/math/MathUtil.h"
#include "engine/math/Random.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

// The count and the ranges are read only here, so changing them leaves flying particles as they
// are, while sprite, colour and lifetime take effect at the next draw. A count of zero or less
// leaves no particles.
void ParticleEmitter::Burst() {
    Random& random = GetCore().GetRandom();
    particles_.clear();
    age_ = 0;
    for (int i = 0; i < count_; ++i) {
        const float heading = random.Range(0.0f, 360.0f);
        const float speed = random.Range(minSpeed_, maxSpeed_);
        Particle particle;
        particle.velocity = Rotated({speed, 0}, heading);
        particle.startAngle = random.Range(0.0f, 360.0f);
        particle.spin = random.Range(minSpin_, maxSpin_);
        particle.size = random.Range(minSize_, maxSize_);
        particles_.push_back(particle);
    }
}

// Settings made after this point miss the first burst, which then uses the values held now.
void ParticleEmitter::OnCreate() { Burst(); }

// Scaled time, so a paused world holds its effects still.
void ParticleEmitter::OnUpdate() { age_ += static_cast<float>(GetCore().GetTime().DeltaTime()); }

void ParticleEmitter::AppendPrimitives(PrimitiveSink& out) const {
    if (!sprite_ || !IsPlaying()) return;
    // A quarter of the way through the lifetime, the alpha is 0.75 of the colour's own. A lifetime
    // of zero never gets here, because IsPlaying is already false at age zero.
    const Color faded = WithAlpha(color_, color_.a * (1 - Clamp01(age_ / lifetime_)));
    const Mat4 emitter = GetTransform().LocalToWorld();
    for (const Particle& particle : particles_) {
        const Vec3 position = ToVec3(particle.velocity * age_);
        const Quat rotation = RotationZ(particle.startAngle + particle.spin * age_);
        const Vec3 scale{particle.size, particle.size, 1};
        // The emitter's matrix stands on the left, so a particle is first posed in local space and
        // then carried along with the object.
        out.AppendSprite(*sprite_, emitter * Mat4::TRS(position, rotation, scale), faded);
    }
}

void ParticleEmitter::Reflect(TypeBuilder<ParticleEmitter>& type) {
    type.Name("ParticleEmitter")
        .Base<Renderer>()
        .Field("sprite", &ParticleEmitter::sprite_)
        .Field("color", &ParticleEmitter::color_)
        .Field("count", &ParticleEmitter::count_)
        .Field("lifetime", &ParticleEmitter::lifetime_)
        .Field("minSpeed", &ParticleEmitter::minSpeed_)
        .Field("maxSpeed", &ParticleEmitter::maxSpeed_)
        .Field("minSpin", &ParticleEmitter::minSpin_)
        .Field("maxSpin", &ParticleEmitter::maxSpin_)
        .Field("minSize", &ParticleEmitter::minSize_)
        .Field("maxSize", &ParticleEmitter::maxSize_)
        .Operation("Burst", &ParticleEmitter::Burst);
}

}  // namespace engine
