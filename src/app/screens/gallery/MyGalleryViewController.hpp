#pragma once

#include <vector>

#include "app/data/records/Records.hpp"
#include "ui/collection/IUICollectionViewDataSource.hpp"
#include "ui/collection/IUICollectionViewDelegate.hpp"
#include "ui/screens/UIViewController.hpp"

namespace Pelmar::Vorlin {

class MyGalleryCollectionView;
class MyGallerySectionView;
class MyGalleryTitleView;

/// The gallery tab: the player's creations in three sections, the finished, the unfinished and the free ones.
class MyGalleryViewController final : public UI::UIViewController,
                                      public UI::IUICollectionViewDelegate,
                                      public UI::IUICollectionViewDataSource {
public:
    MyGalleryViewController();

    void TabBarOnClickAction() override;
    /// The gallery's tab has been tapped while selected: the grid returns to its top.
    void TabBarOnRefreshController() override;
    /// False when no gem waits for its recap.
    bool TryPresentCollectGemRecap();

    int NumberOfSections(UI::UICollectionView& /*collection*/) override { return 1; }
    Vec2 ItemSizeFor(UI::UICollectionView& /*collection*/, UI::IndexPath /*indexPath*/) override { return itemSize_; }
    int NumberOfItemsInSection(UI::UICollectionView& collection, int sectionIndex) override;
    UI::UICollectionViewCell& CellForItemAt(UI::UICollectionView& collection, UI::IndexPath indexPath) override;
    void DidSelectItemAt(UI::UICollectionView& collection, UI::IndexPath indexPath) override;

private:
    void ViewDidLoad() override;
    void ViewWillAppear() override;
    void ViewDidAppear() override;
    void UIViewController_OnOrientationDidChange() override;
    /// Also returns to the first section.
    void SetLayout() override;

    void PlaceGrid();
    void ShowSection(int index);

    Handle<MyGalleryTitleView> titleView_;
    Handle<MyGallerySectionView> sectionView_;
    Handle<MyGalleryCollectionView> collectionView_;
    Vec2 itemSize_{100, 100};
    std::vector<CreationIds> creationIDs_;
    int sectionIndex_ = 0;
    bool creationDidChange_ = false;
    /// The height of the tab strip that the grid was placed above; the strip appears with the first gem.
    float sectionMenuHeight_ = 0;
};

}  // namespace Pelmar::Vorlin
