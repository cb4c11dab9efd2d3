/*
 * Wraps one button and a handle to the delegate that wants to hear of its taps; Show and Hide
 * switch the owner object, and so the button with it.
 */
#pragma once

#include "ui/views/UIView.hpp"

namespace Pelmar::UI {
class BetterButton;
}

namespace Pelmar::Vorlin {

/// The button in the game's bottom right corner that opens the tips.
class HowToPlayView final : public UI::UIView {
public:
    class IBasicButtonsDelegate {
    public:
        virtual void TipsButtonPressed() = 0;

    protected:
        // Protected and not virtual, so nobody can delete an implementer through this interface.
        ~IBasicButtonsDelegate() = default;
    };

    static HowToPlayView& Build();

    void Init() override;
    void SetLayout() override;

    void Show() { Owner().SetActive(true); }
    void Hide() { Owner().SetActive(false); }
    void SetBasicButtonsDelegate(Handle<IBasicButtonsDelegate> delegate) { basicButtonsDelegate_ = delegate; }
    // The pointer starts out null and is not checked here.
    UI::BetterButton& HowToPlayButton() const { return *howToPlayButton_; }

private:
    void OnPointerDown();

    UI::BetterButton* howToPlayButton_ = nullptr;
    Handle<IBasicButtonsDelegate> basicButtonsDelegate_;
};

}  // namespace Pelmar::Vorlin
