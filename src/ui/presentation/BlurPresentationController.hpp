/*
 * Declares the settings and the hooks of a presentation with a blurred backdrop. The setters
 * merely store values, which PresentationWillBegin reads once; the view itself is reached through
 * a handle that stays empty until then.
 */
#pragma once

#include <string>
#include <utility>

#include "ui/presentation/BlurEffectView.hpp"
#include "ui/screens/PresentationController.hpp"

namespace Pelmar::UI {

/// Presents a screen over a blurred picture of what was there; a tap on that, or on its cross, dismisses the screen.
/// The setters count only before the presentation begins.
class BlurPresentationController final : public PresentationController {
public:
    BlurPresentationController(UIViewController& presented, UIViewController& presenting,
                               bool backgroundTapToDismiss = true, bool iconTapToDismiss = true);
    // Passes the two tap flags to the constructor above and then sets the cross through the
    // setters, so its colour stays the default.
    BlurPresentationController(UIViewController& presented, UIViewController& presenting, std::string crossSpriteName,
                               Vec2 crossSize, Vec2 crossOffset, bool backgroundTapToDismiss, bool iconTapToDismiss);

    void SetBackgroundInteractions(bool canDismissOnBackgroundTap, bool candDismissOnIconTap);
    void SetCrossLayout(Vec2 crossSize, Vec2 crossOffset);
    // The alpha of the colour has no effect: the view sets it to 0 and fades it to 1.
    void SetCrossColor(Color crossColor) { crossColor_ = crossColor; }
    void SetCrossSpriteName(std::string crossSpriteName) { crossSpriteName_ = std::move(crossSpriteName); }

    void PresentationWillBegin(bool animated) override;
    void DismissalWillBegin(bool animated) override;
    // Hides the backdrop together with its screen while another one covers it.
    void SetActive(bool active) override;

private:
    // Does not own the view, which lives in the scene and is destroyed by DismissalWillBegin.
    Handle<BlurEffectView> effectView_;
    // In force only when the presentation is animated; otherwise the backdrop takes 0.
    float showDuration_;
    float hideDuration_;
    bool canDismissOnBackgroundTap_;
    bool candDismissOnIconTap_;
    Color crossColor_ = BlurEffectView::kDefaultCrossColor;
    std::string crossSpriteName_{BlurEffectView::kDefaultCrossName};
    Vec2 crossSize_{BlurEffectView::kCrossSize, BlurEffectView::kCrossSize};
    Vec2 crossOffset_{BlurEffectView::kCrossOffsetFromLeft, BlurEffectView::kCrossOffsetFromTop};
};

}  // namespace Pelmar::UI
