#include "ui/forms/fields/PelmarTextBox.hpp"

#include <stdexcept>

#include "core/audio/AudioManager.hpp"
#include "core/localisation/LocalisationPackageExtensions.hpp"
#include "engine/graphics/Sprite.hpp"
#include "engine/interface/canvas/RectMask.hpp"
#include "engine/runtime/Runtime.hpp"
#include "ui/buttons/BetterButton.hpp"
#include "ui/layout/LayoutExtensions.hpp"
#include "ui/theme/Make.hpp"

namespace Pelmar::Components {
namespace {

constexpr Vec2 kTextBoxSize{320, 53};
constexpr float kTextLineHeight = 26;
constexpr Vec2 kTextBoxIconSize{24, 24};
/// The side margins as a share of the room above the text.
constexpr float kSideMarginRatio = 1.3f;

}  // namespace

PelmarTextBox& PelmarTextBox::Build() {
    auto& box = BuildRoot<PelmarTextBox>();
    box.BuildParts();
    return box;
}

void PelmarTextBox::BuildParts() {
    using namespace UI;
    Frame::At(Anchor::kTop, kTextBoxSize).ApplyTo(GetLayoutRect());
    Owner().AddComponent<Engine::RawImage>();

    auto& input = Make::TouchArea(this, "Input", Frame::TopBand(kTextBoxSize.y));
    Make::Panel(input, "Panel", Frame::Fill(), Theme::kCard, kCornerRadius);
    // Clips the texts to the part of the input beside the icons. The icon containers hang from the
    // input itself, outside this mask, so they are not cut off by its padding.
    textMask_ = &Make::Group(input, "Mask", Frame::Fill()).Owner().AddComponent<Engine::RectMask>();
    textsContainer_ = &Make::Group(textMask_, "Texts", Frame::At(Anchor::kLeft, {kTextBoxSize.x, kTextLineHeight}));
    placeholder_ = &Make::Text(textsContainer_, "Placeholder", Frame::Fill(), Theme::kBody);
    text_ = &Make::Text(textsContainer_, "Text", Frame::Fill(), Theme::kBody);
    input_ = &input.Owner().AddComponent<Engine::InputField>(*text_, *placeholder_);
    input_->SetCaretColor(Theme::kPink);

    iconButtonContainer_ = &Make::Group(input, "Icon", Frame::At(Anchor::kRight, kTextBoxIconSize));
    iconButton_ = &Make::Embed(iconButtonContainer_, Frame::Fill(), BetterButton::Build());
    icon_ = &Make::Picture(iconButton_->TargetGraphic(), "eye_off", Frame::Fill(), Theme::kMutedInk);
    // Shares its place and size with the eye's container, so `SetErrorIcon` shows no more than one
    // of the two icons.
    errorIconContainer_ = &Make::Group(input, "Error", Frame::At(Anchor::kRight, kTextBoxIconSize));
    errorIcon_ = &Make::Picture(errorIconContainer_, "icons/alert", Frame::Fill());
}

void PelmarTextBox::SetDefaultTextFontMaterials(const FieldFont& text, const FieldFont& placeholder) {
    auto& defaults = Engine::Runtime::Get<DefaultFieldFonts>();
    defaults.text = text;
    defaults.placeholder = placeholder;
}

void PelmarTextBox::Init() {
    // A second pass would subscribe the input's events again and, for one, play the selection
    // sound twice.
    if (Initialized()) return;
    SetBackgroundActive(false);
    eyeOnSprite_ = Engine::Sprite::Load("eye_on");
    eyeOffSprite_ = Engine::Sprite::Load("eye_off");
    const auto& defaults = Engine::Runtime::Get<DefaultFieldFonts>();
    if (defaults.text.asset) SetTextFontMaterials(defaults.text, defaults.placeholder);
    RegisterEvents();
    UIView::Init();
}

void PelmarTextBox::SetData(std::shared_ptr<TextBoxData> data) {
    data_ = std::move(data);
    input_->SetContentType(Data().ContentType);
    Log::Assert(Data().FieldDelegate != nullptr, "PelmarTextBox: TextBoxData: field delegate needed");
    // Kept beside the data, so checks go on with this rule even if the data's delegate is replaced
    // afterwards.
    fieldDelegate_ = Data().FieldDelegate;
    input_->SetText(Data().Text);
    Loc::SetLocalizedContent(*placeholder_, Data().PlaceholderLocKey);
    // A password starts hidden. Only the flag is set here; the eye's sprite follows in
    // `SetLayout`.
    obfuscated_ = Data().ContentType == TextContentType::Password;
}

void PelmarTextBox::SetLayout() {
    using namespace Extensions;
    const TextBoxData& data = Data();
    // Only the left side is given here. The right one depends on which icon is visible and is
    // filled in through `ShowError` below.
    textMask_->SetPadding({.left = HorizontalMargin()});
    SetLeftMargin(textsContainer_, HorizontalMargin());
    placeholder_->SetColor(data.PlaceholderColor);
    SetHeight(input_, data.TextboxHeight);
    SetTopMargin(input_, 0);

    SetRightMargin(iconButtonContainer_, HorizontalMargin());
    SetRightMargin(errorIconContainer_, HorizontalMargin());
    errorIcon_->SetColor(data.ErrorColor);
    // Applies the present flag instead of hiding again, so a password that the user has revealed
    // stays readable after a new layout.
    SetObfuscation(obfuscated_);
    ShowError(false);
    ExpandHeightUnderChild(this, input_, 0);
}

bool PelmarTextBox::Verify(std::string& error) {
    const bool accepted = Rule().Verify(*this, error);
    ShowError(!accepted);
    return accepted;
}

std::string PelmarTextBox::GetPayload() const {
    return Rule().GetPayload(*this);
}

TextBoxData& PelmarTextBox::Data() const {
    if (!data_) throw std::logic_error("PelmarTextBox: no data has been set");
    return *data_;
}

void PelmarTextBox::SetTextFontMaterials(const FieldFont& text, const FieldFont& placeholder) {
    text.ApplyTo(*text_);
    (placeholder.asset ? placeholder : text).ApplyTo(*placeholder_);
}

void PelmarTextBox::RegisterEvents() {
    iconButton_->OnDown.Subscribe(*this, [this] { OnIconClick(); });
    input_->EditEnded.Subscribe(*this, [this](const std::string& text) {
        // Leaving a box empty is not reported at once; an empty value is judged when `Verify` is
        // called from elsewhere, such as by the form. An edit can also end because the box is
        // going away, and then its parts must be left alone.
        if (!text.empty() && !IsBeingDestroyed()) Verify();
    });
    input_->Selected.Subscribe(*this, [this](const std::string&) {
        Audio::AudioManager::Play(OnSelectAudioID);
        // The error look goes away while the user corrects the value, until the next check.
        ShowError(false);
    });
}

float PelmarTextBox::HorizontalMargin() const {
    // An input 53 high with a text line of 26 has 13.5 above the text, which gives a side margin
    // of 17.55.
    return (Extensions::Height(input_) - Extensions::Height(text_)) / 2 * kSideMarginRatio;
}

void PelmarTextBox::SetObfuscation(bool obfuscated) {
    obfuscated_ = obfuscated;
    input_->SetContentType(obfuscated ? TextContentType::Password : TextContentType::Standard);
    // Asks the data, not the input: the input's own type is `Standard` while a password is being
    // shown.
    if (Data().ContentType == TextContentType::Password && Data().HasIcon) {
        icon_->SetSprite(obfuscated ? eyeOffSprite_ : eyeOnSprite_);
    }
}

void PelmarTextBox::SetErrorIcon(bool display) {
    errorIconContainer_->Owner().SetActive(display);
    // The eye is hidden by its alpha and not switched off, because `UpdateTextsContainerWidth`
    // reads that alpha to learn whether the eye takes up room. Both icons must therefore be set
    // before that call.
    icon_->SetAlpha(!display && Data().HasIcon ? 1 : 0);
    UpdateTextsContainerWidth();
}

void PelmarTextBox::SetTextInErrorMode(bool error) {
    text_->SetColor(error ? Data().ErrorColor : Data().TextColor);
}

void PelmarTextBox::UpdateTextsContainerWidth() {
    const float margin = HorizontalMargin();
    Insets padding = textMask_->Padding();
    if (icon_->Alpha() != 0) {
        // One margin lies between the icon and the edge, the other between the text and the icon.
        // With an input of 320, a margin of 17.55 and an icon of 24, the padding is 59.1 and the
        // text gets 243.35; with no icon it gets 284.9.
        padding.right = Extensions::Width(icon_) + 2 * margin;
    } else if (errorIconContainer_->Owner().ActiveSelf()) {
        padding.right = errorIconContainer_->Width() + 2 * margin;
    } else {
        padding.right = margin;
    }
    textMask_->SetPadding(padding);
    textsContainer_->SetWidth(Extensions::Width(input_) - margin - padding.right);
}

void PelmarTextBox::OnIconClick() {
    // Other content types have nothing to reveal, so there a tap on the icon just selects the
    // input.
    if (Data().ContentType == TextContentType::Password) ToggleObfuscator();
    input_->Select();
}

const IFieldDelegate<PelmarTextBox>& PelmarTextBox::Rule() const {
    // `SetData` reports a missing rule but carries on, so the exception comes at the first check
    // or payload.
    if (!fieldDelegate_) throw std::logic_error("PelmarTextBox: TextBoxData: field delegate needed");
    return *fieldDelegate_;
}

void PelmarTextBox::ShowError(bool error) {
    SetErrorIcon(error);
    SetTextInErrorMode(error);
}

}  // namespace Pelmar::Components
