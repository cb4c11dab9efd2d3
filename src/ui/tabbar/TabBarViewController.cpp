/*
 * Keeps a list of screens in step with the strip's items and shows the one whose index the strip
 * has selected. The strip alone holds that index. A tap arrives after the strip has changed it,
 * while a selection from code sets it first; both then reach `UpdateItems`, which shows and hides
 * the screens.
 */
#include "ui/tabbar/TabBarViewController.hpp"

#include "ui/tabbar/TabBarView.hpp"
#include "ui/views/UIFactory.hpp"

namespace Pelmar::UI {

TabBarViewController::TabBarViewController(TabBarView* tabBarView)
    : tabBarView_(tabBarView ? tabBarView : &UIFactory::Create<TabBarView>()) {
    showAnimation_ = nullptr;
}

void TabBarViewController::ViewDidLoad() {
    tabBarView_->OnIndexSelected.Subscribe(
        *this, [this](int index, bool alreadySelected) { OnIndexSelected(index, alreadySelected); });
    AddSubView(*tabBarView_);
    MainView().SetBackgroundActive(false);
}

void TabBarViewController::AddController(UIViewController& controller) {
    // The screen and its item are added together, so one index serves both lists.
    controllers_.emplace_back(&controller);
    controller.AddInTabBar(*this);
    controller.SetActive(false, false);
    tabBarView_->AddItem(controller.tabBarItemLabel, controller.tabBarItemSelectedSprite,
                         controller.tabBarItemUnselectedSprite);
}

UIViewController* TabBarViewController::ActiveController() const {
    const int index = SelectedIndex();
    // Gives null for -1, for an index past the end and for a screen that its handle no longer
    // holds.
    return index >= 0 && index < std::ssize(controllers_) ? controllers_[index].Get() : nullptr;
}

int TabBarViewController::SelectedIndex() const {
    return tabBarView_->SelectedIndex();
}

void TabBarViewController::SetSelectedIndex(int index, bool force) {
    if (!force && index == SelectedIndex()) return;
    tabBarView_->SetSelectedIndex(index);
    UpdateItems();
}

void TabBarViewController::SetBadgeOn(int index, int value) {
    tabBarView_->SetBadgeOn(index, value);
}

void TabBarViewController::OnIndexSelected(int index, bool alreadySelected) {
    // Runs on repeated taps too, and before the screens change over.
    controllers_.at(index)->TabBarOnClickAction();
    if (!alreadySelected) UpdateItems();
}

void TabBarViewController::UpdateItems() {
    for (int index = 0; index < std::ssize(controllers_); ++index) {
        UIViewController* tab = controllers_[index].Get();
        const bool selected = index == SelectedIndex();
        // An unselected tab whose view is not loaded has nothing to hide and is left alone. Tabs
        // go by index, so on a move from 2 to 0 the new screen is shown before the old one is
        // hidden.
        if (tab && (selected || tab->IsViewLoaded())) tab->SetActive(selected, true);
    }
}

void TabBarViewController::Retire() {
    for (const auto& tab : controllers_) {
        // Follows the screens presented on top of each tab as well, so that they end with it;
        // those already dismissed are passed over.
        for (UIViewController* screen = tab.Get(); screen; screen = screen->PresentedViewController()) {
            if (!screen->IsDismissed()) screen->TearDown();
        }
    }
    UIViewController::Retire();
}

}  // namespace Pelmar::UI
