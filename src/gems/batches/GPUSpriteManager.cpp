/*
 * Shares textured material copies between sprite batches and raises the frame event that they
 * upload on. Two maps describe each copy: `copies_` finds it from its material and texture,
 * `materials_` finds its number and reference count from the copy itself. An entry goes into both
 * maps and leaves both, so they must change together. A copy starts with no references, and each
 * `RefCountMaterial` is paired with a `RemoveMaterial`.
 */
#include "gems/batches/GPUSpriteManager.hpp"

#include "engine/assets/Template.hpp"
#include "engine/runtime/Log.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/scene/SceneObject.hpp"

namespace Pelmar::Gems {
namespace {

Handle<GPUSpriteManager>& CurrentManager() {
    return Engine::Runtime::Get<Handle<GPUSpriteManager>>();
}

GPUSpriteManager& BuildManager() {
    return Engine::SceneObject::Create("GPUSpriteManager").AddComponent<GPUSpriteManager>();
}

}  // namespace

// Relies on `OnCreate` to record the new manager; without that, the next call would build another.
GPUSpriteManager& GPUSpriteManager::Instance() {
    GPUSpriteManager* manager = CurrentManager().Get();
    return manager ? *manager : Engine::Template<GPUSpriteManager>(&BuildManager).Instantiate();
}

void GPUSpriteManager::OnCreate() {
    Log::Assert(!CurrentManager(), "There should only ever be one instance of GPUSpriteManager!");
    CurrentManager() = this;
    // Any earlier, and the gems would trail a frame behind the board that they lie on.
    Engine::Runtime::On(Engine::Phase::Layout).Subscribe(*this, [this] { OnLateUpdate.Raise(); });
}

Engine::MaterialPtr GPUSpriteManager::GetOrCreateGPUSpriteRendererMaterial(const Engine::MaterialPtr& inMaterial,
                                                                           const Engine::TexturePtr& texture) {
    GPUSpriteManager& manager = Instance();
    // A sprite that changes layer asks with its batch's own copy.
    if (const MaterialInstance* own = manager.FindInstance(inMaterial); own && own->source.second == texture)
        return inMaterial;

    Source source{inMaterial, texture};
    Engine::MaterialPtr& copy = manager.copies_[source];
    if (!copy) {
        copy = inMaterial->Copy();
        if (texture) copy->SetMainTexture(texture);
        // Counting up before use gives the first copy the number 1, which leaves 0 to mean "no
        // copy" in `GetMaterialNumber`.
        manager.materials_.emplace(copy, MaterialInstance{std::move(source), ++manager.lastNumber_});
    }
    return copy;
}

void GPUSpriteManager::RefCountMaterial(const Engine::MaterialPtr& material) {
    if (MaterialInstance* instance = Instance().FindInstance(material)) ++instance->RefCount;
}

void GPUSpriteManager::RemoveMaterial(const Engine::MaterialPtr& material) {
    GPUSpriteManager& manager = Instance();
    MaterialInstance* instance = manager.FindInstance(material);
    // With two references, the first call leaves 1 and keeps the copy; the second reaches 0 and
    // drops it.
    if (!instance || --instance->RefCount > 0) return;
    // `instance` lives in `materials_`, so its source must be used before that entry is erased.
    manager.copies_.erase(instance->source);
    manager.materials_.erase(material);
}

std::int32_t GPUSpriteManager::GetMaterialNumber(const Engine::MaterialPtr& material) {
    const MaterialInstance* instance = Instance().FindInstance(material);
    return instance ? instance->number : 0;
}

GPUSpriteManager::MaterialInstance* GPUSpriteManager::FindInstance(const Engine::MaterialPtr& copy) {
    const auto found = materials_.find(copy);
    return found == materials_.end() ? nullptr : &found->second;
}

}  // namespace Pelmar::Gems
