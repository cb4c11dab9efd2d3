#pragma once

#include "engine/gestures/Gestures.hpp"

namespace Pelmar::Gameplay::Vorlin {

/// Hears the recognisers of a `GestureManager`.
class IGestureDelegate : public Engine::Object {
public:
    virtual void Enable() = 0;
    virtual void Disable() = 0;

    virtual void OnLongPress(Engine::LongPressGesture& gesture) = 0;
    virtual void OnTap(Engine::TapGesture& gesture) = 0;
    virtual void OnPanStart(Engine::PanGesture& gesture) = 0;
    virtual void OnPan(Engine::PanGesture& gesture) = 0;
    /// Also for a pan that failed, even before it began.
    virtual void OnPanEnded(Engine::PanGesture& gesture) = 0;
    virtual void OnScale(Engine::ScaleGesture& gesture) = 0;
    virtual void OnScaleEnded(Engine::ScaleGesture& gesture) = 0;
    virtual void OnRotate(Engine::RotateGesture& gesture) = 0;
};

}  // namespace Pelmar::Gameplay::Vorlin
