// Presenting and dismissing. Every hook and callback that runs here may itself present or dismiss.

#include "engine/tweens/Tweens.hpp"
#include "ui/animation/UIAnimationExtension.hpp"
#include "ui/screens/UIViewController.hpp"
#include "ui/tabbar/TabBarViewController.hpp"

namespace Pelmar::UI {

// Everything up to the animation runs inside this call, and so does `callback` when nothing is
// animated.
void UIViewController::Present(UIViewController& controller, bool animated, Callback callback) {
    if (controller.IsDismissed()) controller.mainView_ = nullptr;
    controller.state_ = State::Standing;
    controller.presentingViewController_ = this;
    CatchTransitionTouches();

    PresentationControllerPtr presentation;
    if (controller.transitioningDelegate) {
        presentation = controller.transitioningDelegate->PresentationController(controller, *this);
    }
    if (!presentation) presentation = std::make_unique<PresentationController>(controller, *this);
    controller.presentationController_ = std::move(presentation);
    controller.presentationController_->PresentationWillBegin(animated);

    controller.Show(animated, std::move(callback));
    // Recorded only after `Show`, since a hook or an unanimated `callback` in there may have
    // dismissed `controller` already. `FinishHiding` therefore takes an empty field, too, as a
    // sign that this screen is being uncovered.
    if (!controller.IsDismissed()) presentedViewController_ = &controller;
}

void UIViewController::Show(bool animated, Callback callback) {
    SetActive(true, false);
    if (state_ != State::Standing) return;
    Animate(animated, showAnimation_, [this, appeared = std::move(callback)] { FinishShowing(appeared); });
}

void UIViewController::FinishShowing(const Callback& callback) {
    CleanGlobalCatch();
    ViewDidAppear();
    if (callback) callback();

    UIViewController* presenter = PresentingViewController();
    // `ViewDidAppear` or `callback` may have begun a dismissal, which has switched the presenter
    // back on; carrying on would switch it off again beneath a leaving screen.
    if (state_ != State::Standing || !presenter) return;
    presenter->SetActive(false, false);
    if (TabBarViewController* tabBar = presenter->GetTabBarViewController()) tabBar->SetActive(false, false);
    presenter->SetBackdropActive(false);
}

void UIViewController::Dismiss(bool animated, Callback callback) {
    if (IsDismissed()) {
        if (callback) callback();
        return;
    }
    if (presentedViewController_) return DismissPresented(animated, std::move(callback));

    if (callback) dismissCallbacks_.push_back(std::move(callback));
    // A dismissal under way is not started twice. An animated second call just leaves its
    // callback, while an unanimated one goes straight to `FinishHiding`, where `Retire` makes the
    // running animation's own end count for nothing.
    const bool wasLeaving = std::exchange(state_, State::Leaving) == State::Leaving;
    if (wasLeaving && animated) return;

    if (presentationController_) presentationController_->DismissalWillBegin(animated);
    if (wasLeaving) return FinishHiding();
    CatchTransitionTouches();
    StopListeningToOrientation();
    Hide(animated);
}

// Clears the chain from below. If A presents B, B presents C and C presents D, a call on A tears
// down B and C, links D straight to A and sends D alone through `Dismiss`. Because of the new
// link, D's hiding brings back A and not the retired C.
void UIViewController::DismissPresented(bool animated, Callback callback) {
    UIViewController* top = PresentedViewController();
    while (UIViewController* above = top->PresentedViewController()) std::exchange(top, above)->TearDown();
    top->presentingViewController_ = this;
    presentedViewController_ = top;
    top->Dismiss(animated, std::move(callback));
}

void UIViewController::Hide(bool animated) {
    UIViewController* presenter = PresentingViewController();
    if (TabBarViewController* tabBar = GetTabBarViewController()) {
        tabBar->SetActive(presenter && presenter->HoldingTabBar(), false);
    }
    if (presenter) {
        presenter->SetActive(true, false);
        presenter->SetBackdropActive(true);
    }
    // Waking the presenter can run code that ends this dismissal at once; the state is then
    // `Dismissed`, and a second ending must not follow.
    if (state_ == State::Leaving) Animate(animated, hideAnimation_, [this] { FinishHiding(); });
}

void UIViewController::FinishHiding() {
    // Set before the hooks below run, so that a `Dismiss` from one of them returns at once instead
    // of ending the screen again.
    state_ = State::Dismissed;
    UIViewController* presenter = PresentingViewController();
    // The presenter may have presented another screen meanwhile; it then stays covered, and the catcher is that one's.
    const bool uncovers =
        presenter && (!presenter->presentedViewController_ || presenter->presentedViewController_ == this);

    if (!presenter || uncovers || !presenter->presentedViewController_->isAnimating_) CleanGlobalCatch();
    SetActive(false, true);
    Retire();
    if (uncovers && !presenter->IsDismissed()) {
        // Cleared before `ViewDidAppear`, which may present the next screen and so fill the field
        // anew.
        presenter->presentedViewController_ = nullptr;
        presenter->ViewDidAppear();
    }
    for (const Callback& callback : std::exchange(dismissCallbacks_, {})) callback();
}

void UIViewController::TearDown() {
    state_ = State::Dismissed;
    if (presentationController_) presentationController_->DismissalWillBegin(false);
    ViewDidDisappear();
    StopListeningToOrientation();
    Retire();
}

// Raising `transition_` disowns an animation that is still running, so its late end cannot finish
// a transition on a retired screen.
void UIViewController::Retire() {
    ++transition_;
    if (mainView_) mainView_->Owner().Destroy();
}

// Each transition takes a number, and its end counts only while that number is current. If a show
// takes 5 and a dismissal midway takes 6, the end of the show finds 6 and is dropped together with
// its callback.
void UIViewController::Animate(bool animated, const AnimationDelegate& animation, Callback completion) {
    const int transition = ++transition_;
    isAnimating_ = animated && animation;
    if (!isAnimating_) return completion();

    animation(Guard(*this, [this, transition, finish = std::move(completion)] {
        if (transition_ != transition) return;
        // Moves the number on, so that a delegate calling its argument twice gets through once.
        ++transition_;
        isAnimating_ = false;
        finish();
    }));
}

void UIViewController::DefaultShowAnimation(Callback callback) {
    UIAnimationExtension::AnimateAnchor(MainView().GetLayoutRect(), UIAnimationPosition::OffscreenBottom,
                                        UIAnimationPosition::Middle, ShowAnimationDuration(), Ease::OutSine,
                                        std::move(callback));
}

void UIViewController::DefaultHideAnimation(Callback callback) {
    Engine::LayoutRect& rect = MainView().GetLayoutRect();
    // Stops a show that is still moving the same rectangle and would pull against the hide.
    Tweens::Kill(rect);
    UIAnimationExtension::AnimateAnchorTo(rect, UIAnimationPosition::OffscreenBottom, HideAnimationDuration(),
                                          Ease::OutSine, std::move(callback));
}

// Presses go to the screen that starts the transition: the presenter in `Present`, the leaving
// screen in `Dismiss`.
void UIViewController::CatchTransitionTouches() {
    AddGlobalCatch([this](const Engine::PointerEvent& data) { OnTransitionClick(data); });
}

void UIViewController::SetBackdropActive(bool active) {
    if (presentationController_) presentationController_->SetActive(active);
}

}  // namespace Pelmar::UI
