#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/data/categories/VorlinCategory.hpp"
#include "app/data/records/Records.hpp"
#include "engine/math/Rect.hpp"
#include "ui/collection/IUICollectionViewDataSource.hpp"
#include "ui/collection/IUICollectionViewDelegate.hpp"
#include "ui/screens/UIViewController.hpp"

namespace Pelmar::Engine {
class Texture;
}

namespace Pelmar::Vorlin {

class CategoryGridCollectionView;
class CategoryGridView;
class VorlinViewCell;

/// A full screen of picture cells under a header: a category's pictures, the colour models that use a gem, or pictures
/// to paint freely. In an active banner's grid, a tap unveils the picture of the day.
class CategoryGridViewController final : public UI::UIViewController,
                                         public UI::IUICollectionViewDataSource,
                                         public UI::IUICollectionViewDelegate {
public:
    enum class MODE { DRAWING, BYNUMBERS, FREE_CREATION };

    /// Empty until `SetFreeCreationDrawingIds`.
    explicit CategoryGridViewController(std::string title);
    explicit CategoryGridViewController(const VorlinCategory& category);
    CategoryGridViewController(std::vector<DrawingPtr> drawings, std::string title);
    CategoryGridViewController(std::vector<ByNumbersPtr> byNumbers, std::string title);

    MODE Mode() const { return mode_; }
    /// Before the screen is presented.
    void SetFreeCreationDrawingIds(std::vector<std::string> ids);

    // The rectangles, in the world, and the textures, if any, are where the transitions start.

    /// Opens the variants popup.
    void SelectByNumbers(DrawingPtr drawing, const Rect& rectForTransition,
                         std::shared_ptr<Engine::Texture> textureForTransition, bool animated);
    /// Opens the game on the colour model's creation, which is made if need be.
    void LaunchByNumbers(const ByNumbers& byNumbers, const Rect& rectForTransition,
                         std::shared_ptr<Engine::Texture> textureForTransition);
    void LaunchFirstByNumbers(const std::string& drawingID, const Rect& rect, std::shared_ptr<Engine::Texture> texture);
    /// Unveils a banner's picture, for good.
    void RevealAt(UI::IndexPath indexPath);

    int NumberOfSections(UI::UICollectionView& /*collection*/) override { return 1; }
    Vec2 ItemSizeFor(UI::UICollectionView& /*collection*/, UI::IndexPath /*indexPath*/) override { return itemSize_; }
    int NumberOfItemsInSection(UI::UICollectionView& collection, int sectionIndex) override;
    UI::UICollectionViewCell& CellForItemAt(UI::UICollectionView& collection, UI::IndexPath indexPath) override;
    void DidSelectItemAt(UI::UICollectionView& collection, UI::IndexPath indexPath) override;

private:
    void ViewDidLoad() override;
    void ViewWillAppear() override;
    void ViewDidDisappear() override;
    void UIViewController_OnOrientationDidChange() override;

    void LayOutGrid();
    void SetCategoryGridHeader();
    void ReadBannerStatus();
    /// Outside an active banner, every picture is available.
    DrawingBannerStatus StatusAt(int item) const;
    VorlinViewCell* CellAt(UI::IndexPath indexPath) const;
    void SelectFreeCreation(const std::string& drawingID, const Rect& rect);
    void ExplainVeiledPicture(int item);

    MODE mode_ = MODE::DRAWING;
    Handle<CategoryGridView> categoryGridHeaderView_;
    Handle<CategoryGridCollectionView> collectionView_;
    Vec2 itemSize_{1, 1};
    std::vector<DrawingPtr> drawings_;
    std::vector<ByNumbersPtr> byNumbers_;
    std::vector<std::string> creationDrawingIds_;
    std::string title_;
    std::optional<VorlinCategory> category_;
    /// As it was when the screen was made.
    bool isContentFromActiveBanner_ = false;
    /// One for each picture of an active banner.
    std::vector<DrawingBannerStatus> bannerStatus_;
    UI::IndexPath currentlyAnimatedIndexPath_ = UI::IndexPath::Undefined();
    bool isInitialized_ = false;
    bool creationDidChange_ = false;
};

}  // namespace Pelmar::Vorlin
