/*
 * Builds five streams of particles for painting and tints them for the gem in use. `AddStream`
 * gives each stream common settings and records its rate, and `Build` then overrides what differs.
 * `SetGemInfos` recolours the smoke, the dust and the sparkles through the pointers that `Build`
 * stores, while the flare and the stars keep their theme colours.
 */
#include "gems/effects/PaintParticleSystem.hpp"

#include "engine/scene/SceneObject.hpp"
#include "gems/catalogue/GemInfos.hpp"
#include "gems/effects/ParticleColorExtensions.hpp"
#include "gems/effects/ParticleSystemExtension.hpp"
#include "ui/theme/Theme.hpp"

namespace Pelmar::VFX {

PaintParticleSystem& PaintParticleSystem::Build() {
    auto& effect = Engine::SceneObject::Create("PaintParticleSystem").AddComponent<PaintParticleSystem>();

    auto& smoke = effect.AddStream("Smoke", "smoke", 40);
    smoke.main.startLifetime = {0.4f, 0.65f};
    smoke.main.startSize = {36, 58};
    smoke.sizeOverLifetime = Engine::Curve::EaseInOut(0, 0.6f, 1, 1.2f);
    // Only the opacity is set here: it rises to 0.7 within the first 12% of the life, then falls
    // to 0 at its end.
    smoke.colorOverLifetime = Engine::Gradient{{}, {{0, 0}, {0.7f, 0.12f}, {0, 1}}};
    effect.smokeSystem_ = &smoke;

    auto& flare = effect.AddStream("Flare", "glow", 30);
    flare.main.startLifetime = {0.15f, 0.25f};
    flare.main.startSize = {26, 42};
    flare.main.startColor = UI::Theme::kCream.WithAlpha(0.5f);
    flare.shape.radius = 5;
    flare.glow = 0.8f;

    auto& dust = effect.AddStream("Dust", "dot", 110);
    dust.main.startSpeed = {15, 70};
    dust.main.startSize = {2, 4.5f};
    dust.main.gravity = {0, -60};
    effect.dustSystem_ = &dust;

    auto& sparkles = effect.AddStream("Sparkles", "sparkle", 45);
    sparkles.main.startSpeed = {20, 80};
    sparkles.main.startSize = {9, 19};
    // Both gradients fade, as each gem gives them its own colours.
    sparkles.colorOverLifetime = {sparkles.colorOverLifetime.gradientMax, sparkles.colorOverLifetime.gradientMax};
    effect.sparklesSystem_ = &sparkles;

    auto& stars = effect.AddStream("Stars", "sparkle", 14);
    stars.main.startSize = {12, 22};
    stars.main.startColor = {UI::Theme::kGlitter, UI::Theme::kPalerGlitter};
    stars.shape.radius = 24;
    return effect;
}

Engine::ParticleSystem& PaintParticleSystem::AddStream(std::string name, std::string_view spriteName, float rate) {
    Engine::ParticleSystem& system = AddSystem(std::move(name), spriteName);
    // Particles stay where they were emitted when the effect moves on, which makes the trail.
    system.main.space = Engine::Particles::Space::World;
    system.main.startLifetime = {0.45f, 0.85f};
    system.main.startSpeed = {4, 20};
    system.main.startAngle = {0, 360};
    system.main.spin = {-70, 70};
    system.emission.rateOverTime = rate;
    system.shape.radius = 13;
    system.limitVelocity = {.enabled = true, .limit = 25, .damping = 3};
    // The ratio is applied to this recorded rate, so a rate changed directly on the system is lost
    // at the next `SetEmissionRateRatio`.
    defaultRates_.emplace_back(&system, rate);
    return system;
}

void PaintParticleSystem::SetGemInfos(const Gems::GemInfos& gemInfos) {
    const Color pale = ParticleColorExtensions::ColorParticleMinInHSV(gemInfos.avgColor);
    // Applied twice, the change adds up: a value of 0.4 becomes 0.6 and then 0.9, and a saturation
    // of 0.5 becomes 0.45 and then 0.405.
    const Color paler = ParticleColorExtensions::ColorParticleMinInHSV(pale);
    ParticleSystemExtension::SetStartColor(*dustSystem_, pale, paler);
    ParticleSystemExtension::SetStartColor(*smokeSystem_, pale, paler);

    const auto toWhite = [](Color from) {
        // The gem's colour holds until 40% of the life, blends into white, and is fully white from
        // 80% on.
        return ParticleSystemExtension::TimedColors{{from, 0.4f}, {Color::White(), 0.8f}};
    };
    ParticleSystemExtension::SetColorOverLifetime(*sparklesSystem_, toWhite(gemInfos.avgColor), toWhite(paler));
}

// A ratio of 0.5 emits 55 specks of dust a second instead of 110, and does so again when repeated.
// A ratio of 1 restores the template.
void PaintParticleSystem::SetEmissionRateRatio(float rateRatio) {
    for (const auto& [system, rate] : defaultRates_)
        ParticleSystemExtension::SetEmissionRate(*system, rate * rateRatio);
}

}  // namespace Pelmar::VFX
