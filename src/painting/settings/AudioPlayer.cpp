/*
 * Plays painting's two sounds by handing the audio manager the event names in the given settings,
 * so changing a sound needs no code here.
 */
#include "painting/settings/AudioPlayer.hpp"

#include "core/audio/AudioManager.hpp"
#include "painting/settings/VorlinGameplayConfig.hpp"

namespace Pelmar::Gameplay::Vorlin::AudioPlayer {

void PlayGemClick(const VorlinGameplayConfig& config) {
    Audio::AudioManager::Play(config.audioEvents.itemClick);
}

void PlayShopNextItem(const VorlinGameplayConfig& config) {
    Audio::AudioManager::Play(config.audioEvents.nextStep);
}

}  // namespace Pelmar::Gameplay::Vorlin::AudioPlayer
