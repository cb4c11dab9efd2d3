/*
 * Sets up the game's tab strip on top of the shared tab bar. The strip itself sits at the very
 * bottom of the screen, while the container inside it is lifted clear of the safe area. Items come
 * from the base class and then get the game's fonts.
 */
#include "app/screens/tabbar/VorlinTabBarView.hpp"

#include <algorithm>
#include <utility>

#include "app/data/config/Facade.hpp"
#include "app/data/fonts/TextExtensions.hpp"
#include "core/device/DeviceUtility.hpp"
#include "engine/runtime/Log.hpp"
#include "engine/text/labels/Label.hpp"
#include "ui/layout/LayoutExtensions.hpp"
#include "ui/widgets/Badge.hpp"

namespace Pelmar::Vorlin {

VorlinTabBarView& VorlinTabBarView::Build() {
    auto& view = BuildRoot<VorlinTabBarView>();
    view.BuildStrip();
    return view;
}

void VorlinTabBarView::Init() {
    TabBarView::Init();
    SetLayout();
}

void VorlinTabBarView::SetLayout() {
    const auto& config = Facade::MainConfig();
    Extensions::SetBottomMargin(this, 0);
    Extensions::SetHeight(this, config.SectionMenuHeight());
    // The larger of the two wins: with an inset of 34 and a minimum of 10 the container rises by
    // 34, and on a screen without an inset by 10.
    Extensions::SetBottomMargin(container_, std::max(DeviceUtility::SafeAreaInset().bottom, config.tabBarMinMargin));
    Extensions::SetHeight(container_, config.TabBarItemHeight());
}

UI::TabBarItem& VorlinTabBarView::AddItem(const std::string& label, std::shared_ptr<Engine::Sprite> selected,
                                          std::shared_ptr<Engine::Sprite> unSelected) {
    UI::TabBarItem& item = TabBarView::AddItem(label, std::move(selected), std::move(unSelected));
    SetLocalizedContent(item.GetLabel(), FontStyle::LinealRegularSimple);
    SetLocalizedContent(item.GetBadge().Label(), FontStyle::LinealRegularOutline);
    return item;
}

Vec2 VorlinTabBarView::GetBadgePosition(int index) const {
    const Engine::LayoutRect& badge = items_.at(index)->GetBadge().GetLayoutRect();
    // A point half the badge's width from its local origin along y, turned into world space: for a
    // badge 40 wide that is {0, 20}.
    const Vec2 position = badge.ToWorld({0, badge.Width() / 2});
    Log::Message("badge position =({}, {})", position.x, position.y);
    return position;
}

}  // namespace Pelmar::Vorlin
