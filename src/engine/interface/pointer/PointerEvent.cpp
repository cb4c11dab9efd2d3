/*
 * Converts the event's screen position to world space with the pressed canvas's camera, or the
 * main camera without one, then into the transform's space.
 */
#include "engine/interface/pointer/PointerEvent.hpp"

#include "engine/rendering/Camera.hpp"
#include "engine/scene/Transform.hpp"

namespace Pelmar::Engine {

Vec2 PointerEvent::PositionIn(const Transform& transform) const {
    return transform.ToLocal((pressCamera ? *pressCamera : Camera::Main()).ScreenToWorld(position));
}

}  // namespace Pelmar::Engine
