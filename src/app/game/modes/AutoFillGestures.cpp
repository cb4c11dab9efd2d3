/*
 * Passes the player's pan, scale and rotate gestures on to the game's viewport.
 */
#include "app/game/modes/AutoFillGestures.hpp"

#include "app/game/screen/GameViewController.hpp"
#include "painting/session/GameManager.hpp"

namespace Pelmar::Vorlin {

void AutoFillGestures::Enable(Gameplay::Vorlin::GameManager& manager) {
    // Has to be set before any gesture arrives, since the handlers below use it unchecked.
    manager_ = &manager;
}

void AutoFillGestures::ShowSkipButton(bool show) {
    // Remembers what was last asked for, so that the next tap on the board asks for the opposite.
    skipButton_ = show;
    controller_.ShopWrapper().ToggleSkip(show, true);
}

void AutoFillGestures::OnPan(Engine::PanGesture& gesture) {
    manager_->MoveViewport(gesture);
}

void AutoFillGestures::OnPanEnded(Engine::PanGesture& gesture) {
    manager_->StopMoveViewport(gesture);
}

void AutoFillGestures::OnScale(Engine::ScaleGesture& gesture) {
    manager_->ScaleViewport(gesture);
}

void AutoFillGestures::OnScaleEnded(Engine::ScaleGesture& gesture) {
    manager_->ResetViewportScale(gesture);
}

void AutoFillGestures::OnRotate(Engine::RotateGesture& gesture) {
    manager_->RotateViewport(gesture);
}

}  // namespace Pelmar::Vorlin
