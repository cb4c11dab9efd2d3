/*
 * Keeps the loaded bundles in a map by name, and every other call starts from that map. Loading
 * tries the local file and then the delivery service, and adds an entry only on success. Asset
 * calls check for the entry before they use `GetBundle`, which throws without one. Unloading
 * removes the entry, so the same name can be loaded again.
 */
#include "core/bundles/BundleManager.hpp"

#include <stdexcept>
#include <utility>

#include "engine/runtime/Log.hpp"
#include "engine/services/Store.hpp"
#include "engine/storage/Paths.hpp"

namespace Pelmar::Bundles {
namespace {

std::string_view FlagText(bool flag) {
    return flag ? "True" : "False";
}

}  // namespace

// The name is taken by value because the routine outlives the call: a view or reference could
// dangle after the first `co_await`.
Routine BundleManager::LoadAsyncBundle(std::string bundleName) {
    if (IsLoaded(bundleName)) co_return;

    auto fromFile = Engine::Bundle::LoadFromFileAsync(PathFor(bundleName));
    co_await fromFile;
    if (fromFile.Result()) {
        Log::Message("Bundle {} has been loaded correctly", bundleName);
        // `emplace` keeps an existing entry, so if two loads of one name overlap, the first to
        // finish stays and the other's result is not stored.
        bundles_.emplace(bundleName, fromFile.Result());
        co_return;
    }

    Log::Message("Failed to load bundle {}", bundleName);
    // Reached only when the file gave nothing. If the delivery gives nothing either, the routine
    // ends normally, so a caller learns of the failure through `IsLoaded`.
    auto delivered = Engine::Service<Engine::IAssetDelivery>().RetrieveBundle(bundleName);
    co_await delivered;
    if (delivered.Result()) {
        Log::Message("AssetPack: Done! We have the bundle");
        bundles_.emplace(bundleName, delivered.Result());
    }
}

Routine BundleManager::LoadAsyncBundles(std::vector<std::string> bundleNames) {
    for (const std::string& name : bundleNames) {
        if (IsLoaded(name)) continue;
        // Bundles load one after another. Each load is started on this manager, which lets
        // `StopAllRoutines` in `UnloadAll` end it.
        auto load = StartRoutine(LoadAsyncBundle(name));
        co_await load;
    }
}

std::shared_ptr<Engine::BundleAsset> BundleManager::LoadBundleAsset(std::string_view bundleName,
                                                                    std::string_view assetName) const {
    return IsLoaded(bundleName) ? GetBundle(bundleName)->LoadAsset(assetName) : nullptr;
}

std::optional<Engine::AssetRequest> BundleManager::LoadBundleAssetAsync(std::string_view bundleName,
                                                                        std::string assetName) const {
    if (!CheckLoaded(bundleName)) return std::nullopt;
    return GetBundle(bundleName)->LoadAssetAsync(std::move(assetName));
}

std::optional<BundleRequestGroup> BundleManager::LoadBundleAssetAsync(
    std::string_view bundleName, const std::vector<std::string>& assetNames) const {
    if (!CheckLoaded(bundleName)) return std::nullopt;
    BundleRequestGroup group;
    // Every request is started before anyone waits, so the group waits for them together.
    for (const std::string& name : assetNames) group.Add(GetBundle(bundleName)->LoadAssetAsync(name));
    return group;
}

std::shared_ptr<Engine::Bundle> BundleManager::GetBundle(std::string_view bundleName) const {
    const auto found = bundles_.find(bundleName);
    if (found == bundles_.end()) throw std::out_of_range(fmt::format("The bundle '{}' is not loaded", bundleName));
    return found->second;
}

void BundleManager::ShowBundleAssetNames(std::string_view bundleName) const {
    const auto bundle = GetBundle(bundleName);
    for (const std::string& name : bundle->AssetNames()) Log::Message("{}", name);
}

void BundleManager::UnloadAsseBundle(std::string_view bundleName, bool unloadAllLoadedObjects) {
    Log::Message("[BundleManager] UnloadAsseBundle {} - unloadAllLoadedObjects: {}", bundleName,
                 FlagText(unloadAllLoadedObjects));
    const auto found = bundles_.find(bundleName);
    if (found == bundles_.end()) return;
    // Erasing alone would not be enough: others may share the bundle through `GetBundle` and keep
    // it alive, so it is unloaded explicitly first.
    found->second->Unload(unloadAllLoadedObjects);
    bundles_.erase(found);
}

void BundleManager::UnloadAll(bool unloadAllLoadedObjects) {
    Log::Message("[BundleManager] UnloadAll - unloadAllLoadedObjects: {}", FlagText(unloadAllLoadedObjects));
    // Must come first, or a load still under way could add its bundle after the map was emptied.
    StopAllRoutines();
    // The map is emptied before the first `Unload`, so `IsLoaded` is already false for all of them
    // during the loop.
    for (const auto& [name, bundle] : std::exchange(bundles_, {})) bundle->Unload(unloadAllLoadedObjects);
}

std::string BundleManager::PathFor(std::string_view bundleName) {
    return Engine::Paths::Join(Engine::Paths::Join(Engine::Paths::Streaming(), "Bundles"), bundleName);
}

bool BundleManager::CheckLoaded(std::string_view bundleName) const {
    return Log::Assert(IsLoaded(bundleName), "[LoadBundleAssetAsync] {} bundle should be loaded before loading asset",
                       bundleName);
}

}  // namespace Pelmar::Bundles
