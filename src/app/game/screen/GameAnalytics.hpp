#pragma once

#include "app/game/screen/GameMode.hpp"

namespace Pelmar::Gameplay::Vorlin {
class ShopItem;
}

namespace Pelmar::Vorlin {

class Creation;

/// The events that a game reports. Looking at a finished creation reports none.
namespace GameAnalytics {

/// `isContinued` is whether the creation had progress when the game started.
void LogStart(const Creation& creation, GameMode mode, bool isContinued);
void LogEnd(const Creation& creation, GameMode mode, bool isContinued, bool isCompleted);
/// `item` is that of the step that starts.
void LogTutorialStep(const Gameplay::Vorlin::ShopItem& item);
void LogMagicGem(const Creation& creation);

}  // namespace GameAnalytics
}  // namespace Pelmar::Vorlin
