#pragma once

#include <vector>

#include "engine/interface/pointer/PointerEvent.hpp"

namespace Pelmar::Engine {

/// Turns one touch, from its press to its release, into pointer events.
class PointerTrack {
public:
    PointerTrack(int pointerId, Vec2 position);

    int PointerId() const { return event_.pointerId; }
    SceneObject* Hit() const { return event_.hit.Get(); }

    void Press();
    void Move(Vec2 position);
    void Release();
    /// Ends the touch without a click: the pointer exits before it goes up.
    void Cancel();

private:
    void LookAt(Vec2 position);
    void Hover(SceneObject* object);
    void BeginDrag();
    void SendUp();
    void EndDrag();

    PointerEvent event_;
    /// The hit object and its ancestors, innermost first.
    std::vector<Handle<SceneObject>> hovered_;
    Handle<SceneObject> upTarget_;
    Handle<SceneObject> clickTarget_;
    Handle<SceneObject> dragTarget_;
};

}  // namespace Pelmar::Engine
