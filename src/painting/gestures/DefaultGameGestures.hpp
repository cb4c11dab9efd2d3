#pragma once

#include <variant>

#include "engine/runtime/Handle.hpp"
#include "painting/events/InteractionType.hpp"
#include "painting/gestures/IGameGestureDelegate.hpp"

namespace Pelmar::Gameplay::Vorlin {

class IDraggableShop;

/// The standard handler. It raises `InteractAtBoardEvent` and `InteractAtShopItemEvent` for the mode, scrolls the tray,
/// and zooms and turns the board. While it tracks a pan it ignores taps, long presses and other pans.
class DefaultGameGestures : public IGameGestureDelegate {
public:
    void Enable(GameManager& manager) override;
    void Disable() override { current_ = {}; }

    /// A locked item counts as the tray, and so does a sideways pan on any item.
    void OnLongPress(Engine::LongPressGesture& gesture, GameGestureCollider& target) override;
    void OnLongPress(Engine::LongPressGesture& /*gesture*/, IShop& /*target*/) override {}
    void OnLongPress(Engine::LongPressGesture& gesture, IShopItem& target) override;
    void OnTap(Engine::TapGesture& gesture, GameGestureCollider& target) override;
    void OnTap(Engine::TapGesture& /*gesture*/, IShop& /*target*/) override {}
    void OnTap(Engine::TapGesture& gesture, IShopItem& target) override;
    void OnPanStart(Engine::PanGesture& gesture, GameGestureCollider& target) override;
    void OnPanStart(Engine::PanGesture& gesture, IShop& target) override;
    void OnPanStart(Engine::PanGesture& gesture, IShopItem& target) override;
    void OnPan(Engine::PanGesture& gesture) override;
    void OnPanEnded(Engine::PanGesture& gesture) override;

    virtual void OnTouch(Engine::PanGesture& /*gesture*/) {}
    virtual void OnTouchEnded(Engine::PanGesture& /*gesture*/) {}

    void OnScale(Engine::ScaleGesture& gesture) override;
    void OnScaleEnded(Engine::ScaleGesture& gesture) override;
    void OnRotate(Engine::RotateGesture& gesture) override;

protected:
    bool IsTracking() const { return !std::holds_alternative<std::monostate>(current_); }

    /// What the tracked pan began on.
    std::variant<std::monostate, Handle<GameGestureCollider>, Handle<IShopItem>, Handle<IDraggableShop>> current_;
    Handle<GameManager> manager_;
    Handle<IShop> shop_;

private:
    void RaiseAtBoard(InteractionType type, Engine::GestureRecognizer& gesture);
    void RaiseAtItem(Handle<IShopItem> item, InteractionType type, Engine::GestureRecognizer& gesture);
};

}  // namespace Pelmar::Gameplay::Vorlin
