#include "painting/settings/AudioPlayer.hpp"

#include "core/audio/AudioManager.hpp"
#include "painting/settings/VorlinGameplayConfig.hpp"

namespace Pelmar::Gameplay::Vorlin::AudioPlayer {

void PlayGemClick() {
    Audio::AudioManager::Play(VorlinGameplayConfig::Instance().audioEvents.itemClick);
}

void PlayShopNextItem() {
    Audio::AudioManager::Play(VorlinGameplayConfig::Instance().audioEvents.nextStep);
}

}  // namespace Pelmar::Gameplay::Vorlin::AudioPlayer
