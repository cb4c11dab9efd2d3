#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/screens/PresentationController.hpp"
#include "ui/views/UIView.hpp"

namespace Pelmar::Engine {
class Sprite;
struct PointerEvent;
}  // namespace Pelmar::Engine

namespace Pelmar::UI {

class TabBarViewController;

/// A screen: it has one main view, built on first need, and presents other screens over itself.
///
///     auto& popup = UIViewController::Create<GemPopupViewController>(gemId);
///     popup.validationAwaiter = this;
///     Present(popup, true);
///
/// **Making.** `Create` builds a screen in two steps. The constructor only sets fields; whatever needs the main view or
/// a virtual operation goes into `Init`, which runs right after it.
///
/// **Lifetime.** A screen lives from `Create` until the end of the frame in which its dismissal ends, whether its own
/// or that of its presenter's chain or its tab bar; it goes together with its view. It may therefore be dismissed from
/// its own callbacks and read afterwards. Across frames keep a `Handle` to it, and tie callbacks to it with `Guard`.
class UIViewController : public Engine::Object {
public:
    using Callback = std::function<void()>;
    /// Starts a show or hide animation, and calls its argument at the end. A call that comes too late is harmless.
    using AnimationDelegate = std::function<void(Callback)>;
    using PointerAction = std::function<void(const Engine::PointerEvent&)>;

    static constexpr std::string_view kGlobalCatchTag = "UIGlobalCatchView";
    /// Between the sorting orders of stacked screens.
    static constexpr int kSortingOrderOffset = 100;
    static constexpr int kMaxSortingOrder = 10000;

    template <std::derived_from<UIViewController> Screen, class... Args>
    static Screen& Create(Args&&... arguments) {
        return static_cast<Screen&>(Launch(std::make_unique<Screen>(std::forward<Args>(arguments)...)));
    }

    UIViewController();
    /// Once a screen has gone, what it held goes back to the system instead of staying with the process.
    ~UIViewController() override;

    /// The parent of all screens and overlays.
    static Engine::Canvas& MainCanvas();
    /// Each calls its hook on every screen that is not dismissed, oldest first.
    static void OrientationWillChange();
    static void OrientationDidChange();

    /// Asked for the backdrop when this screen is presented.
    Handle<TransitioningDelegate> transitioningDelegate;
    /// Read when the screen is added to a tab bar.
    std::string tabBarItemLabel;
    std::shared_ptr<Engine::Sprite> tabBarItemSelectedSprite;
    std::shared_ptr<Engine::Sprite> tabBarItemUnselectedSprite;

    /// Shows `controller` over this screen, which is switched off once `callback` has run. A dismissal that comes
    /// before the screen has appeared drops `callback`.
    void Present(UIViewController& controller, bool animated, Callback callback = {});
    /// Dismisses all the screens above this one, or this one when there is none; only the topmost is animated. On a
    /// screen that is leaving already it only adds `callback`, or without animation ends the dismissal at once.
    void Dismiss(bool animated, Callback callback = {});
    /// Switches the view on or off; a view that has to be built first stays on.
    void SetActive(bool value, bool callAppearCallback);
    void AddInTabBar(TabBarViewController& tabBarController);

    /// Puts an invisible view over everything, in place of any other, that swallows touches and reports presses.
    UIView& AddGlobalCatch(PointerAction action = {});
    static void CleanGlobalCatch();

    /// Builds the view if there is none, with `ViewDidLoad` and `SetLayout`.
    UIView& MainView();
    /// None before the view is built.
    Engine::Canvas* MainViewCanvas() const { return mainViewCanvas_.Get(); }
    bool IsViewLoaded() const { return isViewLoaded_; }
    bool IsDismissed() const { return state_ == State::Dismissed; }
    UIViewController* PresentedViewController() const { return presentedViewController_.Get(); }
    /// The screen that presented this one, or the tab bar that holds it.
    UIViewController* PresentingViewController() const { return presentingViewController_.Get(); }

