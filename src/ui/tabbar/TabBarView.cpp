/*
 * Lays out the strip, adds items to its row and keeps one of them selected. A press travels from
 * the item to `Item_OnSelected`, which updates the look first and then raises `OnIndexSelected`,
 * so listeners already read the new index. A selection made from code takes the same path without
 * the event.
 */
#include "ui/tabbar/TabBarView.hpp"

#include <utility>

#include "engine/interface/layout/RowLayout.hpp"
#include "engine/runtime/Runtime.hpp"
#include "ui/theme/Make.hpp"
#include "ui/views/UIFactory.hpp"

namespace Pelmar::UI {
namespace {

constexpr float kItemHeight = 60;
constexpr float kStripBottomMargin = 10;
/// How far the card runs on below the items: past any margin, so that its lower corners are off the screen.
constexpr float kCardOverhang = 90;
constexpr float kCardHeadroom = 4;
constexpr float kRowSideMargin = 8;

}  // namespace

TabBarView::TextColors& TabBarView::Colors() {
    return Engine::Runtime::Get<TextColors>();
}

TabBarView& TabBarView::Build() {
    auto& view = BuildRoot<TabBarView>();
    view.BuildStrip();
    return view;
}

void TabBarView::BuildStrip() {
    // The strip is 70 high: items of 60 on a margin of 10.
    Frame::BottomBand(kStripBottomMargin + kItemHeight).ApplyTo(GetLayoutRect());
    container_ = &Make::Group(*this, "Container", Frame::BottomBand(kItemHeight, kStripBottomMargin));

    // Negative margins push the card past its container: 60 + 90 + 4 makes it 154 high.
    auto& card = Make::Card(container_, "Card", Frame::Fill({.bottom = -kCardOverhang, .top = -kCardHeadroom}));
    // The card's drawing takes no touches, so this catches those that miss a tab. The items are
    // added later and lie in front of it.
    Make::TouchArea(card, "Shield");

    row_ = &Make::Group(container_, "Items", Frame::Fill({.left = kRowSideMargin, .right = kRowSideMargin}));
    auto& layout = row_->Owner().AddComponent<Engine::RowLayout>();
    layout.fillWidth = true;
    layout.fillHeight = true;
}

void TabBarView::Init() {
    UIView::Init();
    // A template that is already set is kept.
    if (!itemTemplate_) itemTemplate_ = UIFactory::Load<TabBarItem>();
}

TabBarItem& TabBarView::AddItem(const std::string& label, std::shared_ptr<Engine::Sprite> selected,
                                std::shared_ptr<Engine::Sprite> unSelected) {
    TabBarItem& item = itemTemplate_.Instantiate(row_);
    // `Count()` is read before the item joins the list, so its index equals its place in `items_`:
    // 0 for the first.
    item.Init(Count(), label, std::move(selected), std::move(unSelected));
    item.OnSelected.Subscribe(*this, [this](int index) { Item_OnSelected(index); });
    items_.push_back(&item);
    Engine::LayoutRebuilder::RebuildNow(*row_);
    return item;
}

void TabBarView::SetBadgeOn(int index, int value) {
    if (index >= 0 && index < Count()) items_[index]->SetBadgeOn(value);
}

void TabBarView::SetSelectedIndex(int index) {
    selectedIndex_ = index;
    // An index that no item has, such as -1, deselects them all.
    for (TabBarItem* item : items_) item->SetIsSelected(item->Index() == index);
    SetBadgeOn(index, 0);
}

void TabBarView::Item_OnSelected(int index) {
    // Must be read before `SetSelectedIndex` overwrites the old index, or each tap would count as
    // a repeat.
    const bool alreadySelected = index == selectedIndex_;
    if (!alreadySelected) SetSelectedIndex(index);
    OnIndexSelected.Raise(index, alreadySelected);
}

}  // namespace Pelmar::UI
