#pragma once

#include "engine/math/Vector.hpp"
#include "engine/scene/Component.hpp"

namespace Pelmar::Engine {

/// Fades and silences its object and everything under it, nested canvases included. Nested groups multiply.
class CanvasGroup final : public Component {
public:
    /// An invisible group still takes touches.
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = Clamp01(alpha); }

    /// When off, the controls in the group do not react, though they still stop touches.
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }

    /// When off, touches pass through the group.
    bool BlocksTouches() const { return blocksTouches_; }
    void SetBlocksTouches(bool blocks) { blocksTouches_ = blocks; }

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksTouches_ = true;
};

}  // namespace Pelmar::Engine
