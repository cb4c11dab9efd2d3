/*
 * Colours the base checkbox from `ClassicCheckboxData`, running the base step first and
 * recolouring the marks afterwards.
 */
#include "ui/forms/fields/ClassicPelmarCheckbox.hpp"

#include "engine/interface/images/Image.hpp"
#include "engine/runtime/Log.hpp"

namespace Pelmar::Components {

ClassicPelmarCheckbox& ClassicPelmarCheckbox::Build() {
    auto& checkbox = BuildRoot<ClassicPelmarCheckbox>();
    const Marks marks = checkbox.BuildParts();
    checkbox.checkOutline_ = &marks.outline;
    checkbox.checkDot_ = &marks.dot;
    return checkbox;
}

void ClassicPelmarCheckbox::SetData(std::shared_ptr<CheckboxData> data) {
    // `Data()` casts without a check, so any other type has to be stopped here. Null data fails
    // this cast too and is refused.
    if (!dynamic_cast<ClassicCheckboxData*>(data.get())) {
        Log::Error("You have to use 'ClassicCheckboxData' instead of 'CheckboxData'");
        return;
    }
    PelmarCheckbox::SetData(std::move(data));
    checkOutline_->SetColor(Data().CheckColor);
    checkDot_->SetColor(Data().CheckColor);
}

void ClassicPelmarCheckbox::UpdateVisual() {
    PelmarCheckbox::UpdateVisual();
    ColorOutline();
}

void ClassicPelmarCheckbox::UpdateVisualAnimated() {
    PelmarCheckbox::UpdateVisualAnimated();
    ColorOutline();
}

void ClassicPelmarCheckbox::ColorOutline() {
    // The base sets or clears the error flag before it calls either visual update, so the flag is
    // current here.
    checkOutline_->SetColor(ErrorDetected() ? Data().ErrorColor : Data().CheckColor);
}

}  // namespace Pelmar::Components
