/*
 * Sends a press either to the link it began on or to the plain button underneath. The link under
 * the pointer is stored on down and again on up, each time before the base class handles the
 * event. The click, cancel and animation overrides then branch on the stored down ID, and a
 * finished or cancelled press clears both IDs.
 */
#include "ui/buttons/TextLinkButton.hpp"

#include <utility>

#include "ui/buttons/PointerEventExtension.hpp"
#include "ui/theme/Make.hpp"

namespace Pelmar::Components {

TextLinkButton& TextLinkButton::Build() {
    using namespace UI;
    constexpr Vec2 kSize{320, 50};
    auto& root = Make::Root("TextLinkButton", Frame::At(Anchor::kCenter, kSize));
    auto& label = root.AddComponent<Engine::Label>();
    label.SetFont(Engine::Font::Load(Theme::kCaption.font));
    label.SetFontSize(Theme::kCaption.size);
    label.SetColor(Theme::kCaption.color);
    return root.AddComponent<TextLinkButton>();
}

void TextLinkButton::OnStart() {
    BetterButton::OnStart();
    text_ = Owner().GetComponent<Engine::Label>();
}

void TextLinkButton::OnPointerDown(const Engine::PointerEvent& event) {
    if (!UI::PointerEventExtension::IsPointerTouchValid(event)) return;
    if (Interactable()) onPointerDownLinkID_ = GetLinkID(event);
    BetterButton::OnPointerDown(event);
}

void TextLinkButton::OnPointerUp(const Engine::PointerEvent& event) {
    if (!UI::PointerEventExtension::IsPointerTouchValid(event)) return;
    if (Interactable()) onPointerUpLinkID_ = GetLinkID(event);
    BetterButton::OnPointerUp(event);
}

void TextLinkButton::TriggerClick() {
    if (!onPointerDownLinkID_) {
        // A press that began off any link is a plain button click, even when it is let go over a
        // link, so the up ID is dropped.
        onPointerUpLinkID_.reset();
        BetterButton::TriggerClick();
    } else if (onPointerDownLinkID_ == onPointerUpLinkID_) {
        FinishLinkPress(&TextLinkAction::OnClick);
    } else {
        // Down on "a" and up on "b", or up beside all links, gives unequal IDs and cancels "a".
        TriggerCancelClick();
    }
}

void TextLinkButton::TriggerCancelClick() {
    if (onPointerDownLinkID_) return FinishLinkPress(&TextLinkAction::OnClickCancel);
    onPointerUpLinkID_.reset();
    BetterButton::TriggerCancelClick();
}

void TextLinkButton::AnimatePressButton() {
    if (!onPointerDownLinkID_) BetterButton::AnimatePressButton();
}

void TextLinkButton::AnimateReleaseButton() {
    if (!onPointerDownLinkID_) BetterButton::AnimateReleaseButton();
}

std::optional<std::string> TextLinkButton::GetLinkID(const Engine::PointerEvent& event) const {
    return text_ ? text_->LinkAt(GetTransform().ToWorld(event.PositionIn(GetTransform()))) : std::nullopt;
}

void TextLinkButton::FinishLinkPress(std::function<void()> TextLinkAction::*callback) {
    // Both IDs are cleared before an action runs, so an action that calls back into this button
    // finds no press under way.
    const std::optional<std::string> pressed = std::exchange(onPointerDownLinkID_, std::nullopt);
    onPointerUpLinkID_.reset();
    // A copy, since an action may change the list.
    for (const TextLinkAction& action : std::vector(LinkActions)) {
        // Actions that share an ID run in list order, and an empty callback is skipped.
        if (action.ID == pressed && action.*callback) (action.*callback)();
    }
}

}  // namespace Pelmar::Components
