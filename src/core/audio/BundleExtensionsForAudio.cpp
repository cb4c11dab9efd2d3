/*
 * Ties the sound database to its bundle: one routine loads the bundle, and once that has ended the
 * database can be read from it.
 */
#include "core/audio/BundleExtensionsForAudio.hpp"

#include "core/bundles/BundleManager.hpp"

namespace Pelmar::Audio::BundleExtensionsForAudio {
namespace {

const char* BundleName(AudioManager::AudioBundle /*theOnlyOne*/) {
    return "audio";
}

}  // namespace

Routine LoadAsyncBundle() {
    return Bundles::BundleManager::Instance().LoadAsyncBundle(BundleName(AudioManager::AudioBundle::audio));
}

std::unique_ptr<AudioClipDatabase> LoadDatabase(AudioManager::AudioBundle bundle) {
    const auto& bundles = Bundles::BundleManager::Instance();
    // Asked first because `GetBundle` throws for a bundle that is not loaded.
    if (!bundles.IsLoaded(BundleName(bundle))) return nullptr;
    return AudioClipDatabase::Load(*bundles.GetBundle(BundleName(bundle)));
}

}  // namespace Pelmar::Audio::BundleExtensionsForAudio
