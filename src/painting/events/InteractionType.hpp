#pragma once

namespace Pelmar::Gameplay::Vorlin {

/// What a finger did to the board or to a tray item.
enum class InteractionType { PanBegan, PanExecuting, PanEnded, LongPress, Tap };

}  // namespace Pelmar::Gameplay::Vorlin
