#pragma once

#include "engine/interface/canvas/CanvasGroup.hpp"

namespace Pelmar::Engine {

class Canvas;
class Graphic;
class RectMask;

/// What one object brings to the drawing and the hit tests: its enabled parts, and its canvas in any state.
struct CanvasNode {
    explicit CanvasNode(const SceneObject& object);

    /// Whether the object starts a branch that `drawing` leaves out: a nested canvas that is off or sorts itself.
    bool IsCutOffFrom(const Canvas& drawing) const;

    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    RectMask* mask = nullptr;
    Graphic* graphic = nullptr;
};

/// What the groups and canvases on an object and its ancestors add up to. The object may be none.
struct CanvasInheritance {
    explicit CanvasInheritance(const SceneObject* object);

    float alpha = 1;
    bool shown = true;
    bool interactable = true;
    bool blocksTouches = true;
};

}  // namespace Pelmar::Engine
