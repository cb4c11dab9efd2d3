/*
 * Drives a BlurEffectView through one presentation: it creates the backdrop when the presentation
 * begins and destroys it when the dismissal has ended. The settings are kept in fields until then
 * and handed over in one go. A closing tap does not touch the backdrop directly; it asks the
 * presented screen to dismiss itself.
 */
#include "ui/presentation/BlurPresentationController.hpp"

#include "engine/assets/Assets.hpp"
#include "ui/screens/UIViewController.hpp"

namespace Pelmar::UI {

// The durations are read from the presented screen here, once, so a later change to its animations
// does not reach the backdrop.
BlurPresentationController::BlurPresentationController(UIViewController& presented, UIViewController& presenting,
                                                       bool backgroundTapToDismiss, bool iconTapToDismiss)
    : PresentationController(presented, presenting),
      showDuration_(presented.ShowAnimationDuration()),
      hideDuration_(presented.HideAnimationDuration()),
      canDismissOnBackgroundTap_(backgroundTapToDismiss),
      candDismissOnIconTap_(iconTapToDismiss) {}

BlurPresentationController::BlurPresentationController(UIViewController& presented, UIViewController& presenting,
                                                       std::string crossSpriteName, Vec2 crossSize, Vec2 crossOffset,
                                                       bool backgroundTapToDismiss, bool iconTapToDismiss)
    : BlurPresentationController(presented, presenting, backgroundTapToDismiss, iconTapToDismiss) {
    SetCrossSpriteName(std::move(crossSpriteName));
    SetCrossLayout(crossSize, crossOffset);
}

void BlurPresentationController::SetBackgroundInteractions(bool canDismissOnBackgroundTap, bool candDismissOnIconTap) {
    canDismissOnBackgroundTap_ = canDismissOnBackgroundTap;
    candDismissOnIconTap_ = candDismissOnIconTap;
}

void BlurPresentationController::SetCrossLayout(Vec2 crossSize, Vec2 crossOffset) {
    crossSize_ = crossSize;
    crossOffset_ = crossOffset;
}

void BlurPresentationController::PresentationWillBegin(bool animated) {
    effectView_ = &Engine::Assets::FindTemplate<BlurEffectView>().Instantiate();
    PlaceBackdrop(effectView_->Owner(), "BlurEffectView");
    // The backdrop already has its parent and canvas here, and Init takes the picture before
    // anything fades in.
    effectView_->Init(crossSpriteName_, crossSize_, crossOffset_, crossColor_);
    // The lambda keeps the `animated` of this presentation, so a screen shown without animation is
    // also dismissed without it by a tap.
    effectView_->OnClick = Guard(*presented_, [&presented = *presented_, animated] { presented.Dismiss(animated); });
    effectView_->SetClosable(canDismissOnBackgroundTap_, candDismissOnIconTap_);
    // A duration of 0 still goes through the fade, because its completion is what connects the
    // cross.
    effectView_->StartBlur(animated ? showDuration_ : 0);
}

void BlurPresentationController::DismissalWillBegin(bool animated) {
    if (!effectView_) return;
    // Captures the backdrop and not the controller, so the end of the fade does not depend on this
    // object.
    const auto done = [&backdrop = effectView_->Owner()] { backdrop.Destroy(); };
    animated ? effectView_->Dismiss(hideDuration_, done) : done();
}

void BlurPresentationController::SetActive(bool active) {
    if (effectView_) effectView_->Owner().SetActive(active);
}

}  // namespace Pelmar::UI
