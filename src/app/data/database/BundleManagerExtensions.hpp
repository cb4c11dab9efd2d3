#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/bundles/BundleManager.hpp"

namespace Pelmar::Vorlin {

enum class VorlinBundles { database };

/// The operations of `BundleManager` for the app's own bundles.
namespace BundleManagerExtensions {

inline std::string Name(VorlinBundles bundle) {
    switch (bundle) {
        case VorlinBundles::database:
            return "database";
    }
    return {};
}

inline Routine LoadAsyncBundle(VorlinBundles bundle) {
    return Bundles::BundleManager::Instance().LoadAsyncBundle(Name(bundle));
}

inline void UnloadBundle(VorlinBundles bundle, bool forceUnloadingObjects) {
    Bundles::BundleManager::Instance().UnloadAsseBundle(Name(bundle), forceUnloadingObjects);
}

/// Null when the bundle is not loaded or has no such asset.
inline std::shared_ptr<Engine::BundleAsset> LoadBundleAsset(VorlinBundles bundle, std::string_view assetName) {
    return Bundles::BundleManager::Instance().LoadBundleAsset(Name(bundle), assetName);
}

}  // namespace BundleManagerExtensions
}  // namespace Pelmar::Vorlin
