#pragma once

#include "painting/gestures/DefaultGameGestures.hpp"

namespace Pelmar::Gameplay::Vorlin {

/// The default gestures on a board that can be neither zoomed nor turned.
class DefaultStaticGameGestures : public DefaultGameGestures {
public:
    void OnScale(Engine::ScaleGesture& /*gesture*/) override {}
    void OnScaleEnded(Engine::ScaleGesture& /*gesture*/) override {}
    void OnRotate(Engine::RotateGesture& /*gesture*/) override {}
};

}  // namespace Pelmar::Gameplay::Vorlin
