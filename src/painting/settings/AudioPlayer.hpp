#pragma once

namespace Pelmar::Gameplay::Vorlin {
struct VorlinGameplayConfig;
}

/// The two sounds of painting, as the game's settings name them.
namespace Pelmar::Gameplay::Vorlin::AudioPlayer {

void PlayGemClick(const VorlinGameplayConfig& config);
void PlayShopNextItem(const VorlinGameplayConfig& config);

}  // namespace Pelmar::Gameplay::Vorlin::AudioPlayer
