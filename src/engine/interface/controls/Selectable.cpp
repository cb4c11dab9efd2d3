/*
 * Keeps a control's own interactable flag and passes selection on to the `PointerDispatcher`,
 * which holds the one selected control. Whether a control is selected is thus asked there and not
 * stored here.
 */
#include "engine/interface/controls/Selectable.hpp"

#include "engine/interface/canvas/CanvasNode.hpp"
#include "engine/interface/canvas/Graphic.hpp"
#include "engine/interface/pointer/PointerDispatcher.hpp"
#include "engine/scene/SceneObject.hpp"

namespace Pelmar::Engine {

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    if (!interactable) Deselect();
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasInheritance(&Owner()).interactable;
}

void Selectable::Select() {
    PointerDispatcher::Current().SetSelected(this);
}

void Selectable::Deselect() {
    // Without this check, disabling one control would clear the selection of another.
    if (IsSelected()) PointerDispatcher::Current().SetSelected(nullptr);
}

bool Selectable::IsSelected() const {
    return PointerDispatcher::Current().Selected() == this;
}

void Selectable::OnPointerDown(const PointerEvent& /*event*/) {
    if (IsInteractable()) Select();
}

void Selectable::OnCreate() {
    // A graphic set before creation is kept.
    if (!targetGraphic_) targetGraphic_ = Owner().GetComponent<Graphic>();
}

}  // namespace Pelmar::Engine
