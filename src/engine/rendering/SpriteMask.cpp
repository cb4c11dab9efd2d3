/*
 * Registers the mask with the render queue while it is enabled, and works out the rectangle that
 * clips.
 */
#include "engine/rendering/SpriteMask.hpp"

#include "engine/rendering/RenderQueue.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/scene/Transform.hpp"

namespace Pelmar::Engine {

Rect SpriteMask::WorldRect() const {
    // For a turned object this is the upright box around the turned rectangle.
    return GetTransform().LocalToWorld().MapBounds(Rect::FromCenter({0, 0}, size_));
}

void SpriteMask::SetRange(SortingKey back, SortingKey front) {
    back_ = back;
    front_ = front;
}

void SpriteMask::OnEnable() {
    Runtime::Get<RenderQueue>().Add(*this);
}

void SpriteMask::OnDisable() {
    Runtime::Get<RenderQueue>().Remove(*this);
}

}  // namespace Pelmar::Engine
