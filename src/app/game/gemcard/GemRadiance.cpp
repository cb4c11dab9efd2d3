/*
 * Draws the light behind a gem and supplies the sparkles in front of it. `AddTo` builds the glow
 * and the rays as two pictures filling one group, and `OnUpdate` turns only the rays.
 * `AddSparkles` is independent of that component and returns a particle system that its caller has
 * to play.
 */
#include "app/game/gemcard/GemRadiance.hpp"

#include "engine/graphics/Sprite.hpp"
#include "engine/particles/InterfaceParticles.hpp"
#include "engine/runtime/Time.hpp"
#include "ui/theme/Make.hpp"

namespace Pelmar::Vorlin {
namespace {

// A full turn takes 360 / 7, or about 51 seconds; the sign sets the direction.
constexpr float kRayDegreesPerSecond = -7;
constexpr float kFaintGlowAlpha = 0.4f;

}  // namespace

GemRadiance& GemRadiance::AddTo(Extensions::ObjectRef parent, const UI::Frame& frame) {
    using namespace UI;
    auto& root = Make::Group(parent, "Radiance", frame);
    auto& radiance = root.Owner().AddComponent<GemRadiance>();
    // The glow is made before the rays so that it lies under them.
    radiance.glow_ = &Make::Picture(root, "gemcard/glow", Frame::Fill(), Theme::kLightPink);
    radiance.rays_ = &Make::Picture(root, "gemcard/rays", Frame::Fill());
    return radiance;
}

Engine::InterfaceParticles& GemRadiance::AddSparkles(Extensions::ObjectRef parent, float radius, float perSecond) {
    auto& root = UI::Make::Group(parent, "Sparkles", UI::Frame::Fill());
    auto& particles = root.Owner().AddComponent<Engine::InterfaceParticles>();
    auto& stars = particles.AddSystem("Stars");
    stars.sprite = Engine::Sprite::Load("particles/sparkle");
    // Nothing is emitted until the caller plays the particles.
    stars.main.playOnEnable = false;
    stars.main.startLifetime = {0.8f, 1.6f};
    stars.main.startSpeed = {2, 10};
    stars.main.startSize = {10, 26};
    stars.main.startColor = {Color::White(), UI::Theme::kGold};
    // At 11 a second and a mean life of 1.2 seconds, about 13 stars are alive at once.
    stars.emission.rateOverTime = perSecond;
    stars.shape.radius = radius;
    stars.shape.innerRadius = 0.6f;
    // Time and size are both shares: a star of size 20 that lives one second grows to 20 by 0.25
    // s, shrinks to 14 by 0.55 s and is gone at the end.
    stars.sizeOverLifetime = Engine::Curve{{0, 0}, {0.25f, 1}, {0.55f, 0.7f}, {1, 0}};
    return particles;
}

void GemRadiance::SetColor(Color color) {
    // Keeps the glow's present alpha and ignores that of `color`, so this and `SetShining` can be
    // called in either order.
    glow_->SetColor(color.WithAlpha(glow_->Alpha()));
}

void GemRadiance::SetShining(bool shining) {
    rays_->SetEnabled(shining);
    glow_->SetAlpha(shining ? 1 : kFaintGlowAlpha);
}

void GemRadiance::OnUpdate() {
    Engine::Transform& rays = rays_->GetTransform();
    // Scaled by the frame's time, so the speed does not depend on the frame rate: at 60 frames a
    // second each step is about 0.12 degrees.
    rays.SetLocalAngle(rays.LocalAngle() + kRayDegreesPerSecond * Engine::Time::Delta());
}

}  // namespace Pelmar::Vorlin
