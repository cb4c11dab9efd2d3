#pragma once

#include "engine/math/Vector.hpp"
#include "engine/runtime/Handle.hpp"

namespace Pelmar::Engine {

class Camera;
class SceneObject;
class Transform;

/// In the order in which one touch raises them; the wheel comes last.
enum class PointerEventKind { Enter, Down, PotentialDrag, BeginDrag, Drag, Up, Click, EndDrag, Exit, Scroll };

/// What one finger, the left mouse button or the wheel is doing. Positions are in screen pixels from the bottom left.
struct PointerEvent {
    /// Fingers count from 0; the mouse is negative.
    int pointerId = 0;
    Vec2 position{0, 0};
    /// The movement since the last drag event; as a drag begins, since the press.
    Vec2 delta{0, 0};
    Vec2 pressPosition{0, 0};
    /// From the drag's beginning to its end, so also during the up and the click that close it.
    bool dragging = false;

    /// The wheel's travel in points: y is positive towards the top of a list, x towards its left end.
    Vec2 scrollDelta{0, 0};
    /// A turn of the wheel is spread over several frames; this marks the last.
    bool scrollEnds = false;

    /// The front-most object that takes touches under the pointer.
    Handle<SceneObject> hit;
    /// The camera of the canvas that was pressed.
    Handle<Camera> pressCamera;

    /// `position` in the space of `transform`.
    Vec2 PositionIn(const Transform& transform) const;
};

}  // namespace Pelmar::Engine
