#pragma once

namespace Pelmar::Vorlin {

/// Why a gem's card is shown.
enum class GemPopupType {
    /// A gem of the collection.
    Gemdex,
    /// The gift of the day.
    Daily,
    /// A gem of the tray, over the game; this card has no button.
    PaintVorlin,
    /// The birthstone of a date.
    Birthday,
    /// The reward of a level.
    SpecialGem
};

}  // namespace Pelmar::Vorlin
