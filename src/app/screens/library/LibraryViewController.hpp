#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/data/messages/IValidationAwaiter.hpp"
#include "app/data/records/LibraryModel.hpp"
#include "app/screens/banners/BannerData.hpp"
#include "engine/culture/DateTime.hpp"
#include "ui/collection/IUICollectionViewDataSource.hpp"
#include "ui/collection/IUICollectionViewDelegate.hpp"
#include "ui/screens/UIViewController.hpp"

namespace Pelmar::Engine {
class Texture;
}

namespace Pelmar::Vorlin {

class GemPopupViewController;
class LibraryBannerView;
class LibraryCollectionView;
class LibraryHeaderView;
class LibraryVorlinCollectionView;
struct SemiCreation;

/// The first tab, and the player's way to the pictures: a header, a carousel of banners, and a list with the newest
/// pictures and one row for each category. Its rows and banners are those of the moment at which its view was built.
///
/// Each time it comes into view it may show one popup, and it is the screen that follows links to the calendar.
class LibraryViewController final : public UI::UIViewController,
                                    public UI::IUICollectionViewDataSource,
                                    public UI::IUICollectionViewDelegate,
                                    public IValidationAwaiter {
public:
    /// The days of the calendar; day i has the picture and the creation "mandala_5" followed by i.
    static std::vector<SemiCreation> FakeSemiCreations(int count);
    static SemiCreation FakeSemiCreationWithMandala(int i);

    LibraryViewController();

    void TabBarOnClickAction() override;
    /// Scrolls back to the top.
    void TabBarOnRefreshController() override;
    /// The next appearance shows no popup.
    void TemporaryDisablePopup() { popupTemporaryDisabled_ = true; }
    void OnBannerClick(const BannerData& data);

    // The list and the carousel. The strips are their own data sources.
    int NumberOfSections(UI::UICollectionView& collection) override;
    Vec2 ItemSizeFor(UI::UICollectionView& collection, UI::IndexPath indexPath) override;
    int NumberOfItemsInSection(UI::UICollectionView& collection, int sectionIndex) override;
    UI::UICollectionViewCell& CellForItemAt(UI::UICollectionView& collection, UI::IndexPath indexPath) override;
    void DidSelectItemAt(UI::UICollectionView& collection, UI::IndexPath indexPath) override;
    void DidScrollOverItemAt(UI::UICollectionView& collection, UI::IndexPath indexPath) override;

    void OnAnswer(UIViewController& answeringController, bool isValidated) override;

private:
    void ViewDidLoad() override;
    void ViewWillAppear() override;
    void ViewDidAppear() override;
    void UIViewController_OnOrientationDidChange() override { SetLayout(); }
    void SetLayout() override;
    void RegisterNotifications();
    void Reload();

    // The rows and their cells, in LibraryViewControllerRows.cpp.
    void LoadModel();
    void LoadBanners(const std::vector<VorlinCategory>& banners);
    void AddBanner(BannerType type, std::string id, Color color, std::optional<VorlinCategory> category = {});
    void CountTotals();
    /// The completed colour models of the category's released pictures, as last counted.
    int GetCompletedByNumbersInfo(const VorlinCategory& category) const;
    int RowCount() const { return static_cast<int>(model_.size()); }
    bool IsList(const UI::UICollectionView& collection) const;
    UI::UICollectionViewCell& StripCellAt(UI::IndexPath indexPath);

    // Taps.
    void OnSettingsSelected();
    void OnPictureSelected(const LibraryVorlinCollectionView& strip, UI::IndexPath indexPath);
    void SelectByNumbers(DrawingPtr drawing, const Rect& transitionRect,
                         std::shared_ptr<Engine::Texture> transitionTexture, bool animated);
    void OnCategoryBannerSelected(const VorlinCategory& category);
    void OnBirthstoneBannerSelected();
    void PresentGemCategoryGrid(const std::string& gemId);

    // The popups of an appearance.
    bool TryPresentCollectGemRecap();
    bool TryDisplayGemOfTheDay();
    /// None when the player owns the whole main pack.
    GemPopupViewController* TryGetRandomGemPopup();
    void UnlockPresentedGem(const std::string& gemId, const Callback& callback);

    // The calendar, in LibraryViewControllerLinks.cpp.
    /// Whether the game was launched by a link, good or not.
    bool FollowLaunchLink();
    void OnDeepLinkActivated(const std::vector<std::string>& payload);
    bool IsGameInProgress();
    void InstantlyDissmissAllPresentingController(const Callback& callback);
    void OnKalderBannerSelected();
    void PresentDateGridView(const Engine::DateTime& focusDateTime);

    Handle<LibraryHeaderView> headerView_;
    Handle<LibraryBannerView> bannerView_;
    Handle<LibraryCollectionView> gemCollectionView_;
    /// Where each category's strip stood when its cell was reused.
    std::map<std::string, float> scrollPositions_;
    std::vector<BannerData> bannerDatas_;
    std::vector<LibraryModel> model_;
    /// The rows before this one repeat pictures of the others, and stay out of the totals.
    int firstCountedRow_ = 0;
    /// The category of each picture that the rows show.
    std::map<std::string, std::string, std::less<>> rowOfPicture_;
    std::map<std::string, int, std::less<>> completedByCategory_;
    /// The completed creations whose picture or colour model the content no longer has; each is told once.
    std::set<std::string> lostCreations_;
    int totalByNumbers_ = 0;
    int totalCompletedByNumbers_ = 0;
    bool isInitialized_ = false;
    bool creationDidChange_ = false;
    bool popupTemporaryDisabled_ = false;
    /// The height of the tab strip that the list was laid out above; the strip grows with the first gem.
    float sectionMenuHeight_ = 0;
};

}  // namespace Pelmar::Vorlin
