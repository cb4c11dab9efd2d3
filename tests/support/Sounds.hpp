#pragma once

#include "core/audio/BundleExtensionsForAudio.hpp"
#include "core/bundles/BundleManager.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/tasks/Workers.hpp"

namespace Pelmar::Testing {

/// Loads the game's sound bundle, as start-up does. Without it, whatever plays a sound logs an error.
inline void LoadSounds() {
    const auto loading =
        Bundles::BundleManager::Instance().StartRoutine(Audio::BundleExtensionsForAudio::LoadAsyncBundle());
    while (loading) {
        Engine::Workers::Settle();
        Engine::Runtime::Current().Step(0);
    }
}

}  // namespace Pelmar::Testing
