/*
 * Both fades run one tween on the canvas group's opacity, and differ in the target and in the
 * handler that raises the closing event.
 */
#include "ui/views/UIFadeView.hpp"

#include "engine/interface/canvas/CanvasGroup.hpp"
#include "engine/tweens/Tweens.hpp"

namespace Pelmar::UI {

void UIFadeView::FadeIn(float duration, Ease ease) {
    FadeTo(1, duration, ease, &UIFadeView::OnFadeInCompleteHandler);
}

void UIFadeView::FadeOut(float duration, Ease ease) {
    FadeTo(0, duration, ease, &UIFadeView::OnFadeOutCompleteHandler);
}

void UIFadeView::FadeTo(float alpha, float duration, Ease ease, void (UIFadeView::*handler)()) {
    constexpr float kShortestFadeSeconds = 1e-6f;
    const Tween fade = Tweens::Fade(*Handle(GetCanvasGroup()), alpha, duration);
    // The handler is called through this, so a derived view's override runs here too.
    fade.SetEase(ease).SetLink(*this).OnComplete([this, handler] { (this->*handler)(); });
    if (duration < kShortestFadeSeconds) fade.Complete();
}

}  // namespace Pelmar::UI