    const std::string& SortingLayerName() const { return sortingLayerName_; }
    /// Only before the view is built.
    void SetSortingLayerName(std::string_view name);

    /// This screen's tab has been tapped, selected or not.
    virtual void TabBarOnClickAction() {}
    /// This screen's tab has been tapped again while it was selected, after `TabBarOnClickAction`. Only a tab bar
    /// that refreshes its screens calls it.
    virtual void TabBarOnRefreshController() {}
    /// In seconds; backdrops fade in the same time.
    virtual float ShowAnimationDuration() const { return 0.5f; }
    virtual float HideAnimationDuration() const { return 0.5f; }

protected:
    /// The second step of `Create`.
    virtual void Init() {}
    /// The main view stands; `SetLayout` follows.
    virtual void ViewDidLoad() {}
    /// Whenever the screen is switched on.
    virtual void ViewWillAppear() {}
    /// Sends `ViewsAppearMessage`; an override calls this.
    virtual void ViewDidAppear();
    /// On dismissal and when another tab is chosen, but not when the screen is covered.
    virtual void ViewDidDisappear() {}
    /// The toolkit calls neither of these two.
    virtual void PresentedController_OnShowCompleted(UIViewController& /*controller*/) {}
    virtual void PresentedController_OnDismissed(UIViewController& /*controller*/) {}
    virtual void UIViewController_OnOrientationWillChange() {}
    virtual void UIViewController_OnOrientationDidChange() {}
    /// Lays out the main view and so its child views.
    virtual void SetLayout();
    /// A press during a transition that this screen has started.
    virtual void OnTransitionClick(const Engine::PointerEvent& /*data*/) {}

    void AddSubView(UIView& view) { MainView().AddSubView(view); }
    void AddSubObject(Engine::SceneObject& object) { MainView().AddSubObject(object); }
    /// The nearest screen down the chain, this one included, whose class derives from the tab bar's; or none.
    TabBarViewController* GetTabBarViewController();

    /// The class's name unless the screen sets another.
    std::string screenName_;
    /// By default a slide from and to the bottom; empty means no animation.
    AnimationDelegate showAnimation_;
    AnimationDelegate hideAnimation_;

private:
    friend class ScreenKeeper;
    friend class TabBarViewController;

    enum class State { Constructing, Standing, Leaving, Dismissed };

    static UIViewController& Launch(std::unique_ptr<UIViewController> screen);

    std::string ClassName() const;
    TabBarViewController* HoldingTabBar() const;
    void LoadView();
    int TakeSortingOrder();

    void Show(bool animated, Callback callback);
    void FinishShowing(const Callback& callback);
    void DismissPresented(bool animated, Callback callback);
    void Hide(bool animated);
    void FinishHiding();
    /// Runs `animation`, if wanted, and then `completion`, unless another transition has begun by then.
    void Animate(bool animated, const AnimationDelegate& animation, Callback completion);
    void DefaultShowAnimation(Callback callback);
    void DefaultHideAnimation(Callback callback);
    void CatchTransitionTouches();
    void SetBackdropActive(bool active);
    void StopListeningToOrientation();
    /// Ends the screen at once, without a word to its presenter.
    void TearDown();
    /// Leaves the view and the screen to the end of the frame.
    virtual void Retire();

    std::string sortingLayerName_ = "Default";
    Handle<UIView> mainView_;
    Handle<Engine::Canvas> mainViewCanvas_;
    Handle<UIViewController> presentedViewController_;
    Handle<UIViewController> presentingViewController_;
    PresentationControllerPtr presentationController_;
    std::vector<Callback> dismissCallbacks_;
    State state_ = State::Constructing;
    /// Counts the transitions begun and ended, which tells a completion whether it is still awaited.
    int transition_ = 0;
    bool isAnimating_ = false;
    bool isViewLoaded_ = false;
};

}  // namespace Pelmar::UI
