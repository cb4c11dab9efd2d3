#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/bundles/BundleRequestGroup.hpp"
#include "core/patterns/Singleton.hpp"
#include "engine/routines/Routine.hpp"
#include "engine/storage/Bundle.hpp"

namespace Pelmar::Bundles {

/// Loads the game's bundles by name, from the streaming folder or else from the store's asset delivery, and hands out
/// their assets. An asset is the bytes that were packed, which the caller decodes.
class BundleManager final : public Singleton<BundleManager> {
public:
    /// Routines for the caller to run. A bundle that neither source has stays not loaded.
    Routine LoadAsyncBundle(std::string bundleName);
    Routine LoadAsyncBundles(std::vector<std::string> bundleNames);
    bool IsLoaded(std::string_view bundleName) const { return bundles_.contains(bundleName); }

    /// Null when the bundle is not loaded or has no such asset.
    std::shared_ptr<Engine::BundleAsset> LoadBundleAsset(std::string_view bundleName, std::string_view assetName) const;
    /// When the bundle is not loaded, these two log an error and give none, which does not hold a waiting routine.
    std::optional<Engine::AssetRequest> LoadBundleAssetAsync(std::string_view bundleName, std::string assetName) const;
    std::optional<BundleRequestGroup> LoadBundleAssetAsync(std::string_view bundleName,
                                                           const std::vector<std::string>& assetNames) const;

    /// Throws unless the bundle is loaded. The bundle may be shared with a worker task.
    std::shared_ptr<Engine::Bundle> GetBundle(std::string_view bundleName) const;
    void ShowBundleAssetNames(std::string_view bundleName) const;

    /// With the flag, the assets already taken from the bundle are emptied too.
    void UnloadAsseBundle(std::string_view bundleName, bool unloadAllLoadedObjects);
    /// Also stops the loads that `LoadAsyncBundles` has under way.
    void UnloadAll(bool unloadAllLoadedObjects);

    static std::string PathFor(std::string_view bundleName);

private:
    bool CheckLoaded(std::string_view bundleName) const;

    std::map<std::string, std::shared_ptr<Engine::Bundle>, std::less<>> bundles_;
};

}  // namespace Pelmar::Bundles
