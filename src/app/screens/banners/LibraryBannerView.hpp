#pragma once

#include <vector>

#include "ui/collection/IUICollectionViewDataSource.hpp"
#include "ui/collection/IUICollectionViewDelegate.hpp"
#include "ui/views/UIView.hpp"

namespace Pelmar::Engine {
class Image;
}

namespace Pelmar::UI {
class PelmarScrollRect;
}

namespace Pelmar::Vorlin {

class BannerCollectionView;
class LibraryCollectionScrollingFollower;

/// The library's carousel between two strings of pearls, over a dot for each page. It scrolls away with the list.
class LibraryBannerView final : public UI::UIView {
public:
    static LibraryBannerView& Build();

    void Init() override;
    void SetLayout() override;

    void SetBannerCollectionDataSource(Handle<UI::IUICollectionViewDataSource> dataSource);
    void SetBannerCollectionEventDelegate(Handle<UI::IUICollectionViewDelegate> eventDelegate);
    void SetScrollingTarget(UI::PelmarScrollRect& target);

    /// Takes the size of a page from the carousel.
    void ComputeBannerSize();
    Vec2 GetBannerSize() const { return bannerSize_; }

    /// Stays on its page, also when the size of the pages has changed.
    void ReloadBannerCollection();
    /// All are off until the next `UpdateDot`.
    void ResetDots(int dotCount);
    void UpdateDot(int activeIndex);

private:
    Vec2 bannerSize_{1200, 60};
    BannerCollectionView* carousel_ = nullptr;
    LibraryCollectionScrollingFollower* scrollFollower_ = nullptr;
    std::vector<Engine::Image*> bannerDots_;
    int currentActiveDotIndex_ = 0;
    Engine::LayoutRect* topBordersTransform_ = nullptr;
    Engine::LayoutRect* dotsContainerTransform_ = nullptr;
    Engine::LayoutRect* bottomBordersTransform_ = nullptr;
    Color dotsColorOn_;
    Color dotsColorOff_ = Color::White();
};

}  // namespace Pelmar::Vorlin
