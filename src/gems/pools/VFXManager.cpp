/*
 * Finds the pool that belongs to an effect's class, and makes the manager and its pools. Get and
 * Release meet on the same key, the short name of the class.
 */
#include "gems/pools/VFXManager.hpp"

#include "engine/runtime/Log.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/scene/SceneObject.hpp"

namespace Pelmar::VFX {

VFXManager& VFXManager::Instance() {
    auto& instance = Engine::Runtime::Get<Handle<VFXManager>>();
    // The handle is also empty after a former manager has been destroyed, and a new one is then
    // made.
    if (!instance) instance = &Engine::SceneObject::Create("VFXManager").AddComponent<VFXManager>();
    return *instance;
}

void VFXManager::Release(GemParticleSystem* controller) {
    if (!controller) {
        Log::Message(
            "Releasing a null GemParticleSystem. This is a no-op in production but calls sequence should be revised");
        return;
    }
    // `typeid` of the object gives its actual class, not GemParticleSystem. Without a pool for
    // that class, `at` throws.
    pools_.at(Engine::NameOf(typeid(*controller)).shortName)->ReleaseParticleController(*controller);
}

PoolParticleController& VFXManager::AddPool(const std::string& className,
                                            Engine::Template<GemParticleSystem> effectTemplate) {
    constexpr std::size_t kMostIdleEffects = 7;
    auto& pool = Owner().AddChild("VFXPool-" + className).AddComponent<PoolParticleController>();
    pool.ResetPool(std::move(effectTemplate), kMostIdleEffects);
    pools_[className] = &pool;
    return pool;
}

}  // namespace Pelmar::VFX
