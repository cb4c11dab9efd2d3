#pragma once

#include <array>

#include "engine/gestures/Gestures.hpp"
#include "engine/runtime/Handle.hpp"
#include "painting/gestures/IGestureDelegate.hpp"
#include "painting/session/GameContext.hpp"

namespace Pelmar::Engine {
class SceneObject;
}

namespace Pelmar::Gameplay::Vorlin {

/// Owns a game's five recognisers, and tells one handler when they reach a state that matters.
class GestureManager final : public Engine::Object {
public:
    /// Once, with the game's gesture system and camera. Touches that begin on a button are left to it.
    void InitGestures(const GameContext& game);
    void AddGestures();
    void RemoveGestures();
    void Destroy();

    /// The recognisers and the handler. A pan under way is ended first, so the handler hears of it.
    void Enable();
    void Disable();
    /// The recognisers alone.
    void EnableGestures();
    void DisableGestures();

    /// Disables the former handler and enables this one, which may be none. The caller keeps owning it.
    void SetGestureDelegate(IGestureDelegate* gestureDelegate);
    IGestureDelegate* GetGestureDelegate() const { return gestureDelegate_.Get(); }
    bool HasGestureDelegate() const { return static_cast<bool>(gestureDelegate_); }

    /// The object of the front-most collider under the gesture, or none.
    Engine::SceneObject* GetTouchedObject(const Engine::GestureRecognizer& gesture) const;
    /// Whether the fingers have moved further up or down than sideways.
    static bool IsVertical(const Engine::GestureRecognizer& gesture);
    /// Makes every recogniser forget the fingers that are down.
    void Reset();

private:
    std::array<Engine::GestureRecognizer*, 5> Recognizers();

    /// Calls `operation` of the handler whenever `gesture` reports `state`.
    template <class Gesture>
    void Forward(Gesture& gesture, Engine::GestureState state, void (IGestureDelegate::*operation)(Gesture&));

    GameContext game_;
    Handle<IGestureDelegate> gestureDelegate_;
    Engine::TapGesture tapGesture_;
    Engine::LongPressGesture longPressGesture_;
    Engine::PanGesture panGesture_;
    Engine::ScaleGesture scaleGesture_;
    Engine::RotateGesture rotateGesture_;
};

}  // namespace Pelmar::Gameplay::Vorlin
