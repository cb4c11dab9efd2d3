/*
 * Takes a screen from launch to its view and its appear calls. Launch hands the controller to the
 * keeper and calls Init; the view is built when MainView is first asked for. Each view hangs on
 * the main canvas with a canvas of its own, whose order follows from the tagged views already
 * there or from the tab bar that holds the screen. Orientation changes reach the screens through
 * two events on the keeper.
 */
#include "ui/screens/UIViewController.hpp"

#include <algorithm>
#include <stdexcept>
#include <typeinfo>

#include "core/messaging/MessageBus.hpp"
#include "engine/interface/canvas/Canvas.hpp"
#include "engine/interface/pointer/EventTrigger.hpp"
#include "engine/runtime/FreedMemory.hpp"
#include "engine/runtime/Log.hpp"
#include "engine/runtime/Runtime.hpp"
#include "ui/screens/ScreenCanvases.hpp"
#include "ui/screens/ScreenKeeper.hpp"
#include "ui/screens/ViewsAppearMessage.hpp"
#include "ui/tabbar/TabBarViewController.hpp"
#include "ui/views/UIFactory.hpp"

namespace Pelmar::UI {
namespace {

constexpr std::string_view kMainViewTag = "UIViewController";

// The tag is what ScreenCanvases::Tagged later finds the view by, both for sorting screens and for
// removing touch catchers.
UIView& CreateViewOnMainCanvas(std::string name, std::string_view tag) {
    UIView& view = UIFactory::Create<UIView>();
    view.Owner().SetName(std::move(name));
    view.Owner().SetTag(std::string(tag));
    view.GetTransform().SetParent(&ScreenCanvases::Main().GetTransform());
    return view;
}

}  // namespace

UIViewController::UIViewController()
    : showAnimation_([this](Callback callback) { DefaultShowAnimation(std::move(callback)); }),
      hideAnimation_([this](Callback callback) { DefaultHideAnimation(std::move(callback)); }) {
    ScreenKeeper& keeper = ScreenKeeper::Current();
    keeper.OnOrientationWillChange.Subscribe(*this, [this] { UIViewController_OnOrientationWillChange(); });
    keeper.OnOrientationDidChange.Subscribe(*this, [this] { UIViewController_OnOrientationDidChange(); });
}

UIViewController::~UIViewController() {
    // The check is needed because a controller may be destroyed when there is no runtime left to
    // ask.
    if (Engine::Runtime::Exists()) Engine::FreedMemory::Current().GiveBackSoon();
}

UIViewController& UIViewController::Launch(std::unique_ptr<UIViewController> screen) {
    UIViewController& launched = *screen;
    ScreenKeeper::Current().Keep(std::move(screen));
    // Has to come before Init, which may ask for the view; LoadView throws while the state is
    // still Constructing.
    launched.state_ = State::Standing;
    // The name cannot be filled in by the constructor: there typeid would still give the base
    // class and not the derived screen.
    if (launched.screenName_.empty()) launched.screenName_ = launched.ClassName();
    launched.Init();
    return launched;
}

Engine::Canvas& UIViewController::MainCanvas() {
    return ScreenCanvases::Main();
}

void UIViewController::OrientationWillChange() {
    ScreenKeeper::Current().OnOrientationWillChange.Raise();
}

void UIViewController::OrientationDidChange() {
    // The screens lay themselves out from the canvas, which would otherwise follow only when it is next drawn.
    MainCanvas().FitToScreen();
    ScreenKeeper::Current().OnOrientationDidChange.Raise();
}

void UIViewController::StopListeningToOrientation() {
    ScreenKeeper::Current().OnOrientationWillChange.Unsubscribe(*this);
    ScreenKeeper::Current().OnOrientationDidChange.Unsubscribe(*this);
}

std::string UIViewController::ClassName() const {
    return Engine::NameOf(typeid(*this)).shortName;
}

// The name is read once, in LoadView, so a later change would not reach the canvas.
void UIViewController::SetSortingLayerName(std::string_view name) {
    Log::Assert(!mainView_,
                "SortingLayer should be changed only in the Controller Constructor, before the MainView is created");
    sortingLayerName_ = name;
}

// LoadView sets mainView_ before the other two steps run, so their own calls to MainView get that
// view back and do not start building again. isViewLoaded_ turns true only after the layout.
UIView& UIViewController::MainView() {
    if (!mainView_) {
        LoadView();
        ViewDidLoad();
        SetLayout();
        isViewLoaded_ = true;
    }
    return *mainView_;
}

void UIViewController::LoadView() {
    if (state_ == State::Constructing) {
        throw std::logic_error("A screen has no view before UIViewController::Create has called its Init");
    }
    // A tab is drawn in the layer of its bar, whatever layer was set on the tab itself.
    if (const TabBarViewController* tabBar = HoldingTabBar()) sortingLayerName_ = tabBar->sortingLayerName_;
    // Has to come before the view is created: the new view carries the tag at once but gets its
    // canvas later, and the search for the highest order reads the canvas of every tagged view.
    const int order = TakeSortingOrder();

    mainView_ = &CreateViewOnMainCanvas(ClassName(), kMainViewTag);
    const Engine::SortingLayer layer = Engine::SortingLayers::FromName(sortingLayerName_);
    mainViewCanvas_ = &ScreenCanvases::AddTouchableCanvas(mainView_->Owner(), layer, order);
    mainView_->SetRenderingCanvas(mainViewCanvas_.Get());
}

int UIViewController::TakeSortingOrder() {
    // A tab takes the tab bar's place and lifts the bar, so that the strip stays on top.
    if (TabBarViewController* tabBar = HoldingTabBar()) {
        // Asking for the bar's view builds it if need be, so mainViewCanvas_ is set for the next
        // line. If the offset were 10, a bar at 20 would give the tab 20 and move up to 30.
        const int order = tabBar->MainView().GetSortingOrder();
        tabBar->mainViewCanvas_->SetSortingOrder(order + kSortingOrderOffset);
        return order;
    }
    int highest = 0;
    // Inactive views count too, so a new screen also lands above those that are hidden. With no
    // views the order is the offset itself.
    for (const Engine::SceneObject* view : ScreenCanvases::Tagged(kMainViewTag)) {
        highest = std::max(highest, view->GetComponent<Engine::Canvas>()->SortingOrder());
    }
    return highest + kSortingOrderOffset;
}

void UIViewController::SetActive(bool value, bool callAppearCallback) {
    if (mainView_) {
        mainView_->Owner().SetActive(value);
    } else {
        MainView();
    }
    // Comes after the view has been switched on, and does not depend on `callAppearCallback`,
    // which governs only the calls below.
    if (value) ViewWillAppear();
    if (callAppearCallback) value ? ViewDidAppear() : ViewDidDisappear();
}

void UIViewController::ViewDidAppear() {
    MessageBus::Send(ViewsAppearMessage(screenName_, ClassName()));
}

void UIViewController::SetLayout() {
    MainView().SetLayout();
}

// Has to happen before the view is built, because the layer and the order of a tab are taken from
// the bar at that moment.
void UIViewController::AddInTabBar(TabBarViewController& tabBarController) {
    presentingViewController_ = &tabBarController;
}

TabBarViewController* UIViewController::HoldingTabBar() const {
    return dynamic_cast<TabBarViewController*>(presentingViewController_.Get());
}

// Starts with this screen and climbs through the presenting ones. A plain TabBarViewController is
// passed over; only a class derived from it counts, and without one the result is null.
TabBarViewController* UIViewController::GetTabBarViewController() {
    for (UIViewController* screen = this; screen; screen = screen->PresentingViewController()) {
        auto* tabBar = dynamic_cast<TabBarViewController*>(screen);
        if (tabBar && typeid(*tabBar) != typeid(TabBarViewController)) return tabBar;
    }
    return nullptr;
}

UIView& UIViewController::AddGlobalCatch(PointerAction action) {
    // Removes the active catcher first, so that they do not pile up.
    CleanGlobalCatch();
    UIView& catcher = CreateViewOnMainCanvas("GlobalCatch", kGlobalCatchTag);
    ScreenCanvases::AddTouchableCanvas(catcher.Owner(), Engine::SortingLayers::kTop, kMaxSortingOrder);
    catcher.SetBackgroundColor(Color::Clear());
    auto& trigger = catcher.Owner().AddComponent<Engine::EventTrigger>();
    // Without an action the catcher still lies on top with its hit tester, but a touch on it calls
    // nothing here.
    if (action) trigger.On(Engine::PointerEventKind::Down).Subscribe(*this, std::move(action));
    return catcher;
}

void UIViewController::CleanGlobalCatch() {
    for (Engine::SceneObject* catcher : ScreenCanvases::Tagged(kGlobalCatchTag)) {
        if (catcher->ActiveSelf()) catcher->Destroy();
    }
}

}  // namespace Pelmar::UI
