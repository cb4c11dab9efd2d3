/*
 * Builds a two-part particle burst, trailed flares and sparkles, that flies off the outline of a
 * gem. Build sets what stays the same for each gem, SetGem then supplies outline, size and
 * colours, and PlayOn attaches the effect to the gem and starts it. SetGem has to come before
 * PlayOn, or the burst would leave with the shape and colours of an earlier gem.
 */
#include "painting/shop/ShopItemParticleSystem.hpp"

#include <utility>

#include "engine/particles/ParticleSystem.hpp"
#include "engine/scene/SceneObject.hpp"
#include "gems/effects/ParticleColorExtensions.hpp"
#include "gems/effects/ParticleSystemExtension.hpp"
#include "gems/views/Gem.hpp"

namespace Pelmar::Gameplay::Vorlin {

ShopItemParticleSystem& ShopItemParticleSystem::Build() {
    auto& effect = Engine::SceneObject::Create("ShopItemParticleSystem").AddComponent<ShopItemParticleSystem>();

    auto& flares = effect.AddBurst("TrailedFlares", "dot", 14);
    flares.main.startLifetime = {0.4f, 0.65f};
    flares.main.startSpeed = {170, 270};
    flares.main.startSize = {3, 5};
    flares.trails = {.enabled = true, .seconds = 0.09f, .copies = 8};
    effect.trailedFlaresSystem_ = &flares;

    auto& sparkles = effect.AddBurst("Sparkles", "sparkle", 14);
    sparkles.main.startLifetime = {0.45f, 0.8f};
    sparkles.main.startSpeed = {70, 170};
    sparkles.main.startSize = {9, 19};
    sparkles.main.spin = {-90, 90};
    sparkles.glow = 0.15f;
    effect.sparklesSystem_ = &sparkles;
    return effect;
}

Engine::ParticleSystem& ShopItemParticleSystem::AddBurst(std::string name, std::string_view spriteName, float count) {
    Engine::ParticleSystem& system = AddSystem(std::move(name), spriteName);
    // Emission ends after 0.1 seconds without looping, but the particles live on, up to 0.8
    // seconds for the sparkles.
    system.main.duration = 0.1f;
    system.main.loop = false;
    system.emission.bursts = {{.count = count}};
    system.shape.type = Engine::Particles::Shape::Type::MeshOutline;
    system.shape.spread = 15;
    // The limit of 10 lies far below the starting speeds of 70 to 270, so particles shoot out and
    // then slow down.
    system.limitVelocity = {.enabled = true, .limit = 10, .damping = 6};
    return system;
}

void ShopItemParticleSystem::SetGem(const Gems::Gem& gem) {
    const Color average = gem.GetGemInfos().avgColor;
    // Start colours are given as a pair, from this paler variant to the gem's average.
    const Color pale = VFX::ParticleColorExtensions::ColorParticleMinInHSV(average);
    for (Engine::ParticleSystem* system : {sparklesSystem_, trailedFlaresSystem_}) {
        VFX::ParticleSystemExtension::SetMesh(*system, gem.Mesh(), gem.Size());
        VFX::ParticleSystemExtension::SetStartColor(*system, pale, average);
    }
}

void ShopItemParticleSystem::PlayOn(Gems::Gem& gem) {
    Engine::Transform& transform = GetTransform();
    transform.SetParent(&gem.GetTransform());
    // The effect comes from a pool and may have sat on another gem, so offset, angle and scale are
    // reset after the change of parent.
    transform.SetLocalPosition({0, 0});
    transform.SetAngle(0);
    transform.SetLocalScale(1);
    Play();
}

}  // namespace Pelmar::Gameplay::Vorlin
