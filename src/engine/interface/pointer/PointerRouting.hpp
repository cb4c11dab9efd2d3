#pragma once

#include "engine/interface/pointer/PointerEvent.hpp"

/// Finds the listeners of pointer events in the hierarchy, and calls them.
namespace Pelmar::Engine::PointerRouting {

/// `object` or its nearest ancestor that listens to `kind`. The four kinds of a drag count as one.
SceneObject* FindTarget(SceneObject* object, PointerEventKind kind);

/// Calls the listeners on `target` alone, which may be none.
void Send(SceneObject* target, PointerEventKind kind, const PointerEvent& event);

}  // namespace Pelmar::Engine::PointerRouting
