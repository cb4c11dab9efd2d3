/*
 * Builds a tab's parts, fills them with a label and two sprites, and redraws them when the
 * selection changes. A press only raises `OnSelected` with the index; the item does not select
 * itself but waits for `SetIsSelected`. `Init` writes through the pointers that `Build` sets, so
 * the parts must exist first.
 */
#include "ui/tabbar/TabBarItem.hpp"

#include <utility>

#include "ui/layout/ViewExtensions.hpp"
#include "ui/tabbar/TabBarView.hpp"
#include "ui/theme/Make.hpp"
#include "ui/widgets/Badge.hpp"

namespace Pelmar::UI {

TabBarItem& TabBarItem::Build() {
    auto& item = BuildRoot<TabBarItem>(Frame::At(Anchor::kCenter, {120, 60}));
    Make::TouchArea(item, "TouchArea");

    auto& face = Make::Group(item, "Face", Frame::At(Anchor::kCenter, {104, 54}));
    // Added first, so that it lies behind the icon and the label.
    item.highlight_ = &Make::Panel(face, "Highlight", Frame::Fill(), Theme::kPink);
    item.image_ = &Make::Block(face, "Icon", Frame::At(Anchor::kTop, {28, 28}, {0, -5}), Color::White());
    item.image_->SetPreserveAspect(true);
    item.label_ = &Make::Text(face, "Label", Frame::BottomBand(18, 3, 6), Theme::kHeading.Sized(13));
    item.label_->SetWordWrap(false);
    // Centred 22 right of and 17 above the middle, it covers the icon's upper right corner, which
    // lies at 14 and 22.
    item.badge_ = &Make::Embed(face, Frame::At(Anchor::kCenter, {20, 20}, {22, 17}), Badge::Build());
    item.badge_->fontSize = 12;
    return item;
}

void TabBarItem::Init(int index, const std::string& label, std::shared_ptr<Engine::Sprite> selected,
                      std::shared_ptr<Engine::Sprite> unSelected) {
    UIView::Init();
    index_ = index;
    label_->SetText(label);
    selectedSprite_ = std::move(selected);
    unselectedSprite_ = std::move(unSelected);
    // Called directly, because `SetIsSelected` does nothing when the value stays the same.
    UpdateState();
    SetBadgeOn(0);
    const auto onPointerDown = [this](const Engine::PointerEvent&) { OnSelected.Raise(index_); };
    Extensions::AddActionOnEventTrigger(*this, onPointerDown, Engine::PointerEventKind::Down);
}

void TabBarItem::SetLayout() {
    badge_->SetLayout();
}

void TabBarItem::SetBadgeOn(int value) {
    badge_->SetValue(value);
}

void TabBarItem::SetIsSelected(bool isSelected) {
    // `exchange` stores the new value and returns the old one, so only a real change redraws.
    if (std::exchange(isSelected_, isSelected) != isSelected) UpdateState();
}

void TabBarItem::UpdateState() {
    const TabBarView::TextColors& colors = TabBarView::Colors();
    image_->SetSprite(isSelected_ ? selectedSprite_ : unselectedSprite_);
    // An image without a sprite would show as a plain rectangle, so it is switched off.
    image_->SetEnabled(image_->GetSprite() != nullptr);
    label_->SetColor(isSelected_ ? colors.selectedTextTintColor : colors.unselectedTextTintColor);
    highlight_->SetEnabled(isSelected_);
}

}  // namespace Pelmar::UI
