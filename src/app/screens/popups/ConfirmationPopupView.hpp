/*
 * Declares a popup view that asks a question and hands the answer to a delegate; its pointers to
 * the parts stay null until Build fills them.
 */
#pragma once

#include "app/data/messages/IUIValidationDelegate.hpp"
#include "ui/views/UIFadeView.hpp"

namespace Pelmar::Engine {
class Label;
}

namespace Pelmar::UI {
class PelmarButton;
}

namespace Pelmar::Vorlin {

struct ConfirmationData;

/// A question over two buttons of equal size. It starts transparent.
class ConfirmationPopupView final : public UI::UIFadeView {
public:
    static ConfirmationPopupView& Build();

    // While this is empty, a tap on either button does nothing.
    Handle<IUIValidationDelegate> validationDelegate;

    void Init() override;
    void SetLayout() override;
    // Can be called again to change the question.
    void SetData(const ConfirmationData& data, Color textColor, Color topColor, Color bottomColor);

private:
    Engine::Label* title_ = nullptr;
    Engine::Label* subtitle_ = nullptr;
    Engine::LayoutRect* lineSeparator_ = nullptr;
    UI::PelmarButton* cancelButton_ = nullptr;
    UI::PelmarButton* validateButton_ = nullptr;
    Engine::LayoutRect* popupContainer_ = nullptr;
};

}  // namespace Pelmar::Vorlin
