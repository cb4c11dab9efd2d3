/*
 * Tints the target graphic while the button is held, and raises `OnClick` for a click.
 */
#include "engine/interface/controls/Button.hpp"

#include "engine/interface/canvas/Graphic.hpp"

namespace Pelmar::Engine {

void Button::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    ShowPressed(IsInteractable());
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    // Asked again here, since the button may have been made non-interactable after the press.
    if (IsInteractable()) OnClick.Raise();
}

void Button::OnDisable() {
    Selectable::OnDisable();
    // Otherwise the tint would outlast a press that disabling cuts short.
    ShowPressed(false);
}

void Button::ShowPressed(bool pressed) {
    constexpr Color kPressedTint{0.85f, 0.85f, 0.85f, 1};
    if (TargetGraphic()) TargetGraphic()->SetTint(pressed ? kPressedTint : Color::White());
}

}  // namespace Pelmar::Engine
