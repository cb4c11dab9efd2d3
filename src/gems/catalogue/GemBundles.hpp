#pragma once

#include <memory>
#include <string>

#include "engine/routines/Routine.hpp"

namespace Pelmar::Engine {
struct BundleAsset;
}

namespace Pelmar::Gems {

/// The bundles that hold the gems' art, each named as its value.
enum class GemBundle { gems, embosses };

/// The bundle manager's operations for the gem bundles.
namespace BundleManagerForGemsExtensions {

Routine LoadAsyncBundle(GemBundle bundle);
/// Must have ended before anything asks `GemDB` for a texture or a sprite.
Routine LoadAllGemsBundleEnumerator();
void UnloadBundle(GemBundle bundle, bool forceUnloadingObjects);

/// None when the bundle is not loaded or lacks the asset.
[[nodiscard]] std::shared_ptr<Engine::BundleAsset> LoadBundleAsset(GemBundle bundle, const std::string& assetName);

}  // namespace BundleManagerForGemsExtensions
}  // namespace Pelmar::Gems
