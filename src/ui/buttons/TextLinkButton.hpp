#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/buttons/BetterButton.hpp"

namespace Pelmar::Engine {
class Label;
}

namespace Pelmar::Components {

/// What the link `<link="ID">` of a label runs.
struct TextLinkAction {
    std::string ID;
    std::function<void()> OnClick;
    std::function<void()> OnClickCancel;
};

/// A button on the object of a label with links. A press that begins on a link runs that link's actions, and neither
/// clicks, cancels nor shrinks the button itself.
class TextLinkButton : public UI::BetterButton {
public:
    /// A caption that takes touches.
    static TextLinkButton& Build();

    std::vector<TextLinkAction> LinkActions;

    void TriggerClick() override;
    void TriggerCancelClick() override;
    void AnimatePressButton() override;
    void AnimateReleaseButton() override;

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;

protected:
    void OnStart() override;

private:
    std::optional<std::string> GetLinkID(const Engine::PointerEvent& event) const;
    /// Forgets the press, and runs one callback of each action of the link that was pressed.
    void FinishLinkPress(std::function<void()> TextLinkAction::*callback);

    std::optional<std::string> onPointerDownLinkID_;
    std::optional<std::string> onPointerUpLinkID_;
    Engine::Label* text_ = nullptr;
};

}  // namespace Pelmar::Components
