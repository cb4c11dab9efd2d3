#pragma once

#include <string>
#include <string_view>

#include "engine/runtime/Event.hpp"
#include "ui/views/UIView.hpp"

namespace Pelmar::Engine {
class Image;
class InputField;
class Label;
}  // namespace Pelmar::Engine

namespace Pelmar::UI {
class BetterButton;
}

namespace Pelmar::Vorlin {

class PopupSheet;

/// The contact form: a title bar with the close and send buttons, an e-mail field with its hint, and a message field.
class ContactView final : public UI::UIView {
public:
    static ContactView& Build();

    Engine::Event<> OnCloseButtonClicked;
    /// The e-mail address and the message, as typed.
    Engine::Event<const std::string&, const std::string&> OnSendButtonClicked;

    void Init() override;
    void SetLayout() override;

    Engine::LayoutRect& PopupContainer() const;
    UI::BetterButton& BtnClose() const { return *btnClose_; }
    UI::BetterButton& BtnSend() const { return *btnSend_; }
    Engine::InputField& EmailForm() const { return *emailForm_; }
    Engine::InputField& ContentForm() const { return *contentForm_; }
    /// Any text will do, as long as neither field is empty.
    bool AreFormsValid() const;

    /// Locks the form while its request is under way.
    void ShowSending();
    /// Unlocks it, with the reason above the fields.
    void ShowFailure(std::string_view errorKey);

private:
    void SetTexts();
    void SetSending(bool sending);
    void UpdateSendingAutorization();
    void LayOutTitleBar(float topMargin);
    void LayOutForm(float bottomMargin);

    PopupSheet* popupContainer_ = nullptr;
    Engine::LayoutRect* titleContainer_ = nullptr;
    Engine::Image* border_ = nullptr;
    UI::BetterButton* btnClose_ = nullptr;
    UI::BetterButton* btnSend_ = nullptr;
    Engine::Image* sendIcon_ = nullptr;
    Engine::Image* spinner_ = nullptr;
    Engine::Label* titleText_ = nullptr;
    Engine::Image* errorBanner_ = nullptr;
    Engine::Label* errorText_ = nullptr;
    Engine::InputField* emailForm_ = nullptr;
    Engine::Label* emailTipsText_ = nullptr;
    Engine::InputField* contentForm_ = nullptr;
    bool isSending_ = false;
};

}  // namespace Pelmar::Vorlin
