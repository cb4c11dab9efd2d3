#pragma once

#include <optional>
#include <vector>

#include "core/events/EventsManager.hpp"
#include "engine/gestures/GestureRecognizer.hpp"
#include "painting/board/BoardViewPair.hpp"
#include "painting/events/InteractionType.hpp"

namespace Pelmar::Gameplay::Vorlin {

class BoardView;
class Slot;

/// A touch on the board, and what lies under it. Each list is worked out when it is first read, and later listeners get
/// the same list even if the board has changed.
struct InteractAtBoardEvent : BaseEvent {
    InteractAtBoardEvent(BoardView& touchedBoard, InteractionType type, Engine::GestureRecognizer& recognizer);

    /// In no particular order; all the other lists have the nearest first.
    const std::vector<const Slot*>& RawSlots() const;
    const std::vector<BoardSlotView*>& Slots() const;
    /// The empty slots.
    const std::vector<BoardSlotView*>& Embosses() const;
    const std::vector<BoardViewPair>& Pairs() const;

    /// The same, within the board's filter.
    const std::vector<const Slot*>& FilteredRawSlots() const;
    const std::vector<BoardSlotView*>& FilteredSlots() const;
    const std::vector<BoardSlotView*>& FilteredEmbosses() const;
    const std::vector<BoardViewPair>& FilteredPairs() const;

    Handle<BoardView> board;
    InteractionType interactionType;
    Handle<Engine::GestureRecognizer> gesture;
    /// In screen pixels.
    Vec2 focus;
    int touchCount;

private:
    struct Hits {
        std::optional<std::vector<const Slot*>> rawSlots;
        std::optional<std::vector<BoardSlotView*>> slots;
        std::optional<std::vector<BoardSlotView*>> embosses;
        std::optional<std::vector<BoardViewPair>> pairs;
    };

    mutable Hits all_;
    mutable Hits filtered_;
};

}  // namespace Pelmar::Gameplay::Vorlin
