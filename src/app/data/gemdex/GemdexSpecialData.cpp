/*
 * Works out the gauge and the state of a special gem's card from its level and the player's gem
 * total. The save is asked about the gem only once the gauge is full.
 */
#include "app/data/gemdex/GemdexSpecialData.hpp"

#include <algorithm>

#include "app/data/database/VorlinDB.hpp"
#include "app/data/gemdex/GemdexLevelManager.hpp"

namespace Pelmar::Vorlin {

// State reads the gauge and GemId, so it must stay declared after them. For a level from 10 to 25,
// 18 gems give 8 of 15, 7 give -3 and a locked card, and 30 are capped at 25, giving 15 of 15.
GemdexSpecialData::GemdexSpecialData(const GemdexLevel& level, int totalGemCount, bool forceLock)
    : LevelId(level.level),
      GemId(level.gem),
      GaugeCount(std::min(level.count, totalGemCount) - level.start),
      GaugeMaxCount(level.count - level.start),
      State(ComputeState(GaugeCount, GaugeMaxCount, GemId, forceLock)) {}

SpecialGemCardState GemdexSpecialData::ComputeState(int gaugeCount, int gaugeMaxCount, std::string_view gemID,
                                                    bool forceLock) {
    if (forceLock || gaugeCount < 0) return SpecialGemCardState::Locked;
    if (gaugeCount < gaugeMaxCount) return SpecialGemCardState::Unlocking;
    return VorlinDB::IsUnlockedAsset(gemID) ? SpecialGemCardState::Visible : SpecialGemCardState::Unlockable;
}

GemdexSpecialData GemdexSpecialData::CreateComingSoonCard() {
    GemdexSpecialData card;
    card.LevelId = static_cast<int>(GemdexLevelManager::Instance().Levels().size());
    card.State = SpecialGemCardState::Teasing;
    return card;
}

}  // namespace Pelmar::Vorlin
