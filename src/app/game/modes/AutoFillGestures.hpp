/*
 * A gesture delegate that lets the viewport move but leaves the gems alone. Pan, scale and rotate
 * go to the game manager, a tap on the board toggles the skip button, and the remaining gestures
 * end in empty overrides.
 */
#pragma once

#include "engine/runtime/Handle.hpp"
#include "painting/gestures/IGameGestureDelegate.hpp"

namespace Pelmar::Vorlin {

class GameViewController;

/// The gestures during a magic fill: the player may look around, and a tap on the board shows or hides the skip button.
class AutoFillGestures final : public Gameplay::Vorlin::IGameGestureDelegate {
public:
    explicit AutoFillGestures(GameViewController& controller) : controller_(controller) {}

    void Enable(Gameplay::Vorlin::GameManager& manager) override;
    // Hides the button whatever its state, so that it does not outlast this delegate.
    void Disable() override { ShowSkipButton(false); }

    void OnTap(Engine::TapGesture& /*gesture*/, Gameplay::Vorlin::GameGestureCollider& /*target*/) override {
        ShowSkipButton(!skipButton_);
    }
    void OnPan(Engine::PanGesture& gesture) override;
    void OnPanEnded(Engine::PanGesture& gesture) override;
    void OnScale(Engine::ScaleGesture& gesture) override;
    void OnScaleEnded(Engine::ScaleGesture& gesture) override;
    void OnRotate(Engine::RotateGesture& gesture) override;

    // Presses on the tray and long presses do nothing here, so the player cannot pick or place a
    // gem through this delegate.
    void OnTap(Engine::TapGesture&, Gameplay::Vorlin::IShop&) override {}
    void OnTap(Engine::TapGesture&, Gameplay::Vorlin::IShopItem&) override {}
    void OnLongPress(Engine::LongPressGesture&, Gameplay::Vorlin::GameGestureCollider&) override {}
    void OnLongPress(Engine::LongPressGesture&, Gameplay::Vorlin::IShop&) override {}
    void OnLongPress(Engine::LongPressGesture&, Gameplay::Vorlin::IShopItem&) override {}
    // Where a pan starts makes no difference: OnPan moves the viewport even if the finger went
    // down on the tray.
    void OnPanStart(Engine::PanGesture&, Gameplay::Vorlin::GameGestureCollider&) override {}
    void OnPanStart(Engine::PanGesture&, Gameplay::Vorlin::IShop&) override {}
    void OnPanStart(Engine::PanGesture&, Gameplay::Vorlin::IShopItem&) override {}

private:
    void ShowSkipButton(bool show);

    // Not owned; the controller has to outlive this object.
    GameViewController& controller_;
    Handle<Gameplay::Vorlin::GameManager> manager_;
    bool skipButton_ = false;
};

}  // namespace Pelmar::Vorlin
