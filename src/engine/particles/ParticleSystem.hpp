#pragma once

#include <vector>

#include "engine/particles/ParticleSettings.hpp"
#include "engine/runtime/Event.hpp"
#include "engine/scene/Component.hpp"

namespace Pelmar::Engine {

class DrawContext;
class Sprite;

enum class StopBehavior { StopEmitting, StopEmittingAndClear };

/// Emits and moves particles. A `ParticleRenderer` on the same object draws them in the scene, or an
/// `InterfaceParticles` that lists the system draws them inside the interface. Its "children" are the systems on the
/// active descendants of its object. Switching the object off clears it.
class ParticleSystem final : public Component {
public:
    Particles::Main main;
    Particles::Emission emission;
    Particles::Shape shape;
    Particles::VelocityOverLifetime velocityOverLifetime;
    Particles::LimitVelocity limitVelocity;
    Particles::Collision collision;
    Particles::Trails trails;
    /// These multiply the start colour and the start size, along each particle's life.
    ColorSetting colorOverLifetime;
    ValueSetting sizeOverLifetime = 1;
    std::shared_ptr<const Sprite> sprite;
    /// 0 covers what lies behind; 1 only adds light to it.
    float glow = 0;

    /// Starts a new run, unless one is still emitting.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);

    bool IsEmitting() const { return emitting_; }
    /// Emitting, or with particles left.
    bool IsPlaying() const { return emitting_ || !particles_.empty(); }
    bool IsAlive(bool withChildren = true) const;
    std::size_t ParticleCount() const { return particles_.size(); }

    /// Raised once a run, when this system and its children have no particle left and emit none.
    Event<> Stopped;

    /// Submits one quad a particle, tinted by `tint`.
    void Draw(DrawContext& context, Color tint = Color::White()) const;

private:
    friend class ParticleSimulator;

    struct Particle {
        Vec2 position;
        Vec2 velocity;
        /// What the last step moved it by, per second.
        Vec2 motion{0, 0};
        float age = 0;
        float lifetime;
        float size;
        float angle;
        float spin;
        /// From the system's lengths to those of the particle's space.
        float unit;
        /// Its place between the bounds of each setting that lasts through its life.
        float draw;
        Color color;
    };

    void OnEnable() override;
    void OnDisable() override;

    std::vector<ParticleSystem*> Family(bool withChildren) const;
    void Simulate(float seconds);
    void Move(Particle& particle, float seconds) const;
    void EmitDuring(float seconds);
    int BurstCount(float from, float to) const;
    /// `drift` shifts the place of birth in world space.
    void Emit(Vec2 drift);

    std::vector<Particle> particles_;
    Vec2 formerPosition_{0, 0};
    float time_ = 0;
    float owed_ = 0;
    bool emitting_ = false;
    bool simulated_ = false;
    bool hasFormerPosition_ = false;
};

}  // namespace Pelmar::Engine
