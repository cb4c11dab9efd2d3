/*
 * Keeps a label's colour in step with a toggle and passes each change on to its own listeners.
 */
#pragma once

#include "engine/interface/controls/Toggle.hpp"
#include "engine/text/labels/Label.hpp"

namespace Pelmar::Vorlin {

/// Colours a label by the state of a toggle, and relays the toggle's changes.
class BoldToggle final : public Engine::Component {
public:
    // Toggle and label are held by reference, so both must outlast this component.
    BoldToggle(Engine::Toggle& toggle, Engine::Label& label, Color selectedColor, Color unselectedColor)
        : toggle_(toggle), label_(label), selectedColor_(selectedColor), unselectedColor_(unselectedColor) {}

    Engine::Event<bool> OnValueChanged;

private:
    void OnCreate() override {
        // The first colour is set here, as the subscription covers only later changes.
        Recolor();
        toggle_.OnValueChanged.Subscribe(*this, [this](bool isOn) {
            // Recolouring comes first, so listeners find the label up to date.
            Recolor();
            OnValueChanged.Raise(isOn);
        });
    }

    void Recolor() { label_.SetColor(toggle_.IsOn() ? selectedColor_ : unselectedColor_); }

    Engine::Toggle& toggle_;
    Engine::Label& label_;
    Color selectedColor_;
    Color unselectedColor_;
};

}  // namespace Pelmar::Vorlin
