/*
 * Emits, moves and draws particles. Playing a system registers it with one shared simulator, which
 * steps it in the effects phase and drops it once it is no longer alive, then raises its `Stopped`
 * event. A step moves the old particles, removes the expired ones and then emits new ones. Each
 * particle carries its own random draw and scale, which moving and drawing use again later.
 */
#include "engine/particles/ParticleSystem.hpp"

#include <algorithm>

#include "engine/data/Random.hpp"
#include "engine/graphics/DrawContext.hpp"
#include "engine/particles/ShapeSampling.hpp"
#include "engine/runtime/Log.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/runtime/Time.hpp"
#include "engine/scene/SceneObject.hpp"

namespace Pelmar::Engine {
namespace {

struct ParticleMaterial {
    Material shared{"Particle"};
};

}  // namespace

/// Steps the systems that are playing, after everything else has moved.
class ParticleSimulator final : public Object {
public:
    ParticleSimulator() {
        Runtime::On(Phase::Effects).Subscribe(*this, [this] { Step(); });
    }

    void Add(ParticleSystem& system) {
        // `simulated_` keeps a system from being listed twice; `Step` clears it on removal.
        if (!std::exchange(system.simulated_, true)) systems_.emplace_back(&system);
    }

private:
    void Step() {
        for (const auto& system : systems_) {
            if (system && system->IsRunning()) system->Simulate(Time::Delta());
        }
        // Events wait until the list is pruned, because a handler may call `Play`, which adds to
        // `systems_`.
        std::vector<Handle<ParticleSystem>> stopped;
        std::erase_if(systems_, [&](const Handle<ParticleSystem>& system) {
            if (!system) return true;
            if (system->IsAlive()) return false;
            system->simulated_ = false;
            stopped.push_back(system);
            return true;
        });
        for (const auto& system : stopped) {
            // A handler run earlier in this loop may have played this system again; it is then
            // listed anew and its event is skipped.
            if (!system->simulated_) Log::Protect([&] { system->Stopped.Raise(); });
        }
    }

    std::vector<Handle<ParticleSystem>> systems_;
};

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) {
        // A system that is already emitting keeps its time. One that has stopped but still has
        // particles starts over without losing them.
        if (std::exchange(system->emitting_, true)) continue;
        system->time_ = 0;
        system->owed_ = 0;
        // Keeps the first step from spreading particles back to where the object was during an
        // earlier run.
        system->hasFormerPosition_ = false;
        Runtime::Get<ParticleSimulator>().Add(*system);
    }
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
    for (ParticleSystem* system : Family(withChildren)) {
        system->emitting_ = false;
        if (behavior == StopBehavior::StopEmittingAndClear) system->particles_.clear();
    }
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    return IsPlaying() || std::ranges::any_of(Family(withChildren), &ParticleSystem::IsPlaying);
}

void ParticleSystem::Draw(DrawContext& context, Color tint) const {
    if (particles_.empty() || !sprite) return;
    const Brush brush{sprite->GetTexture().get(), &Runtime::Get<ParticleMaterial>().shared};
    const bool local = main.space == Particles::Space::Local;
    // Particles in world space already hold world positions, so they need no further map.
    const Affine toWorld = local ? GetTransform().LocalToWorld() : Affine{};
    // Scaled to a width of 1, so a particle's size is its width: a sprite of 64 by 32 becomes 1 by
    // 0.5.
    const Rect shapeOfSprite = Rect::FromCenter({0, 0}, sprite->Size() / sprite->Size().x);
    const int copies = trails.enabled ? trails.copies : 0;

    for (const Particle& particle : particles_) {
        const float life = particle.age / particle.lifetime;
        const float size = particle.size * particle.unit * sizeOverLifetime.Evaluate(life, particle.draw);
        const Color color = particle.color * colorOverLifetime.Evaluate(life, particle.draw) * tint;
        // Counts down so that the particle itself, copy 0, is added last. With 5 copies `behind`
        // runs from 5/6 to 0, and the farthest copy has a sixth of the size and alpha.
        for (int copy = copies; copy >= 0; --copy) {
            const float behind = static_cast<float>(copy) / static_cast<float>(copies + 1);
            // Limiting the time to the particle's age keeps a young particle's trail from reaching
            // back beyond its birth.
            const Vec2 position =
                particle.position - particle.motion * (std::min(trails.seconds, particle.age) * behind);
            context.AddRect(brush, toWorld * Affine::Placement(position, particle.angle, Vec2{size * (1 - behind)}),
                            shapeOfSprite, color.WithAlpha(color.a * (1 - behind)), sprite->UvRect(), {glow, 0, 0, 0});
        }
    }
}

void ParticleSystem::OnEnable() {
    if (main.playOnEnable) Play(false);
}

void ParticleSystem::OnDisable() {
    Stop(false, StopBehavior::StopEmittingAndClear);
}

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) const {
    return withChildren ? Owner().FindAllInChildren<ParticleSystem>() : Owner().GetComponents<ParticleSystem>();
}

void ParticleSystem::Simulate(float seconds) {
    for (Particle& particle : particles_) Move(particle, seconds);
    // Removing before emitting frees places under `maxParticles` in the same step.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (emitting_) EmitDuring(seconds);
}

