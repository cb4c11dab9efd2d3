#pragma once

#include "app/data/config/ConfirmationData.hpp"
#include "app/data/messages/IUIValidationDelegate.hpp"
#include "app/data/messages/IValidationAwaiter.hpp"
#include "ui/screens/UIViewController.hpp"

namespace Pelmar::Vorlin {

class ConfirmationPopupView;

/// Asks the player to confirm something that cannot be undone. It only answers: the awaiter dismisses it.
class ConfirmationPopupViewController final : public UI::UIViewController,
                                              public UI::TransitioningDelegate,
                                              public IUIValidationDelegate {
public:
    enum class ConfirmationType { Restart, Delete };

    /// `textColor` is the title's; the other two are the buttons' gradient.
    ConfirmationPopupViewController(Handle<IValidationAwaiter> validationAwaiter, ConfirmationData data,
                                    Color textColor, Color topColor, Color botColor);

    UI::PresentationControllerPtr PresentationController(UIViewController& presented,
                                                         UIViewController& presenting) override;
    void Cancel() override { Answer(false); }
    void Validate() override { Answer(true); }

private:
    void ViewDidLoad() override;
    void Answer(bool isValidated);
    void FadeInShowAnimation(Callback callback);
    void FadeOutHideAnimation(Callback callback);

    Handle<IValidationAwaiter> validationAwaiter_;
    Handle<ConfirmationPopupView> choiceView_;
    ConfirmationData data_;
    Color textColor_;
    Color topColor_;
    Color botColor_;
};

}  // namespace Pelmar::Vorlin
