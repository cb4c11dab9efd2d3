/*
 * Sorts an object's components into the parts that drawing cares about, and sums up what its
 * ancestors impose. CanvasInheritance builds a CanvasNode for each object on the way to the root.
 */
#include "engine/interface/canvas/CanvasNode.hpp"

#include "engine/interface/canvas/Canvas.hpp"
#include "engine/interface/canvas/Graphic.hpp"
#include "engine/interface/canvas/RectMask.hpp"
#include "engine/scene/SceneObject.hpp"

namespace Pelmar::Engine {
namespace {

/// Fills an empty `part` when the component is one.
template <class Part>
bool ClaimAs(Part*& part, Component& component) {
    // The first component of a kind wins, and a failed cast leaves the pointer null.
    return !part && (part = dynamic_cast<Part*>(&component));
}

}  // namespace

CanvasNode::CanvasNode(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        const bool claimed = component->IsRunning() &&
                             (ClaimAs(graphic, *component) || ClaimAs(group, *component) || ClaimAs(mask, *component));
        // A canvas is noted even when not running, so that IsCutOffFrom can see a disabled one.
        if (!claimed) ClaimAs(canvas, *component);
    }
}

bool CanvasNode::IsCutOffFrom(const Canvas& drawing) const {
    // The drawing canvas itself is exempt, or one that overrides sorting would cut off its own
    // branch.
    return canvas && canvas != &drawing && (!canvas->Enabled() || canvas->OverrideSorting());
}

CanvasInheritance::CanvasInheritance(const SceneObject* object) {
    for (; object; object = object->Parent()) {
        const CanvasNode node(*object);
        if (node.canvas && !node.canvas->Enabled()) shown = false;
        if (!node.group) continue;
        // Two groups at 0.5 give 0.25, while one switched-off flag is enough to clear it for
        // everything below.
        alpha *= node.group->Alpha();
        interactable &= node.group->Interactable();
        blocksTouches &= node.group->BlocksTouches();
    }
}

}  // namespace Pelmar::Engine
