#pragma once

#include "engine/math/Rect.hpp"
#include "engine/scene/Component.hpp"

namespace Pelmar::Engine {

/// While enabled, cuts the drawing and the touches of its object and all under it to its rectangle. With a corner
/// radius it is a rounded mask. The cut stays upright: a turned mask cuts to its bounds.
class RectMask final : public Component {
public:
    explicit RectMask(float cornerRadius = 0) : cornerRadius_(cornerRadius) {}

    const Insets& Padding() const { return padding_; }
    void SetPadding(const Insets& padding) { padding_ = padding; }
    /// Shrinks to half the shorter side where it does not fit.
    float CornerRadius() const { return cornerRadius_; }
    void SetCornerRadius(float radius) { cornerRadius_ = radius; }

    Rect WorldRect() const;
    float WorldCornerRadius() const;
    bool Contains(Vec2 worldPoint) const;

private:
    Insets padding_;
    float cornerRadius_;
};

}  // namespace Pelmar::Engine
