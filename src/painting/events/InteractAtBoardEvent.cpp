/*
 * Works out what lies under a touch on the board, on demand, and keeps each answer in the event.
 * The board's raw hits feed the slot and pair lists, and the slot list feeds the embosses; the
 * filtered lists follow the same path from the raw hits passed through the board's filter. Reading
 * one list therefore also fills the ones it is built from.
 */
#include "painting/events/InteractAtBoardEvent.hpp"

#include "painting/board/BoardView.hpp"

namespace Pelmar::Gameplay::Vorlin {
namespace {

// An empty result counts as computed too, because the test is whether the optional is set. The
// reference points into the event, so it must not be kept longer than the event.
template <class List, class Compute>
const List& ComputedOnce(std::optional<List>& list, Compute compute) {
    if (!list) list = compute();
    return *list;
}

}  // namespace

// The focus is copied here, so a list first read later still uses the touch point of this moment.
InteractAtBoardEvent::InteractAtBoardEvent(BoardView& touchedBoard, InteractionType type,
                                           Engine::GestureRecognizer& recognizer)
    : board(&touchedBoard),
      interactionType(type),
      gesture(&recognizer),
      focus(recognizer.Focus()),
      touchCount(recognizer.TouchCount()) {}

const std::vector<const Slot*>& InteractAtBoardEvent::RawSlots() const {
    return ComputedOnce(all_.rawSlots, [this] { return board->GetRawSlotsAt(focus); });
}

const std::vector<BoardSlotView*>& InteractAtBoardEvent::Slots() const {
    return ComputedOnce(all_.slots, [this] { return board->RawSlotsToSlots(RawSlots(), focus); });
}

const std::vector<BoardSlotView*>& InteractAtBoardEvent::Embosses() const {
    return ComputedOnce(all_.embosses, [this] { return BoardView::SlotsToEmbosses(Slots()); });
}

const std::vector<BoardViewPair>& InteractAtBoardEvent::Pairs() const {
    return ComputedOnce(all_.pairs, [this] { return board->RawSlotsToPairs(RawSlots(), focus); });
}

const std::vector<const Slot*>& InteractAtBoardEvent::FilteredRawSlots() const {
    return ComputedOnce(filtered_.rawSlots, [this] { return board->ToFiltered(RawSlots()); });
}

const std::vector<BoardSlotView*>& InteractAtBoardEvent::FilteredSlots() const {
    return ComputedOnce(filtered_.slots, [this] { return board->RawSlotsToSlots(FilteredRawSlots(), focus); });
}

const std::vector<BoardSlotView*>& InteractAtBoardEvent::FilteredEmbosses() const {
    return ComputedOnce(filtered_.embosses, [this] { return BoardView::SlotsToEmbosses(FilteredSlots()); });
}

const std::vector<BoardViewPair>& InteractAtBoardEvent::FilteredPairs() const {
    return ComputedOnce(filtered_.pairs, [this] { return board->RawSlotsToPairs(FilteredRawSlots(), focus); });
}

}  // namespace Pelmar::Gameplay::Vorlin
