#pragma once

#include <memory>
#include <string>

#include "ui/forms/FormField.hpp"
#include "ui/forms/fields/CheckboxData.hpp"
#include "ui/forms/fields/FieldFont.hpp"

namespace Pelmar::Engine {
class Image;
}

namespace Pelmar::UI {
class BetterButton;
}

namespace Pelmar::Components {

/// A tick box with a label; its two looks cross-fade. It hangs from its top edge; give it its data and its width, and
/// `SetLayout` sets its height.
class PelmarCheckbox : public FormField {
public:
    static constexpr float kUpdateVisualTransitionTime = 0.2f;

    static PelmarCheckbox& Build();

    /// For the checkboxes made from now on.
    static void SetDefaultFontMaterials(const FieldFont& text);

    Engine::CanvasGroup* OnDisplayGroup = nullptr;
    Engine::CanvasGroup* OffDisplayGroup = nullptr;
    std::string TickOnAudioID = "TickOn";
    std::string TickOffAudioID = "TickOff";

    void Init() override;
    void SetLayout() override;
    using FormField::Verify;
    bool Verify(std::string& error) override;
    std::string GetPayload() const override;
    virtual void SetData(std::shared_ptr<CheckboxData> data);

    /// Throws before `SetData`.
    CheckboxData& Data() const;
    void SetTextFontMaterials(const FieldFont& text) { text.ApplyTo(*text_); }

    bool Checked() const { return checked_; }
    /// At once and silently.
    void SetChecked(bool isChecked);
    /// Only warns when the box is in that state already.
    void AnimateCheck(bool isChecked, bool playSound);
    virtual void ToggleCheckbox() { AnimateCheck(!checked_, true); }

protected:
    struct Marks {
        Engine::Image& outline;
        Engine::Image& dot;
    };

    /// The template's parts, for this class and those derived from it.
    Marks BuildParts();
    virtual void UpdateVisual();
    virtual void UpdateVisualAnimated();
    virtual void RegisterEvents();

    bool ErrorDetected() const { return errorDetected_; }

private:
    const IFieldDelegate<PelmarCheckbox>& Rule() const;
    void TellStateChange() const;

    Engine::LayoutRect* textContainer_ = nullptr;
    Engine::Label* text_ = nullptr;
    UI::BetterButton* textButton_ = nullptr;
    Engine::LayoutRect* checkContainer_ = nullptr;
    UI::BetterButton* checkButton_ = nullptr;
    std::shared_ptr<IFieldDelegate<PelmarCheckbox>> fieldDelegate_;
    std::shared_ptr<CheckboxData> data_;
    bool errorDetected_ = false;
    bool checked_ = false;
};

}  // namespace Pelmar::Components
