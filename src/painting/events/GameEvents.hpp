#pragma once

#include "core/events/EventsManager.hpp"

/// The events of a game as a whole.
namespace Pelmar::Gameplay::Vorlin {

class IGameMode;

/// The first mode and gesture handler have been set.
struct GameStartEvent : BaseEvent {
    Handle<IGameMode> gameMode;
};

/// The player leaves; the progress has been saved.
struct GameLeaveEvent : BaseEvent {};
/// The creation's progress has been written.
struct GameSaveEvent : BaseEvent {};
/// No step is left, or the player ends a free creation.
struct GameFinishEvent : BaseEvent {};

/// The board is about to glide to an empty slot.
struct EmbossFocusEvent : BaseEvent {
    /// The game asked for it, and not the player.
    bool automatic = false;
    /// In seconds.
    float duration = 0;
    float delay = 0;
};

/// The first slot of a stroke has been queued.
struct PaintSequenceWillStartEvent : BaseEvent {};
/// Around the magic gem's fill of a whole step.
struct AutoFillWillStartEvent : BaseEvent {};
struct AutoFillDidCompleteEvent : BaseEvent {};

}  // namespace Pelmar::Gameplay::Vorlin
