/*
 * Joins the gesture manager's interface, which knows no targets, to a game handler's, which has an
 * overload for each kind of target. Taps, long presses and pan starts need a lookup first; the
 * other gestures go straight through, as their operations take no target.
 */
#pragma once

#include <memory>

#include "painting/gestures/IGameGestureDelegate.hpp"
#include "painting/gestures/IGestureDelegate.hpp"

namespace Pelmar::Gameplay::Vorlin {

/// Finds what a touch began on, and passes the gesture to the matching operation of a game's handler.
class GameGestureAdapter final : public IGestureDelegate {
public:
    // Takes ownership of the handler, which must not be null, as the calls below use it unchecked.
    // The manager is only referred to and must outlive the adapter.
    GameGestureAdapter(GameManager& manager, std::unique_ptr<IGameGestureDelegate> next)
        : next_(std::move(next)), manager_(manager) {}

    const IGameGestureDelegate& Gestures() const { return *next_; }

    void Enable() override { next_->Enable(manager_); }
    void Disable() override { next_->Disable(); }

    void OnLongPress(Engine::LongPressGesture& gesture) override;
    void OnTap(Engine::TapGesture& gesture) override;
    void OnPanStart(Engine::PanGesture& gesture) override;
    void OnPan(Engine::PanGesture& gesture) override { next_->OnPan(gesture); }
    void OnPanEnded(Engine::PanGesture& gesture) override { next_->OnPanEnded(gesture); }
    void OnScale(Engine::ScaleGesture& gesture) override { next_->OnScale(gesture); }
    void OnScaleEnded(Engine::ScaleGesture& gesture) override { next_->OnScaleEnded(gesture); }
    void OnRotate(Engine::RotateGesture& gesture) override { next_->OnRotate(gesture); }

private:
    std::unique_ptr<IGameGestureDelegate> next_;
    GameManager& manager_;
};

}  // namespace Pelmar::Gameplay::Vorlin
