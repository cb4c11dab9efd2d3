/*
 * Runs a tick box whose state is the two flags `checked_` and `errorDetected_`. Taps go through
 * `ToggleCheckbox` to `AnimateCheck`, while code can set the state at once with `SetChecked`; a
 * change by either way clears the error, redraws and then calls the data's callback. Redrawing
 * sets or fades the alpha of two stacked looks. `Verify` touches the error flag alone and leaves
 * the tick as it is. `SetData` has to come before `SetLayout`, which reads the data and throws
 * without it.
 */
#include "ui/forms/fields/PelmarCheckbox.hpp"

#include <algorithm>
#include <stdexcept>

#include "core/audio/AudioManager.hpp"
#include "core/localisation/LocalisationPackageExtensions.hpp"
#include "engine/interface/canvas/CanvasGroup.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/tweens/Tweens.hpp"
#include "ui/buttons/BetterButton.hpp"
#include "ui/layout/LayoutExtensions.hpp"
#include "ui/theme/Make.hpp"

namespace Pelmar::Components {
namespace {

constexpr Vec2 kCheckboxSize{320, 28};
constexpr float kTickInset = 5;
constexpr std::string_view kCheckVisualTweenId = "PelmarCheckboxUpdateVisual";

}  // namespace

PelmarCheckbox& PelmarCheckbox::Build() {
    auto& checkbox = BuildRoot<PelmarCheckbox>();
    checkbox.BuildParts();
    return checkbox;
}

PelmarCheckbox::Marks PelmarCheckbox::BuildParts() {
    using namespace UI;
    Frame::At(Anchor::kTop, kCheckboxSize).ApplyTo(GetLayoutRect());
    Owner().AddComponent<Engine::RawImage>();

    textContainer_ = &Make::Group(this, "Label", Frame::At(Anchor::kTopLeft, kCheckboxSize));
    text_ = &Make::Text(textContainer_, "Text", Frame::Fill(), Theme::kBody, Engine::TextAlignment::Left);
    textButton_ = &Make::Embed(textContainer_, Frame::Fill(), BetterButton::Build());

    checkContainer_ = &Make::Group(this, "Box", Frame::At(Anchor::kTopLeft, Vec2{kCheckboxSize.y}));
    checkButton_ = &Make::Embed(checkContainer_, Frame::Fill(), BetterButton::Build());
    const auto addLook = [&](const char* name) {
        return &Make::Group(checkButton_->TargetGraphic(), name, Frame::Fill())
                    .Owner()
                    .AddComponent<Engine::CanvasGroup>();
    };
    OffDisplayGroup = addLook("Off");
    Make::Picture(OffDisplayGroup, "ui/circle", Frame::Fill(Insets::All(1)), Theme::kCard);
    auto& outline = Make::Picture(OffDisplayGroup, "ui/checkbox_outline", Frame::Fill(), Theme::kPink);
    OnDisplayGroup = addLook("On");
    auto& dot = Make::Picture(OnDisplayGroup, "ui/circle", Frame::Fill(), Theme::kPink);
    Make::Picture(OnDisplayGroup, "icons/check", Frame::Fill(Insets::All(kTickInset)));
    // Matches `checked_`, which starts as false, so the template is right before any redraw.
    OnDisplayGroup->SetAlpha(0);
    return {outline, dot};
}

void PelmarCheckbox::SetDefaultFontMaterials(const FieldFont& text) {
    Engine::Runtime::Get<DefaultFieldFonts>().checkbox = text;
}

void PelmarCheckbox::Init() {
    // A second pass would subscribe the click handlers again, and one tap would then toggle twice.
    if (Initialized()) return;
    UIView::Init();
    SetBackgroundActive(false);
    SetTextFontMaterials(Engine::Runtime::Get<DefaultFieldFonts>().checkbox);
    RegisterEvents();
}

void PelmarCheckbox::SetData(std::shared_ptr<CheckboxData> data) {
    data_ = std::move(data);
    Log::Assert(Data().FieldDelegate != nullptr, "PelmarCheckbox: CheckboxData: field delegate needed");
    // The rule is held apart from the data, so replacing the data's `FieldDelegate` later has no
    // effect until `SetData` runs again.
    fieldDelegate_ = Data().FieldDelegate;
    text_->SetColor(Data().TextColor);
    Loc::SetLocalizedContent(*text_, Data().TextLocKey);
}

void PelmarCheckbox::SetLayout() {
    using namespace Extensions;
    // What is left for the label beside the box: a width of 320, a box of 28 and a margin of 17
    // leave 275. A longer label is cut down to that width.
    const float room = Width(this) - checkContainer_->Width() - Data().TextMargin;
    const float textWidth = std::min(text_->PreferredWidth(), room);
    // Half of the unused room goes to the left: with 275 of room and a label of 100, the margin is
    // 87.5. A label that fills the room gives 0.
    if (Data().CenteredInComponent) SetLeftMargin(checkContainer_, (room - textWidth) / 2);
    SetAtRightOf(textContainer_, checkContainer_, Data().TextMargin);
    textContainer_->SetWidth(textWidth);
    // The width is set first, because the height of a wrapped label depends on it. The box's
    // height is the minimum, so a short label never makes the row lower than the box.
    textContainer_->SetHeight(std::max(text_->PreferredHeight(), checkContainer_->Height()));
    // Snaps the look to the present state, which also drops a shown error and calls
    // `OnStateChange`.
    SetChecked(checked_);
    ExpandHeightUnderChild(this, textContainer_, 0);
}

bool PelmarCheckbox::Verify(std::string& error) {
    // The flag is set before the redraw, since an override of the visual update may read it
    // through `ErrorDetected`.
    errorDetected_ = !Rule().Verify(*this, error);
    UpdateVisualAnimated();
    return !errorDetected_;
}

std::string PelmarCheckbox::GetPayload() const {
    return Rule().GetPayload(*this);
}

CheckboxData& PelmarCheckbox::Data() const {
    if (!data_) throw std::logic_error("PelmarCheckbox: no data has been set");
    return *data_;
}

void PelmarCheckbox::SetChecked(bool isChecked) {
    errorDetected_ = false;
    checked_ = isChecked;
    UpdateVisual();
    TellStateChange();
}

void PelmarCheckbox::AnimateCheck(bool isChecked, bool playSound) {
    // Nothing happens for an unchanged state: no sound, no callback, and a shown error stays.
    if (checked_ == isChecked) {
        Log::Warning("PelmarCheckbox AnimateCheck: We try to animate check but state is already {0}",
                     isChecked ? "True" : "False");
        return;
    }
    if (playSound) Audio::AudioManager::Play(isChecked ? TickOnAudioID : TickOffAudioID);
    errorDetected_ = false;
    // Stored before the redraw and the callback, so that both see the new state.
    checked_ = isChecked;
    UpdateVisualAnimated();
    TellStateChange();
}

void PelmarCheckbox::UpdateVisual() {
    // A fade still running would go on writing the alphas and undo the values set here. The id is
    // paired with this checkbox, so the fades of others go on.
    Tweens::Kill({*this, kCheckVisualTweenId});
    OnDisplayGroup->SetAlpha(checked_ ? 1 : 0);
    OffDisplayGroup->SetAlpha(checked_ ? 0 : 1);
}

void PelmarCheckbox::UpdateVisualAnimated() {
    Tweens::Kill({*this, kCheckVisualTweenId});
    // Both looks fade together over 0.2 seconds, one in and one out. `Verify` comes here too, with
    // the tick unchanged.
    Tweens::NewSequence(*this)
        .Append(Tweens::Fade(*OnDisplayGroup, checked_ ? 1 : 0, kUpdateVisualTransitionTime))
        .Join(Tweens::Fade(*OffDisplayGroup, checked_ ? 0 : 1, kUpdateVisualTransitionTime))
        .SetId(kCheckVisualTweenId);
}

void PelmarCheckbox::RegisterEvents() {
    checkButton_->OnClick.Subscribe(*this, [this] { ToggleCheckbox(); });
    textButton_->OnClick.Subscribe(*this, [this] {
        // Read at each tap, so the option can still change after the events have been registered.
        if (Data().ClickOnText) ToggleCheckbox();
    });
}

const IFieldDelegate<PelmarCheckbox>& PelmarCheckbox::Rule() const {
    if (!fieldDelegate_) throw std::logic_error("PelmarCheckbox: CheckboxData: field delegate needed");
    return *fieldDelegate_;
}

// `SetLayout` and `SetChecked` both end up here, so a callback that calls either of them without a
// condition would never stop.
void PelmarCheckbox::TellStateChange() const {
    // A copy, since the callback may replace the data that holds it.
    if (const auto callback = Data().OnStateChange) callback();
}

}  // namespace Pelmar::Components
