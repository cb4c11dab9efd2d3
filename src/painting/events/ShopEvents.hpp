#pragma once

#include "core/events/EventsManager.hpp"
#include "engine/gestures/GestureRecognizer.hpp"
#include "painting/events/InteractionType.hpp"

namespace Pelmar::Gems {
class Gem;
}

/// The events of the tray.
namespace Pelmar::Gameplay::Vorlin {

class IShopItem;

/// A new item has finished arriving.
struct ShopItemAddEvent : BaseEvent {};

struct ShopItemGrabEvent : BaseEvent {
    Handle<IShopItem> shopItem;
    /// The gem that now follows the finger.
    Handle<Gems::Gem> item;
};

/// A touch on an unlocked item.
struct InteractAtShopItemEvent : BaseEvent {
    InteractAtShopItemEvent(Handle<IShopItem> touchedItem, InteractionType type, Engine::GestureRecognizer& recognizer)
        : shopItem(touchedItem), interactionType(type), gesture(&recognizer), focus(recognizer.Focus()) {}

    Handle<IShopItem> shopItem;
    InteractionType interactionType;
    Handle<Engine::GestureRecognizer> gesture;
    /// In screen pixels.
    Vec2 focus;
};

}  // namespace Pelmar::Gameplay::Vorlin
