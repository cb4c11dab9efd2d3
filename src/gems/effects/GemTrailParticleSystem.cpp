/*
 * Builds a trail of two systems, flares and stars, and attaches it to a gem in flight. `Build`
 * keeps a pointer to each system, which `UpdateScale` uses unchecked to set the rates. `PlayOn`
 * attaches, scales and then starts the trail.
 */
#include "gems/effects/GemTrailParticleSystem.hpp"

#include "engine/scene/SceneObject.hpp"
#include "gems/pools/VFXManager.hpp"
#include "gems/views/Gem.hpp"
#include "ui/theme/Theme.hpp"

namespace Pelmar::Vorlin {

GemTrailParticleSystem& GemTrailParticleSystem::Build() {
    auto& effect = Engine::SceneObject::Create("GemTrailParticleSystem").AddComponent<GemTrailParticleSystem>();

    auto& flares = effect.AddSystem("Flares", "glow");
    flares.main.startLifetime = {0.2f, 0.35f};
    flares.main.startSpeed = {20, 70};
    flares.main.startSize = {20, 38};
    flares.main.startColor = {UI::Theme::kPaleGlitter.WithAlpha(0.55f), Color::White().WithAlpha(0.55f)};
    flares.emission.rateOverTime = kFlareRate;
    flares.shape.radius = 20;
    flares.glow = 0.6f;
    effect.flares_ = &flares;

    auto& stars = effect.AddSystem("FlickeringStars", "sparkle");
    // In world space the stars stay where they were emitted while the gem flies on.
    stars.main.space = Engine::Particles::Space::World;
    stars.main.startLifetime = {0.35f, 0.65f};
    stars.main.startSpeed = {5, 40};
    stars.main.startSize = {16, 34};
    stars.main.startAngle = {-20, 20};
    stars.main.startColor = {UI::Theme::kDeepGlitter, UI::Theme::kLightGlitter};
    stars.emission.rateOverTime = kStarRate;
    stars.shape.radius = 18;
    // The size flickers: full at 12% of the life, up again to 0.85 at half of it, and nothing at
    // the end.
    stars.sizeOverLifetime =
        Engine::Curve{{0, 0.4f}, {0.12f, 1}, {0.32f, 0.45f}, {0.5f, 0.85f}, {0.7f, 0.3f}, {0.85f, 0.5f}, {1, 0}};
    effect.flickeringStars_ = &stars;
    return effect;
}

void GemTrailParticleSystem::PlayOn(Gems::Gem& gem, float scale) {
    SetGem(gem);
    UpdateScale(scale);
    Play();
}

void GemTrailParticleSystem::SetGem(Gems::Gem& gem) {
    GetTransform().SetParent(&gem.GetTransform(), Engine::Keep::World);
    // Position and scale are overwritten next, so what `Keep::World` preserves is the angle: the
    // trail does not turn with its new parent.
    GetTransform().SetLocalPosition({0, 0});
    GetTransform().SetLocalScale(1);
}

void GemTrailParticleSystem::UpdateScale(float scale) {
    const float amount = ScreenScale() * scale;
    // Computed from the constants, so calls do not compound: at a zoom of 1, a scale of 0.5 gives
    // 30 stars and 50 flares a second.
    flickeringStars_->emission.rateOverTime = amount * kStarRate;
    flares_->emission.rateOverTime = amount * kFlareRate;
}

}  // namespace Pelmar::Vorlin
