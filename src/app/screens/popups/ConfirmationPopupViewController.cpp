/*
 * Puts a yes-or-no question on the screen and turns either button into a single answer. The
 * constructor only stores the data and the two animations; ViewDidLoad builds the view and makes
 * this controller its delegate, so Validate and Cancel both end in Answer. The fades work on the
 * canvas group of that view, so they can run only after ViewDidLoad.
 */
#include "app/screens/popups/ConfirmationPopupViewController.hpp"

#include "app/screens/popups/ConfirmationPopupView.hpp"
#include "engine/interface/canvas/CanvasGroup.hpp"
#include "engine/tweens/Tweens.hpp"
#include "ui/presentation/BlurPresentationController.hpp"
#include "ui/views/UIFactory.hpp"

namespace Pelmar::Vorlin {

ConfirmationPopupViewController::ConfirmationPopupViewController(Handle<IValidationAwaiter> validationAwaiter,
                                                                 ConfirmationData data, Color textColor, Color topColor,
                                                                 Color botColor)
    : validationAwaiter_(validationAwaiter),
      data_(std::move(data)),
      textColor_(textColor),
      topColor_(topColor),
      botColor_(botColor) {
    // `choiceView_` is read when a lambda runs, not here, where the view does not exist yet.
    showAnimation_ = [this](Callback callback) { FadeInShowAnimation(std::move(callback)); };
    hideAnimation_ = [this](Callback callback) { FadeOutHideAnimation(std::move(callback)); };
    transitioningDelegate = this;
}

void ConfirmationPopupViewController::ViewDidLoad() {
    MainView().SetBackgroundActive(false);
    choiceView_ = &UI::UIFactory::Create<ConfirmationPopupView>();
    choiceView_->validationDelegate = this;
    choiceView_->SetData(data_, textColor_, topColor_, botColor_);
    AddSubView(*choiceView_);
}

UI::PresentationControllerPtr ConfirmationPopupViewController::PresentationController(UIViewController& presented,
                                                                                      UIViewController& presenting) {
    return std::make_unique<UI::BlurPresentationController>(presented, presenting, false, false);
}

void ConfirmationPopupViewController::Answer(bool isValidated) {
    // Without the screen that asked, nobody would ever close this one.
    if (!validationAwaiter_) return Dismiss(true);
    // Passing `*this` tells the awaiter which popup was answered, so that it can dismiss that one.
    validationAwaiter_->OnAnswer(*this, isValidated);
}

void ConfirmationPopupViewController::FadeInShowAnimation(Callback callback) {
    // The callback fires when the fade completes, so it must be handed on and not called here.
    Tweens::Fade(*choiceView_->GetCanvasGroup(), 1, ShowAnimationDuration()).OnComplete(std::move(callback));
}

void ConfirmationPopupViewController::FadeOutHideAnimation(Callback callback) {
    Tweens::Fade(*choiceView_->GetCanvasGroup(), 0, HideAnimationDuration()).OnComplete(std::move(callback));
}

}  // namespace Pelmar::Vorlin
