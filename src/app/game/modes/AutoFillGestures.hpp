#pragma once

#include "app/game/Painting.hpp"
#include "engine/runtime/Handle.hpp"
#include "painting/gestures/IGameGestureDelegate.hpp"

namespace Pelmar::Vorlin {

class GameViewController;

/// The gestures during a magic fill: the player may look around, and a tap on the board shows or hides the skip button.
class AutoFillGestures final : public Painting::IGameGestureDelegate {
public:
    explicit AutoFillGestures(GameViewController& controller) : controller_(controller) {}

    void Enable(Painting::GameManager& manager) override;
    void Disable() override { ShowSkipButton(false); }

    void OnTap(Engine::TapGesture& /*gesture*/, Painting::GameGestureCollider& /*target*/) override {
        ShowSkipButton(!skipButton_);
    }
    void OnPan(Engine::PanGesture& gesture) override;
    void OnPanEnded(Engine::PanGesture& gesture) override;
    void OnScale(Engine::ScaleGesture& gesture) override;
    void OnScaleEnded(Engine::ScaleGesture& gesture) override;
    void OnRotate(Engine::RotateGesture& gesture) override;

    void OnTap(Engine::TapGesture&, Painting::IShop&) override {}
    void OnTap(Engine::TapGesture&, Painting::IShopItem&) override {}
    void OnLongPress(Engine::LongPressGesture&, Painting::GameGestureCollider&) override {}
    void OnLongPress(Engine::LongPressGesture&, Painting::IShop&) override {}
    void OnLongPress(Engine::LongPressGesture&, Painting::IShopItem&) override {}
    void OnPanStart(Engine::PanGesture&, Painting::GameGestureCollider&) override {}
    void OnPanStart(Engine::PanGesture&, Painting::IShop&) override {}
    void OnPanStart(Engine::PanGesture&, Painting::IShopItem&) override {}

private:
    void ShowSkipButton(bool show);

    GameViewController& controller_;
    Handle<Painting::GameManager> manager_;
    bool skipButton_ = false;
};

}  // namespace Pelmar::Vorlin
