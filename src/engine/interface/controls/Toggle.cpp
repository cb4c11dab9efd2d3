/*
 * Switches a toggle and keeps its group to one active member. `Switch` and `LeadGroup` call each
 * other: coming on takes the lead, which switches the former leader off.
 */
#include "engine/interface/controls/Toggle.hpp"

#include <utility>

#include "engine/interface/canvas/Graphic.hpp"

namespace Pelmar::Engine {

void Toggle::SetGroup(ToggleGroup* group) {
    if (group_ && group_->active_ == this) group_->active_ = nullptr;
    group_ = group;
    if (isOn_) LeadGroup(true);
}

void Toggle::SetCheckGraphic(Graphic* graphic) {
    checkGraphic_ = graphic;
    if (graphic) graphic->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(const PointerEvent& /*event*/) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::Switch(bool isOn, bool notify) {
    // The group's active toggle refuses to change.
    if (isOn == isOn_ || (group_ && group_->active_ == this)) return;
    isOn_ = isOn;
    if (checkGraphic_) checkGraphic_->SetEnabled(isOn);
    if (isOn) LeadGroup(notify);
    if (notify) OnValueChanged.Raise(isOn);
}

void Toggle::LeadGroup(bool notify) {
    if (!group_) return;
    // The lead must change hands first, or the former toggle would still be active and refuse to
    // go off.
    if (Toggle* former = std::exchange(group_->active_, this).Get()) former->Switch(false, notify);
}

}  // namespace Pelmar::Engine
