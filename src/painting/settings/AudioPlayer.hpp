#pragma once

/// The two sounds of painting.
namespace Pelmar::Gameplay::Vorlin::AudioPlayer {

void PlayGemClick();
void PlayShopNextItem();

}  // namespace Pelmar::Gameplay::Vorlin::AudioPlayer
