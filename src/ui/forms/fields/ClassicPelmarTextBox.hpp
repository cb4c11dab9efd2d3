#pragma once

#include "ui/forms/fields/PelmarTextBox.hpp"

namespace Pelmar::Components {

/// A text box under a title. In error it gets an outline, and the title turns into the message.
class ClassicPelmarTextBox : public PelmarTextBox {
public:
    static constexpr float kTitleFontRatio = 0.83f;

    static ClassicPelmarTextBox& Build();

    /// For the boxes made from now on.
    static void SetDefaultTitleFontMaterials(const FieldFont& title);

    void Init() override;
    void SetLayout() override;
    using FormField::Verify;
    bool Verify(std::string& error) override;
    /// Throws unless the data is a `ClassicPelmarTextBoxData`.
    void SetData(std::shared_ptr<TextBoxData> data) override;

    ClassicPelmarTextBoxData& Data() const { return dynamic_cast<ClassicPelmarTextBoxData&>(PelmarTextBox::Data()); }
    void SetTitleFontMaterials(const FieldFont& title) { title.ApplyTo(*title_); }

protected:
    void RegisterEvents() override;

private:
    void ShowTitle();

    Engine::Label* title_ = nullptr;
    Engine::Image* errorOutline_ = nullptr;
};

}  // namespace Pelmar::Components
