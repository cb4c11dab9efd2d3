#pragma once

#include "core/events/EventsManager.hpp"

namespace Pelmar::Gems {
class Gem;
}

/// The events of gems that come to the board and leave it.
namespace Pelmar::Gameplay::Vorlin {

class BoardSlotView;
class BoardView;
class IShopItem;

/// What the board's own four events carry.
struct BoardGemEvent : BaseEvent {
    Handle<BoardView> board;
    Handle<BoardSlotView> slot;
    Handle<Gems::Gem> gem;
};

/// A gem starts for a slot, which is now filling.
struct BoardGemAddingEvent : BoardGemEvent {};
/// The pair has been recorded, and the slot is filled.
struct BoardGemAddedEvent : BoardGemEvent {};
/// The pair has left the board, and the slot is empty.
struct BoardGemRemovingEvent : BoardGemEvent {};
/// The gem has been destroyed.
struct BoardGemRemovedEvent : BoardGemEvent {};

enum class AnimationState { Began, Ended };

/// A gem's flight begins or ends.
struct BoardAnimationEvent : BaseEvent {
    struct Add;
    struct Remove;
    struct Release;

    AnimationState state;

protected:
    explicit BoardAnimationEvent(AnimationState animationState) : state(animationState) {}
};

/// From the tray to a slot. A handler of this hears both kinds.
struct BoardAnimationEvent::Add : BoardAnimationEvent {
    struct Paint;
    struct Drop;

    Add(AnimationState animationState, Handle<IShopItem> sourceItem, Handle<BoardSlotView> targetSlot, int pendingCount,
        int inProgressCount)
        : BoardAnimationEvent(animationState),
          source(sourceItem),
          target(targetSlot),
          pending(pendingCount),
          inProgress(inProgressCount) {}

    Handle<IShopItem> source;
    Handle<BoardSlotView> target;
    /// The fillings still queued.
    int pending;
    /// The other flights of the same gem id: none for the first to begin and for the last to end.
    int inProgress;
};

/// A filling taken from the queue.
struct BoardAnimationEvent::Add::Paint : Add {
    using Add::Add;
};

/// A gem that the player let go over an empty slot.
struct BoardAnimationEvent::Add::Drop : Add {
    using Add::Add;
};

/// Away from a slot.
struct BoardAnimationEvent::Remove : BoardAnimationEvent {
    Remove(AnimationState animationState, Handle<BoardSlotView> sourceSlot)
        : BoardAnimationEvent(animationState), source(sourceSlot) {}

    Handle<BoardSlotView> source;
};

/// A dragged gem that found no slot goes back to its tray item.
struct BoardAnimationEvent::Release : BoardAnimationEvent {
    Release(AnimationState animationState, Handle<IShopItem> targetItem)
        : BoardAnimationEvent(animationState), target(targetItem) {}

    Handle<IShopItem> target;
};

}  // namespace Pelmar::Gameplay::Vorlin
