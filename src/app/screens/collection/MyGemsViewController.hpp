#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/data/gemdex/GemShapeListData.hpp"
#include "app/data/gemdex/GemdexSpecialData.hpp"
#include "app/data/messages/IValidationAwaiter.hpp"
#include "app/game/gemcard/GemPopupType.hpp"
#include "app/screens/specialgems/IGemCardSelectionDelegate.hpp"
#include "gems/catalogue/Pack.hpp"
#include "ui/collection/IUICollectionViewDataSource.hpp"
#include "ui/collection/IUICollectionViewDelegate.hpp"
#include "ui/screens/UIViewController.hpp"

namespace Pelmar::Vorlin {

class LibraryCollectionScrollingFollower;
class MyGemsCollectionView;
class MyGemsSpecialGemCollectionView;
class MyGemsSpecialGemCollectionViewCell;
class MyGemsTitleView;

/// The gem collection: a carousel of the special gems' cards over one row of gems for each shape. Each visit takes the
/// new gems that fit into the level being filled, shows them first, and flies them into that level's gauge.
class MyGemsViewController final : public UI::UIViewController,
                                   public UI::IUICollectionViewDataSource,
                                   public UI::IUICollectionViewDelegate,
                                   public IValidationAwaiter,
                                   public IGemCardSelectionDelegate {
public:
    MyGemsViewController();

    void TabBarOnClickAction() override;
    /// Scrolls back to the top.
    void TabBarOnRefreshController() override;

    void PresentGemPopup(GemPopupType type, const Gems::GemInfos& gemInfos, bool isUnlocked);
    /// The pictures that use a gem of the main pack, or those that come with a special gem.
    void PresentGemCategoryGrid(const std::string& gemId);

    // For the vertical list and the carousel; the rows of gems are their own data sources.
    int NumberOfSections(UI::UICollectionView& collection) override;
    Vec2 ItemSizeFor(UI::UICollectionView& collection, UI::IndexPath indexPath) override;
    int NumberOfItemsInSection(UI::UICollectionView& collection, int sectionIndex) override;
    UI::UICollectionViewCell& CellForItemAt(UI::UICollectionView& collection, UI::IndexPath indexPath) override;
    void DidSelectItemAt(UI::UICollectionView& collection, UI::IndexPath indexPath) override;

    void OnAnswer(UIViewController& answeringController, bool isValidated) override;
    void OnGiftClicked(const std::string& gemID) override;
    void OnSpecialGemSelected(const std::string& gemID) override;

private:
    void ViewDidLoad() override;
    void ViewWillAppear() override;
    void UIViewController_OnOrientationDidChange() override;
    void SetLayout() override;

    void ComputeItemSizes();
    void SetPermanentData();
    void LoadDatas();
    void BuildCards(int shownGemCount);
    void AdaptLayout();
    bool IsCountSection(int section) const { return section == sectionCount_ - 1; }
    UI::UICollectionViewCell& RowCellAt(UI::IndexPath indexPath);

    void TryAnimateGauge();
    void AnimateGauge();
    /// Off the screen when the gem is out of view.
    Vec2 GetItemWorldPosition(int currentShapeIndex, int itemIndex);
    void OnSpecialGemAnimationEnd(int newGemCount);
    /// The card being filled, when it is on the screen.
    MyGemsSpecialGemCollectionViewCell* CurrentCardOnScreen();
    /// Ends a running gauge animation at once, counting all of its gems.
    void FinishGaugeAnimation();

    Handle<MyGemsTitleView> titleView_;
    Handle<MyGemsSpecialGemCollectionView> specialGemCollectionView_;
    Handle<MyGemsCollectionView> gemCollectionView_;
    Handle<LibraryCollectionScrollingFollower> carouselFollower_;

    Gems::PackExtensions::ShapeGroups gemCategories_;
    /// In display order.
    std::vector<GemShapeListData> gemShapeListDatas_;
    std::vector<GemdexSpecialData> gemSpecialListDatas_;
    /// How far each shape's row is scrolled, from 0 to 1.
    std::map<std::string, float> scrollPositions_;
    bool isInitialized_ = false;
    int newUnlockGemCount_ = 0;
    int currentSpecialGemIndex_ = 0;
    int unlockGemCount_ = 0;
    int totalGemCount_ = 0;
    int sectionCount_ = 0;
    Vec2 titleItemSize_{80, 60};
    Vec2 recapItemSize_{80, 100};
    Vec2 categoryItemSize_{80, 100};
    Vec2 specialGemCollectionSize_{80, 150};
    bool ignoreViewWillAppearOnce_ = false;
    /// The new gems of this load have not flown yet: they fly once, whatever lays the screen out again.
    bool gaugeAnimationPending_ = false;
    /// The card whose gauge the new gems are flying into, and how many fly; the screen takes no touch meanwhile.
    Handle<MyGemsSpecialGemCollectionViewCell> animatedCard_;
    int flyingGemCount_ = 0;
    /// The height of the tab strip that the list was placed above; the strip appears with the first gem.
    float sectionMenuHeight_ = -1;
};

}  // namespace Pelmar::Vorlin
