#pragma once

#include <vector>

#include "ui/screens/UIViewController.hpp"

namespace Pelmar::UI {

class TabBarView;

/// A screen that holds several others, its tabs, and shows one of them under a tab strip. A derived class adds the tabs
/// in its `Init` and then selects the first. The tabs end with the tab bar.
class TabBarViewController : public UIViewController {
public:
    /// Without a strip, the toolkit's own is made.
    explicit TabBarViewController(TabBarView* tabBarView = nullptr);

    /// Builds the tab's view at once.
    void AddController(UIViewController& controller);
    /// None before the first selection.
    UIViewController* ActiveController() const;
    /// -1 before the first selection.
    int SelectedIndex() const;
    void SetSelectedIndex(int index) { SetSelectedIndex(index, false); }
    /// 0 hides the badge.
    void SetBadgeOn(int index, int value);

protected:
    void ViewDidLoad() override;
    /// Every tap of a tab.
    virtual void OnIndexSelected(int index, bool alreadySelected);
    /// With `force`, the appearance hooks run even when the tab is selected already.
    void SetSelectedIndex(int index, bool force);

    std::vector<Handle<UIViewController>> controllers_;
    Handle<TabBarView> tabBarView_;

private:
    void UpdateItems();
    void Retire() override;
};

}  // namespace Pelmar::UI
