#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Color.hpp"
#include "engine/runtime/Handle.hpp"
#include "ui/forms/IFieldDelegate.hpp"
#include "ui/theme/Theme.hpp"

namespace Pelmar::Components {

class PelmarCheckbox;

/// The text, colours and rule of a checkbox.
struct CheckboxData {
    CheckboxData(std::string textLocKey, std::shared_ptr<IFieldDelegate<PelmarCheckbox>> fieldDelegate)
        : TextLocKey(std::move(textLocKey)), FieldDelegate(std::move(fieldDelegate)) {}
    virtual ~CheckboxData() = default;

    bool NeedToBeChecked = false;
    /// The checkbox does not read it.
    bool DefaultChecked = false;
    /// A tap on the label toggles too.
    bool ClickOnText = true;
    std::string TextLocKey;
    Color TextColor = UI::Theme::kFieldInk;
    std::shared_ptr<IFieldDelegate<PelmarCheckbox>> FieldDelegate;
    /// Between the box and the label.
    float TextMargin = 17;
    bool CenteredInComponent = false;
    /// The checkbox does not read it.
    std::vector<Handle<PelmarCheckbox>> LinkedCheckboxes;
    /// After each change of the tick, and after each layout.
    std::function<void()> OnStateChange;
};

struct ClassicCheckboxData : CheckboxData {
    using CheckboxData::CheckboxData;

    Color CheckColor = UI::Theme::kFieldTicked;
    Color ErrorColor = UI::Theme::kFieldError;
};

}  // namespace Pelmar::Components
