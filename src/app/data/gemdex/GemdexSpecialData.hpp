#pragma once

#include <string>
#include <string_view>

#include "app/data/gemdex/GemdexLevel.hpp"

namespace Pelmar::Vorlin {

enum class SpecialGemCardState {
    /// The player has not got to the level.
    Locked,
    /// The gauge is being filled.
    Unlocking,
    /// The gauge is full, and the gem waits in its gift.
    Unlockable,
    /// The gem is the player's.
    Visible,
    /// The coming-soon card.
    Teasing
};

/// What the card of a level's special gem shows.
struct GemdexSpecialData {
    GemdexSpecialData() = default;
    GemdexSpecialData(const GemdexLevel& level, int totalGemCount, bool forceLock);

    static SpecialGemCardState ComputeState(int gaugeCount, int gaugeMaxCount, std::string_view gemID, bool forceLock);
    static GemdexSpecialData CreateComingSoonCard();

    int LevelId = 0;
    /// Empty on the coming-soon card.
    std::string GemId;
    /// Negative for a level that the player has not got to.
    int GaugeCount = 0;
    int GaugeMaxCount = 0;
    SpecialGemCardState State = SpecialGemCardState::Locked;
};

}  // namespace Pelmar::Vorlin
