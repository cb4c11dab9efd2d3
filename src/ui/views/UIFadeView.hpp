#pragma once

#include "engine/runtime/Event.hpp"
#include "engine/tweens/Ease.hpp"
#include "ui/views/UIView.hpp"

namespace Pelmar::UI {

/// A view that fades as a whole; its template needs a canvas group. A fade starts from the present opacity and stops no
/// other, and one without duration ends within the call.
class UIFadeView : public UIView {
public:
    Engine::Event<> OnFadeInComplete;
    Engine::Event<> OnFadeOutComplete;

    /// Leaves the child views alone.
    void SetLayout() override {}

    virtual void FadeIn() { FadeIn(defaultFadeDuration_, defaultFadeInEasing_); }
    virtual void FadeIn(float duration, Ease ease);
    virtual void FadeOut() { FadeOut(defaultFadeDuration_, defaultFadeOutEasing_); }
    virtual void FadeOut(float duration, Ease ease);

protected:
    virtual void OnFadeInCompleteHandler() { OnFadeInComplete.Raise(); }
    virtual void OnFadeOutCompleteHandler() { OnFadeOutComplete.Raise(); }

    float defaultFadeDuration_ = 0.25f;
    Ease defaultFadeInEasing_ = Ease::OutSine;
    Ease defaultFadeOutEasing_ = Ease::InSine;

private:
    void FadeTo(float alpha, float duration, Ease ease, void (UIFadeView::*handler)());
};

}  // namespace Pelmar::UI
