#pragma once

#include <memory>
#include <string>

#include "ui/forms/FormField.hpp"
#include "ui/forms/fields/FieldFont.hpp"
#include "ui/forms/fields/TextBoxData.hpp"

namespace Pelmar::Engine {
class Image;
class RectMask;
class Sprite;
}  // namespace Pelmar::Engine

namespace Pelmar::UI {
class BetterButton;
}

namespace Pelmar::Components {

/// A one-line text field with a placeholder, an eye that shows or hides a password, and an error look. It hangs from
/// its top edge; give it its data and its width, and `SetLayout` sets its height.
class PelmarTextBox : public FormField {
public:
    static PelmarTextBox& Build();

    /// For the boxes made from now on. Without a font of its own, the placeholder takes the text's.
    static void SetDefaultTextFontMaterials(const FieldFont& text, const FieldFont& placeholder = {});

    std::string OnSelectAudioID = "Tick";

    void Init() override;
    void SetLayout() override;
    using FormField::Verify;
    bool Verify(std::string& error) override;
    std::string GetPayload() const override;
    virtual void SetData(std::shared_ptr<TextBoxData> data);

    Engine::InputField& Input() const { return *input_; }
    /// Throws before `SetData`.
    TextBoxData& Data() const;
    bool Obfuscated() const { return obfuscated_; }
    /// Without a font of its own, the placeholder takes the text's.
    void SetTextFontMaterials(const FieldFont& text, const FieldFont& placeholder = {});

protected:
    static constexpr float kCornerRadius = 14;

    /// The template's parts, for this class and those derived from it.
    void BuildParts();
    virtual void RegisterEvents();

    float HorizontalMargin() const;
    void SetObfuscation(bool obfuscated);
    void ToggleObfuscator() { SetObfuscation(!obfuscated_); }
    void SetErrorIcon(bool display);
    void SetTextInErrorMode(bool error);
    void UpdateTextsContainerWidth();
    void OnIconClick();

private:
    const IFieldDelegate<PelmarTextBox>& Rule() const;
    void ShowError(bool error);

    Engine::LayoutRect* textsContainer_ = nullptr;
    Engine::InputField* input_ = nullptr;
    Engine::Label* text_ = nullptr;
    Engine::Label* placeholder_ = nullptr;
    Engine::LayoutRect* iconButtonContainer_ = nullptr;
    UI::BetterButton* iconButton_ = nullptr;
    Engine::Image* icon_ = nullptr;
    Engine::RectMask* textMask_ = nullptr;
    Engine::LayoutRect* errorIconContainer_ = nullptr;
    Engine::Image* errorIcon_ = nullptr;
    TextBoxData::Delegate fieldDelegate_;
    std::shared_ptr<TextBoxData> data_;
    bool obfuscated_ = false;
    std::shared_ptr<Engine::Sprite> eyeOnSprite_;
    std::shared_ptr<Engine::Sprite> eyeOffSprite_;
};

}  // namespace Pelmar::Components
