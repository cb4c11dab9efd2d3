#pragma once

#include <string>

#include "app/data/messages/IUIValidationDelegate.hpp"
#include "app/data/messages/IValidationAwaiter.hpp"
#include "app/game/gemcard/GemPopupType.hpp"
#include "ui/animation/UIAnimationExtension.hpp"
#include "ui/buttons/DirectionalSwipeDetector.hpp"
#include "ui/screens/UIViewController.hpp"

namespace Pelmar::Vorlin {

class GemPopupView;

/// Shows one gem as a card over a blurred backdrop. A tap outside, or a swipe back the way it came, closes it without
/// an answer.
class GemPopupViewController final : public UI::UIViewController,
                                     public IUIValidationDelegate,
                                     public UI::TransitioningDelegate,
                                     public UI::DirectionalSwipeDetector::IListener {
public:
    /// `gemId` must be in the catalogue. A gem that is not visible is shown as its empty slot.
    GemPopupViewController(GemPopupType type, std::string gemId, bool isGemVisible, bool displayOverGameView);

    /// Hears the main button, and dismisses the popup.
    Handle<IValidationAwaiter> validationAwaiter;

    const std::string& GemId() const { return gemId_; }
    void SetGemId(std::string gemId) { gemId_ = std::move(gemId); }
    /// Where the popup comes from and leaves to.
    UI::UIAnimationPosition AnimationOffsetPosition() const;

    void Cancel() override;
    /// Makes the gem the next to be unlocked by playing, and answers; without an awaiter it only closes.
    void Validate() override;
    UI::PresentationControllerPtr PresentationController(UIViewController& presented,
                                                         UIViewController& presenting) override;
    void OnSwipeDetected(UI::DirectionalSwipeDetector::Direction direction) override;

    float ShowAnimationDuration() const override { return kSlideDuration; }
    float HideAnimationDuration() const override { return kSlideDuration; }

private:
    static constexpr float kSlideDuration = 0.4f;

    void ViewDidLoad() override;
    void ViewWillAppear() override;
    void PopupShowAnimation(Callback callback);
    void PopupHideAnimation(Callback callback);

    Handle<GemPopupView> gemPopupView_;
    GemPopupType type_;
    std::string gemId_;
    bool isGemVisible_;
};

}  // namespace Pelmar::Vorlin
