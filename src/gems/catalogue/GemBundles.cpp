/*
 * Passes each request for gem art to the shared bundle manager, with the enum value turned into
 * the bundle's name; it keeps no state of its own.
 */
#include "gems/catalogue/GemBundles.hpp"

#include "core/bundles/BundleManager.hpp"

namespace Pelmar::Gems::BundleManagerForGemsExtensions {
namespace {

// A value other than `gems` gets "embosses", so a bundle added to `GemBundle` needs a case of its
// own here.
std::string BundleName(GemBundle bundle) {
    return bundle == GemBundle::gems ? "gems" : "embosses";
}

}  // namespace

Routine LoadAsyncBundle(GemBundle bundle) {
    return Bundles::BundleManager::Instance().LoadAsyncBundle(BundleName(bundle));
}

Routine LoadAllGemsBundleEnumerator() {
    return Bundles::BundleManager::Instance().LoadAsyncBundles(
        {BundleName(GemBundle::gems), BundleName(GemBundle::embosses)});
}

void UnloadBundle(GemBundle bundle, bool forceUnloadingObjects) {
    Bundles::BundleManager::Instance().UnloadAsseBundle(BundleName(bundle), forceUnloadingObjects);
}

std::shared_ptr<Engine::BundleAsset> LoadBundleAsset(GemBundle bundle, const std::string& assetName) {
    return Bundles::BundleManager::Instance().LoadBundleAsset(BundleName(bundle), assetName);
}

}  // namespace Pelmar::Gems::BundleManagerForGemsExtensions
