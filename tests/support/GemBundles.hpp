#pragma once

#include <stdexcept>

#include "core/bundles/BundleManager.hpp"
#include "gems/catalogue/GemBundles.hpp"
#include "support/HeadlessGame.hpp"

namespace Pelmar::Testing {

/// Steps the game until the gems' art is there, as the loading screen does.
inline void LoadGemBundles(HeadlessGame& game) {
    const auto loading = Bundles::BundleManager::Instance().StartRoutine(
        Gems::BundleManagerForGemsExtensions::LoadAllGemsBundleEnumerator());
    if (!game.StepUntil([&] { return !loading; })) throw std::runtime_error("The gem bundles did not load");
}

}  // namespace Pelmar::Testing
