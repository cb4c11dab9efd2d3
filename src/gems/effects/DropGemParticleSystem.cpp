/*
 * Builds a short burst in three layers and fits it to the gem it plays on. `OnCreate` records the
 * amounts and sizes of each layer, and the later scaling starts from those records rather than
 * from the current settings. `PlayOn` attaches the effect to a gem, passes the gem's outline,
 * colour and width to the layers through `SetGem`, and then starts them.
 */
#include "gems/effects/DropGemParticleSystem.hpp"

#include "engine/scene/SceneObject.hpp"
#include "gems/effects/ParticleColorExtensions.hpp"
#include "gems/effects/ParticleSystemExtension.hpp"
#include "gems/pools/VFXManager.hpp"
#include "gems/views/Gem.hpp"

namespace Pelmar::VFX {

DropGemParticleSystem& DropGemParticleSystem::Build() {
    auto& effect = Engine::SceneObject::Create("DropGemParticleSystem").AddComponent<DropGemParticleSystem>();

    auto& highlights = effect.AddBurst("Highlights", "glow", 14, 20);
    highlights.main.startLifetime = {0.3f, 0.5f};
    highlights.main.startSpeed = {20, 60};
    highlights.main.startSize = {18, 32};
    highlights.glow = 0.35f;

    auto& twist = effect.AddBurst("Twist", "shard", 16, 20);
    twist.main.startLifetime = {0.45f, 0.8f};
    twist.main.startSpeed = {90, 220};
    twist.main.startSize = {6, 12};
    twist.main.spin = {-420, 420};
    twist.velocityOverLifetime.orbit = {40, 110};

    auto& sparkles = effect.AddBurst("Sparkles", "sparkle", 12, 30);
    sparkles.main.startLifetime = {0.4f, 0.75f};
    sparkles.main.startSpeed = {60, 190};
    sparkles.main.startSize = {13, 27};
    sparkles.main.spin = {-90, 90};
    sparkles.glow = 0.15f;
    return effect;
}

Engine::ParticleSystem& DropGemParticleSystem::AddBurst(std::string name, std::string_view spriteName, float burstCount,
                                                        float rate) {
    Engine::ParticleSystem& system = AddSystem(std::move(name), spriteName);
    system.main.duration = 0.15f;
    system.main.loop = false;
    system.main.maxParticles = 120;
    system.main.startAngle = {0, 360};
    // The rate adds a few particles to the burst while the system runs: for the highlights 14 at
    // once, and 20 × 0.15 = 3 more.
    system.emission = {.rateOverTime = rate, .bursts = {{.count = burstCount}}};
    // The outline itself comes from `SetGem`, which must therefore run before the effect plays.
    system.shape.type = Engine::Particles::Shape::Type::MeshOutline;
    system.shape.spread = 20;
    system.velocityOverLifetime.enabled = true;
    // The start speeds lie above this limit, up to 220 against 12, so the particles shoot out and
    // are then braked.
    system.limitVelocity = {.enabled = true, .limit = 12, .damping = 5.5f};
    return system;
}

// Records the layers as they stand at this moment: a system added later is left out of all
// scaling. `at(0)` throws for a system without a burst, so each layer needs one, as `AddBurst`
// provides.
void DropGemParticleSystem::OnCreate() {
    GemParticleSystem::OnCreate();
    for (Engine::ParticleSystem* system : SubParticleSystems()) {
        layers_.push_back({system, system->emission.rateOverTime.max, system->emission.bursts.at(0).count.max,
                           system->main.startSize});
    }
}

// The local position, angle and scale are reset after the change of parent, so nothing is left
// over from an earlier gem. `Play` comes last, so that the burst already has this gem's shape,
// colour and amounts.
void DropGemParticleSystem::PlayOn(Gems::Gem& gem) {
    Engine::Transform& transform = GetTransform();
    transform.SetParent(&gem.GetTransform());
    transform.SetLocalPosition({0, 0});
    transform.SetLocalAngle(0);
    transform.SetLocalScale(1);
    SetGem(gem);
    Play();
}

void DropGemParticleSystem::SetGem(const Gems::Gem& gem) {
    const Color average = gem.GetGemInfos().avgColor;
    for (const Layer& layer : layers_) {
        ParticleSystemExtension::SetMesh(*layer.system, gem.Mesh(), gem.Size());
        ParticleSystemExtension::SetStartColor(*layer.system, ParticleColorExtensions::ColorParticleMinInHSV(average),
                                               average);
    }
    // A gem 146 wide gives a scale of 2, and one of the default width a scale of 1.
    UpdateEmission(gem.Size().x / kDefaultPelmSize);
}

// With a density and a zoom of 1, a scale of 2 turns the highlights' rate of 20 into 40 and their
// burst of 14 into 28. A new density shows only after the next call.
void DropGemParticleSystem::UpdateEmission(float scale) {
    const float amount = density_ * scale * ScreenScale();
    for (const Layer& layer : layers_) {
        ParticleSystemExtension::SetEmissionRate(*layer.system, layer.rate * amount);
        layer.system->emission.bursts.front().count = layer.burstCount * amount;
    }
}

void DropGemParticleSystem::SetParticleScale(float scale) {
    for (const Layer& layer : layers_) {
        // The highlights' 18 to 32 become 9 to 16 at a scale of 0.5, however often this is called.
        ParticleSystemExtension::SetStartSizeMinMax(*layer.system,
                                                    {layer.startSize.min * scale, layer.startSize.max * scale});
        ParticleSystemExtension::SetParticleSpeedModifierMultiplier(*layer.system, scale);
    }
}

}  // namespace Pelmar::VFX
