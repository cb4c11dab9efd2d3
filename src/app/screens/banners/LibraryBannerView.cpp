/*
 * Stacks a carousel of banners between two borders, with a row of dots below it, and uses one page
 * index for both the lit dot and the scroll position. The carousel exists only from Init on, so
 * the layout, data source, delegate and scrolling target have to be set after it. Once the layout
 * is done, ComputeBannerSize takes the page size that ReloadBannerCollection needs to find its
 * page again.
 */
#include "app/screens/banners/LibraryBannerView.hpp"

#include "app/data/config/Facade.hpp"
#include "app/screens/banners/BannerCollectionView.hpp"
#include "app/screens/library/LibrairyConfig.hpp"
#include "app/screens/library/LibraryCollectionScrollingFollower.hpp"
#include "engine/graphics/Sprite.hpp"
#include "engine/interface/layout/RowLayout.hpp"
#include "engine/tweens/Tweens.hpp"
#include "ui/layout/LayoutExtensions.hpp"
#include "ui/scrolling/PelmarNestedScrollRect.hpp"
#include "ui/theme/Make.hpp"
#include "ui/theme/Theme.hpp"

namespace Pelmar::Vorlin {
namespace {

/// A border whose string of pearls lies on its edge at `edge`, 0 for the bottom and 1 for the top.
Engine::LayoutRect& AddBorder(Engine::SceneObject& view, std::string name, float edge) {
    using namespace UI;
    auto& border = Make::Group(view, std::move(name), edge == 1 ? Frame::TopBand(0) : Frame::BottomBand(0));
    // With edge 1 the pearls span 0.5 to 1.5 of the border's height, with edge 0 they span -0.5 to
    // 0.5. Half of the string thus hangs over the edge, and its height follows the border's.
    auto& pearls = Make::Block(border, "Pearls", Frame::Between({0, edge - 0.5f}, {1, edge + 0.5f}), Color::White());
    pearls.SetSprite(Engine::Sprite::LoadTile("banners/pearls"));
    pearls.SetType(Engine::Image::Type::Tiled);
    return border;
}

}  // namespace

LibraryBannerView& LibraryBannerView::Build() {
    using namespace UI;
    auto& view = BuildRoot<LibraryBannerView>(Frame::TopBand(0));
    view.scrollFollower_ = &view.Owner().AddComponent<LibraryCollectionScrollingFollower>();
    view.topBordersTransform_ = &AddBorder(view.Owner(), "TopBorder", 1);
    view.bottomBordersTransform_ = &AddBorder(view.Owner(), "BottomBorder", 0);
    view.dotsContainerTransform_ = &Make::Group(view, "Dots", Frame::At(Anchor::kTop));
    view.dotsContainerTransform_->Owner().AddComponent<Engine::RowLayout>().spacing = 8;
    view.dotsColorOn_ = Theme::kDeepPink;
    view.dotsColorOff_ = Theme::kFadedRose;
    return view;
}

void LibraryBannerView::Init() {
    UIView::Init();
    carousel_ = &UI::UIFactory::Create<BannerCollectionView>();
    AddSubView(*carousel_);
    // As the last child the carousel would be drawn over the borders and dots; as the first it
    // lies beneath them.
    carousel_->GetTransform().SetAsFirstSibling();
}

void LibraryBannerView::SetLayout() {
    using namespace Extensions;
    const auto& config = Facade::LibrairyConfig();
    SetHeight(topBordersTransform_, config.topBordersHeight);
    SetHeight(carousel_, config.BannerCarouselHeight());
    // The order matters from here on: the dots hang under the carousel, whose height is set by
    // now, and the view then grows to reach below the dots.
    SetUnder(dotsContainerTransform_, carousel_, config.bannerDotsMargin);
    SetSize(dotsContainerTransform_, config.bannerDotsWidth, config.bannerDotsHeight);
    ExpandHeightUnderChild(this, dotsContainerTransform_, 0);
    SetAbove(bottomBordersTransform_, dotsContainerTransform_, config.bannerDotsMargin);
    SetHeight(bottomBordersTransform_, config.bottomBordersHeight);
}

void LibraryBannerView::SetBannerCollectionDataSource(Handle<UI::IUICollectionViewDataSource> dataSource) {
    carousel_->dataSource = dataSource;
}

void LibraryBannerView::SetBannerCollectionEventDelegate(Handle<UI::IUICollectionViewDelegate> eventDelegate) {
    carousel_->eventDelegate = eventDelegate;
}

void LibraryBannerView::SetScrollingTarget(UI::PelmarScrollRect& target) {
    scrollFollower_->SetScrollingTarget(target);
    carousel_->Owner().GetComponent<UI::PelmarNestedScrollRect>()->SetParentScroll(&target);
}

void LibraryBannerView::ComputeBannerSize() {
    // This is a copy, so it has to be taken again after each layout that changes the carousel.
    // Until the first call the default from the header holds.
    bannerSize_ = Extensions::Size(carousel_);
}

void LibraryBannerView::ReloadBannerCollection() {
    const int count = carousel_->dataSource->NumberOfItemsInSection(*carousel_, 0);
    ResetDots(count);
    if (count == 0) return;
    // A running tween or leftover scroll speed would carry the content away from the position set
    // below.
    Tweens::Kill(carousel_->ContentLayoutRect());
    carousel_->ScrollRect().StopMovement();
    // Pages lie side by side, so page 2 at a width of 1200 puts the content at x = -2400.
    carousel_->ContentLayoutRect().SetAnchoredPosition({-bannerSize_.x * currentActiveDotIndex_, 0});
    carousel_->Reload();
}

void LibraryBannerView::ResetDots(int dotCount) {
    for (const Engine::Image* dot : bannerDots_) {
        // Switched off first, so that the rebuild below leaves no room for the old dots even if
        // they are destroyed a little later.
        dot->Owner().SetActive(false);
        dot->Owner().Destroy();
    }
    bannerDots_.clear();
    // A dot is as wide and high as the container is high, so SetLayout must have sized the
    // container before.
    const auto frame = UI::Frame::At(UI::Anchor::kCenter, Vec2{dotsContainerTransform_->Height()});
    for (int i = 0; i < dotCount; ++i) {
        bannerDots_.push_back(&UI::Make::Picture(dotsContainerTransform_, "ui/circle", frame, dotsColorOff_));
    }
    Engine::LayoutRebuilder::RebuildNow(*dotsContainerTransform_);
}

void LibraryBannerView::UpdateDot(int activeIndex) {
    // The old dot goes off before the new one goes on. The other way round, a call with the page
    // already active would leave its dot dark.
    bannerDots_.at(currentActiveDotIndex_)->SetColor(dotsColorOff_);
    bannerDots_.at(activeIndex)->SetColor(dotsColorOn_);
    currentActiveDotIndex_ = activeIndex;
}

}  // namespace Pelmar::Vorlin
