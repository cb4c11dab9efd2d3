/*
 * Changes settings on particle systems, either on one system, on those of its scene object and
 * children, or on all that an interface effect lists. The plain setters write straight into the
 * systems' modules. `DestroyAfterDisappearance` instead runs a routine that polls `IsAlive` each
 * frame and removes the owner once no particle system is alive.
 */
#include "gems/effects/ParticleSystemExtension.hpp"

#include <algorithm>

#include "engine/particles/ParticleRenderer.hpp"
#include "engine/scene/SceneObject.hpp"

namespace Pelmar::VFX::ParticleSystemExtension {
namespace {

// Without `includeChildren` this still takes every such component on the owner, not `ps` alone.
template <class Part = System>
std::vector<Part*> PartsOf(System& ps, bool includeChildren) {
    return includeChildren ? ps.Owner().FindAllInChildren<Part>(Engine::Search::All) : ps.Owner().GetComponents<Part>();
}

/// `ui` hosts the routine, which therefore never outlives it.
Routine WaitUntilDisappearance(Engine::InterfaceParticles& ui, std::function<void()> callback) {
    while (IsAlive(ui)) co_await Wait::NextFrame{};
    // Comes last because the callback may destroy the object that hosts this routine.
    callback();
}

}  // namespace

// Scales by the width alone; the height is not read. The shape's type is left as it is, unlike in
// `SetShapeMesh`, so the system must already emit from a mesh.
void SetMesh(System& ps, std::shared_ptr<const Engine::Mesh> mesh, Vec2 size) {
    ps.shape.mesh = std::move(mesh);
    SetShapeScale(ps, size.x);
}

void SetShapeMesh(System& ps, std::shared_ptr<const Engine::Mesh> mesh) {
    ps.shape.type = Engine::Particles::Shape::Type::MeshOutline;
    ps.shape.mesh = std::move(mesh);
}

void SetShapeRadius(System& ps, float size, bool includeChildren) {
    for (System* system : PartsOf(ps, includeChildren)) system->shape.radius = size;
}

void SetShapeRadius(Engine::InterfaceParticles& ui, float radius) {
    for (System* system : ui.Systems()) system->shape.radius = radius;
}

void SetRandomColor(System& ps, Color min, Color max) {
    SetStartColor(ps, min, max);
    // Set after `SetStartColor`, so that this mode stands whatever mode that call leaves.
    ps.main.startColor.mode = Engine::ColorSetting::Mode::RandomColor;
}

void SetColorOverLifetime(System& ps, TimedColors timedColors) {
    WithColors(ps.colorOverLifetime.gradientMax, std::move(timedColors));
    // The mode is set each time, as an earlier call with two gradients leaves `TwoGradients`
    // behind. `gradientMin` keeps its old colours.
    ps.colorOverLifetime.mode = Engine::ColorSetting::Mode::OneGradient;
}

void SetColorOverLifetime(System& ps, TimedColors minTimedColors, TimedColors maxTimedColors) {
    WithColors(ps.colorOverLifetime.gradientMin, std::move(minTimedColors));
    WithColors(ps.colorOverLifetime.gradientMax, std::move(maxTimedColors));
    ps.colorOverLifetime.mode = Engine::ColorSetting::Mode::TwoGradients;
}

void SetVelocityOverLifeTimeStatus(System& ps, bool status, bool includeChildren) {
    for (System* system : PartsOf(ps, includeChildren)) system->velocityOverLifetime.enabled = status;
}

void SetCollisionStatus(System& ps, bool status, bool includeChildren) {
    for (System* system : PartsOf(ps, includeChildren)) system->collision.enabled = status;
}

void SetCollisionStatus(Engine::InterfaceParticles& ui, bool status) {
    for (System* system : ui.Systems()) system->collision.enabled = status;
}

void SetTrailStatus(System& ps, bool status, bool includeChildren) {
    for (System* system : PartsOf(ps, includeChildren)) system->trails.enabled = status;
}

void SetSortingLayer(System& ps, std::string_view layerName, bool includeChildren) {
    // The layer belongs to the renderers, so these are looked up instead of the systems.
    for (auto* renderer : PartsOf<Engine::ParticleRenderer>(ps, includeChildren))
        renderer->SetSortingLayerName(layerName);
}

// False for an effect without systems, which `DestroyAfterDisappearance` therefore does not wait
// for.
bool IsAlive(const Engine::InterfaceParticles& ui) {
    return std::ranges::any_of(ui.Systems(), [](const System* system) { return system->IsAlive(); });
}

void Stop(Engine::InterfaceParticles& ui, Engine::StopBehavior behavior) {
    for (System* system : ui.Systems()) system->Stop(false, behavior);
}

// Stops nothing itself: the owner stays for as long as one of its systems is alive, so an effect
// that emits without end has to be stopped as well.
void DestroyAfterDisappearance(Engine::InterfaceParticles& ui) {
    if (!ui.Owner().ActiveInHierarchy()) {
        // It has no particles, and could host no routine.
        ui.Owner().Destroy();
        return;
    }
    ui.StartRoutine(WaitUntilDisappearance(ui, [&ui] { ui.Owner().Destroy(); }));
}

}  // namespace Pelmar::VFX::ParticleSystemExtension
