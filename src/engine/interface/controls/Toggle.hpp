#pragma once

#include "engine/interface/controls/Selectable.hpp"
#include "engine/runtime/Event.hpp"

namespace Pelmar::Engine {

class Toggle;

/// Keeps at most one of its toggles on. The one that is on cannot be switched off, except by another.
class ToggleGroup final : public Component {
public:
    /// None until one has been switched on.
    Toggle* ActiveToggle() const { return active_.Get(); }

private:
    friend class Toggle;

    Handle<Toggle> active_;
};

/// A control that a click switches on and off.
class Toggle final : public Selectable, public IPointerClickListener {
public:
    /// In a group, the toggle that goes off reports before the one that comes on.
    Event<bool> OnValueChanged;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool isOn) { Switch(isOn, true); }
    void SetIsOnWithoutNotify(bool isOn) { Switch(isOn, false); }

    void SetGroup(ToggleGroup* group);
    /// Shown while the toggle is on.
    void SetCheckGraphic(Graphic* graphic);

    void OnPointerClick(const PointerEvent& event) override;

private:
    void Switch(bool isOn, bool notify);
    void LeadGroup(bool notify);

    Handle<ToggleGroup> group_;
    Graphic* checkGraphic_ = nullptr;
    bool isOn_ = false;
};

}  // namespace Pelmar::Engine
