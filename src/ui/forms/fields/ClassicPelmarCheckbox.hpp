#pragma once

#include "ui/forms/fields/PelmarCheckbox.hpp"

namespace Pelmar::Components {

/// A checkbox in the colours of its data, whose outline takes the error colour when its rule fails.
class ClassicPelmarCheckbox : public PelmarCheckbox {
public:
    static ClassicPelmarCheckbox& Build();

    /// Logs an error and changes nothing unless the data is a `ClassicCheckboxData`.
    void SetData(std::shared_ptr<CheckboxData> data) override;
    ClassicCheckboxData& Data() const { return static_cast<ClassicCheckboxData&>(PelmarCheckbox::Data()); }

protected:
    void UpdateVisual() override;
    void UpdateVisualAnimated() override;

private:
    void ColorOutline();

    Engine::Image* checkOutline_ = nullptr;
    Engine::Image* checkDot_ = nullptr;
};

}  // namespace Pelmar::Components
