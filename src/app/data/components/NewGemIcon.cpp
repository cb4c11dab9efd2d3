/*
 * Builds the gem's object in code, with the particle trail on the root and the picture as its
 * child, and switches the two together. `Show` and `Hide` can alternate on one gem, while
 * `StopAndDestroy` ends its life and lets the sparkles fade out first.
 */
#include "app/data/components/NewGemIcon.hpp"

#include "engine/graphics/Sprite.hpp"
#include "gems/effects/ParticleSystemExtension.hpp"
#include "ui/theme/Make.hpp"
#include "ui/widgets/ImageGradient.hpp"

namespace Pelmar::Vorlin {

NewGemIcon& NewGemIcon::Build() {
    auto& root = UI::Make::Root("NewGemIcon", UI::Frame::At(UI::Anchor::kCenter, {44, 44}));
    auto& gem = root.AddComponent<NewGemIcon>();

    gem.ps = &root.AddComponent<Engine::InterfaceParticles>();
    Engine::ParticleSystem& trail = gem.ps->AddSystem("Trail");
    trail.sprite = Engine::Sprite::Load("particles/sparkle");
    // The trail waits for `Show`, so a gem that has just been built gives off no sparkles.
    trail.main.playOnEnable = false;
    // In world space the sparkles stay where they were born while the gem moves on, which makes
    // the trail. In local space they would travel along with it.
    trail.main.space = Engine::Particles::Space::World;
    trail.main.startLifetime = {0.35f, 0.7f};
    trail.main.startSpeed = {5, 35};
    trail.main.startSize = {9, 20};
    trail.main.spin = {-120, 120};
    trail.main.startColor = {UI::Theme::kLightPink, UI::Theme::kGold};
    // With lives of at most 0.7 s, about 32 sparkles are alive at once at the most (45 × 0.7 =
    // 31.5).
    trail.emission.rateOverTime = 45;
    trail.shape.radius = 12;
    // Each sparkle shrinks from its full size to a fifth of it over its life.
    trail.sizeOverLifetime = Engine::Curve::Linear(0, 1, 1, 0.2f);
    trail.colorOverLifetime = Engine::Gradient::FadeInOut(0.1f, 0.5f);

    gem.icon = &UI::Make::Picture(root, "ui/gem", UI::Frame::Fill());
    UI::ImageGradient::AddTo(*gem.icon, UI::Theme::kBlush, UI::Theme::kDeepPink);
    return gem;
}

void NewGemIcon::Show() {
    ps->Play();
    icon->SetEnabled(true);
}

void NewGemIcon::Hide() {
    ps->Stop();
    icon->SetEnabled(false);
}

void NewGemIcon::StopAndDestroy(const std::function<void()>& /*callback*/) {
    icon->SetEnabled(false);
    // On an inactive object there is no fading to be seen, so the object goes at once instead of
    // waiting for the last sparkle.
    if (!Owner().ActiveInHierarchy()) {
        Owner().Destroy();
        return;
    }
    // Ends only the emission; the sparkles already in the air live on, and the object must outlast
    // them.
    VFX::ParticleSystemExtension::Stop(*ps, Engine::StopBehavior::StopEmitting);
    VFX::ParticleSystemExtension::DestroyAfterDisappearance(*ps);
}

}  // namespace Pelmar::Vorlin
