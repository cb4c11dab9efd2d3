#pragma once

#include <memory>

#include "core/audio/AudioManager.hpp"

/// The bundle of sounds.
namespace Pelmar::Audio::BundleExtensionsForAudio {

/// Run it to its end before the `AudioManager` is first used.
Routine LoadAsyncBundle();

/// Null when the bundle is not loaded.
[[nodiscard]] std::unique_ptr<AudioClipDatabase> LoadDatabase(AudioManager::AudioBundle bundle);

}  // namespace Pelmar::Audio::BundleExtensionsForAudio
