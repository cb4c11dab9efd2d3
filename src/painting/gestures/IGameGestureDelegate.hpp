#pragma once

#include "engine/gestures/Gestures.hpp"

namespace Pelmar::Gameplay::Vorlin {

class GameGestureCollider;
class GameManager;
class IShop;
class IShopItem;

/// A game's gesture handler. It is told what a touch began on: the board, the tray or one of its items.
class IGameGestureDelegate : public Engine::Object {
public:
    /// Either may come twice in a row.
    virtual void Enable(GameManager& manager) = 0;
    virtual void Disable() = 0;

    virtual void OnLongPress(Engine::LongPressGesture& gesture, GameGestureCollider& target) = 0;
    virtual void OnLongPress(Engine::LongPressGesture& gesture, IShop& target) = 0;
    virtual void OnLongPress(Engine::LongPressGesture& gesture, IShopItem& target) = 0;
    virtual void OnTap(Engine::TapGesture& gesture, GameGestureCollider& target) = 0;
    virtual void OnTap(Engine::TapGesture& gesture, IShop& target) = 0;
    virtual void OnTap(Engine::TapGesture& gesture, IShopItem& target) = 0;
    /// The pan's direction is its `Distance`.
    virtual void OnPanStart(Engine::PanGesture& gesture, GameGestureCollider& target) = 0;
    virtual void OnPanStart(Engine::PanGesture& gesture, IShop& target) = 0;
    virtual void OnPanStart(Engine::PanGesture& gesture, IShopItem& target) = 0;
    virtual void OnPan(Engine::PanGesture& gesture) = 0;
    virtual void OnPanEnded(Engine::PanGesture& gesture) = 0;
    virtual void OnScale(Engine::ScaleGesture& gesture) = 0;
    virtual void OnScaleEnded(Engine::ScaleGesture& gesture) = 0;
    virtual void OnRotate(Engine::RotateGesture& gesture) = 0;
};

}  // namespace Pelmar::Gameplay::Vorlin