void ParticleSystem::Move(Particle& particle, float seconds) const {
    particle.age += seconds;
    particle.angle += particle.spin * seconds;
    particle.velocity += main.gravity * (particle.unit * seconds);

    const float excess = limitVelocity.enabled ? Length(particle.velocity) - limitVelocity.limit * particle.unit : 0;
    if (excess > 0) {
        // The excess shrinks by a factor of exp(-damping * seconds), so the decay hardly depends
        // on the step length. With a damping of 4, a quarter of a second removes about 63% of it.
        particle.velocity -=
            Normalized(particle.velocity) * (excess * (1 - std::exp(-limitVelocity.damping * seconds)));
    }

    // The orbit and the floor are measured from the object, which in local space is the zero
    // point.
    const Vec2 origin = main.space == Particles::Space::World ? GetTransform().Position() : Vec2{0, 0};
    // `motion` is rebuilt at each step, so the extra velocity below does not pile up in
    // `velocity`.
    particle.motion = particle.velocity;
    if (const auto& extra = velocityOverLifetime; extra.enabled) {
        const float life = particle.age / particle.lifetime;
        const Vec2 arm = particle.position - origin;
        particle.motion +=
            Vec2{extra.x.Evaluate(life, particle.draw), extra.y.Evaluate(life, particle.draw)} * particle.unit;
        // The arm turned by a right angle, times radians a second, is the speed along the circle:
        // an arm of 10 at 90 degrees a second moves at about 15.7.
        particle.motion += Vec2{-arm.y, arm.x} * (extra.orbit.Evaluate(life, particle.draw) * kRadiansPerDegree);
        particle.motion *= extra.speedModifier;
    }
    particle.position += particle.motion * seconds;

    const float floor = origin.y + collision.floor * particle.unit;
    if (collision.enabled && particle.position.y < floor) {
        particle.position.y = floor;
        // `abs` sends the particle up even if the extra motion, and not its own velocity, took it
        // below the floor.
        particle.velocity.y = std::abs(particle.velocity.y) * collision.bounce;
    }
}

void ParticleSystem::EmitDuring(float seconds) {
    // Without looping, the flow ends at the duration: at time 0.9 of 1, a step of 0.3 counts as
    // only 0.1.
    const float span = main.loop ? seconds : std::min(seconds, main.duration - time_);
    owed_ += emission.rateOverTime.Evaluate(time_ / main.duration, Random::Value()) * span;
    int burst = BurstCount(time_, std::min(time_ + seconds, main.duration));

    time_ += seconds;
    if (time_ >= main.duration) {
        emitting_ = main.loop;
        time_ = Wrap(time_, main.duration);
        // The bursts after the wrap are counted separately. With a duration of 1, a step from 0.9
        // to 1.2 covers 0.9 to 1 above and 0 to 0.2 here.
        if (main.loop) burst += BurstCount(0, time_);
    }

    // The steady flow is spread along the way that the object has come, so that a fast trail has no gaps.
    const Vec2 position = GetTransform().Position();
    const Vec2 wayBack = std::exchange(hasFormerPosition_, true) ? formerPosition_ - position : Vec2{0, 0};
    formerPosition_ = position;
    const int steady = static_cast<int>(owed_);
    // The fraction is carried over, so low rates still emit: 10 a second at 60 steps a second
    // gives a particle about every sixth step.
    owed_ -= static_cast<float>(steady);
    // Particles beyond the limit are dropped, not owed. A negative count emits nothing.
    const int count = std::min(steady + burst, main.maxParticles - static_cast<int>(particles_.size()));
    // Bursts take the free places first and appear at the object's present position.
    for (int index = 0; index < count; ++index) Emit(index < burst ? Vec2{0, 0} : wayBack * Random::Value());
}

int ParticleSystem::BurstCount(float from, float to) const {
    int count = 0;
    for (const Particles::Burst& burst : emission.bursts) {
        for (int cycle = 0; cycle < burst.cycles; ++cycle) {
            const float time = burst.time + static_cast<float>(cycle) * burst.interval;
            // The range includes `from` but not `to`, so a burst on the border between two steps
            // is counted once. Each cycle takes its own chance.
            if (time < from || time >= to || Random::Value() >= burst.probability) continue;
            count += RoundToInt(burst.count.Evaluate(time / main.duration, Random::Value()));
        }
    }
    return count;
}

void ParticleSystem::Emit(Vec2 drift) {
    const float progress = time_ / main.duration;
    // Draws a new random number for each setting, so that size and speed, for instance, vary
    // independently.
    const auto draw = [progress](const auto& setting) { return setting.Evaluate(progress, Random::Value()); };
    const Particles::Birthplace birthplace = Particles::Sample(shape);
    Particle particle{
        .position = birthplace.position,
        .velocity = birthplace.direction * draw(main.startSpeed),
        .lifetime = draw(main.startLifetime),
        .size = draw(main.startSize),
        .angle = draw(main.startAngle),
        .spin = draw(main.spin),
        .unit = 1,
        .draw = Random::Value(),
        .color = draw(main.startColor),
    };
    // In local space `drift` is ignored and `unit` stays 1, since the object's transform is
    // applied when drawing.
    if (main.space == Particles::Space::World) {
        particle.position = GetTransform().ToWorld(particle.position) + drift;
        particle.velocity = GetTransform().LocalToWorld().MapVector(particle.velocity);
        // Stores the scale at birth, which sizes, gravity and limits are multiplied by later;
        // `abs` keeps it positive for a mirrored object.
        particle.unit = std::abs(GetTransform().WorldScale().x);
    }
    // Age is divided by lifetime elsewhere, so a lifetime of zero must not get in.
    if (particle.lifetime > 0) particles_.push_back(particle);
}

}  // namespace Pelmar::Engine
