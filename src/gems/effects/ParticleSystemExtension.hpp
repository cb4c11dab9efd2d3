/*
 * Short setters that write straight into the modules of a particle system, so that callers need
 * not know which module holds which value. The inline ones assign to `main`, `shape`, `emission`,
 * `velocityOverLifetime` or `limitVelocity`, and keep no state of their own. The start colour
 * setters with a visible body all end in `main.startColor`, so the last one called wins.
 */
#pragma once

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/particles/InterfaceParticles.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/routines/Routine.hpp"

/// Changes one setting of a particle system, or of each system of an interface effect. With `includeChildren`, the
/// systems below its object change too, inactive ones included.
namespace Pelmar::VFX::ParticleSystemExtension {

using System = Engine::ParticleSystem;
using TimedColors = std::vector<Engine::Gradient::ColorKey>;

/// Scales the mesh by the width alone, and leaves the shape's type as it is.
void SetMesh(System& ps, std::shared_ptr<const Engine::Mesh> mesh, Vec2 size);
void SetShapeMesh(System& ps, std::shared_ptr<const Engine::Mesh> mesh);
// Replaces the former scale and does not build on it: (2, 2) followed by (3, 1) leaves (3, 1).
inline void SetShapeScale(System& ps, Vec2 scale) {
    ps.shape.scale = scale;
}
inline void SetShapeScale(System& ps, float scale) {
    ps.shape.scale = Vec2(scale);
}
void SetShapeRadius(System& ps, float size, bool includeChildren);
void SetShapeRadius(Engine::InterfaceParticles& ui, float radius);
inline void SetShapePosition(System& ps, Vec2 pos) {
    ps.shape.position = pos;
}
// An absolute angle: calling it twice with 30 leaves 30, not 60.
inline void SetShapeRotation(System& ps, float degrees) {
    ps.shape.angle = degrees;
}

inline void SetStartColor(System& ps, Color color) {
    ps.main.startColor = color;
}
// Stored as a pair in the order given. It takes the place of a single colour or a gradient set
// earlier.
inline void SetStartColor(System& ps, Color minColor, Color maxColor) {
    ps.main.startColor = {minColor, maxColor};
}
inline void SetColor(System& ps, Color color) {
    SetStartColor(ps, color);
}
inline void SetTwoColors(System& ps, Color min, Color max) {
    SetStartColor(ps, min, max);
}
void SetRandomColor(System& ps, Color min, Color max);
inline void SetGradient(System& ps, Engine::Gradient gradient) {
    ps.main.startColor = std::move(gradient);
}
inline void SetTwoGradient(System& ps, Engine::Gradient min, Engine::Gradient max) {
    ps.main.startColor = {std::move(min), std::move(max)};
}
// The reference points into `ps`, so a later colour setter changes what it shows. Copy the setting
// first if it is to be put back with SetStartingColorGradient.
inline const Engine::ColorSetting& GetStartingColorGradient(const System& ps) {
    return ps.main.startColor;
}
inline void SetStartingColorGradient(System& ps, Engine::ColorSetting startingColors) {
    ps.main.startColor = std::move(startingColors);
}

/// These three keep the gradients' alpha keys.
inline void WithColors(Engine::Gradient& gradient, TimedColors timedColors) {
    // The key list is replaced as a whole and taken as it comes: nothing here sorts it or adds
    // keys, so an empty list leaves the gradient without colour keys.
    gradient.colorKeys = std::move(timedColors);
}
void SetColorOverLifetime(System& ps, TimedColors timedColors);
void SetColorOverLifetime(System& ps, TimedColors minTimedColors, TimedColors maxTimedColors);

inline void SetStartSizeMinMax(System& ps, Engine::ValueSetting minMaxCurve) {
    ps.main.startSize = std::move(minMaxCurve);
}
// The bounds are not compared or swapped here, so the caller passes the lower one first.
inline void SetParticleMinMaxSpeeds(System& ps, float minSpeed, float maxSpeed) {
    ps.main.startSpeed = {minSpeed, maxSpeed};
}
inline void SetParticleMinMaxLifeTimes(System& ps, float minLifeTime, float maxLifeTime) {
    ps.main.startLifetime = {minLifeTime, maxLifeTime};
}
inline void SetEmissionRate(System& ps, float rate) {
    ps.emission.rateOverTime = rate;
}
inline void SetParticleEmissionRateOverTime(System& ps, int value) {
    SetEmissionRate(ps, static_cast<float>(value));
}
// Replaces the modifier and does not multiply the one already there: 2 and then 3 gives 3, not 6.
inline void SetParticleSpeedModifierMultiplier(System& ps, float multiplier) {
    ps.velocityOverLifetime.speedModifier = multiplier;
}
inline void SetParticleLimitVelocityOverLifeTime(System& ps, float value) {
    ps.limitVelocity.limit = value;
}

void SetVelocityOverLifeTimeStatus(System& ps, bool status, bool includeChildren);
void SetCollisionStatus(System& ps, bool status, bool includeChildren);
void SetCollisionStatus(Engine::InterfaceParticles& ui, bool status);
void SetTrailStatus(System& ps, bool status, bool includeChildren);
void SetSortingLayer(System& ps, std::string_view layerName, bool includeChildren);

bool IsAlive(const Engine::InterfaceParticles& ui);
// Comes before DestroyAfterDisappearance, since a system that goes on emitting may stay alive, and
// the object would then stay with it.
void Stop(Engine::InterfaceParticles& ui, Engine::StopBehavior behavior);
/// Destroys the effect's object once no system of it is alive; stop it first.
void DestroyAfterDisappearance(Engine::InterfaceParticles& ui);

}  // namespace Pelmar::VFX::ParticleSystemExtension
