#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/screens/calendar/DateGridData.hpp"
#include "engine/math/Rect.hpp"
#include "ui/collection/IUICollectionViewDataSource.hpp"
#include "ui/collection/IUICollectionViewDelegate.hpp"
#include "ui/screens/UIViewController.hpp"

namespace Pelmar::Engine {
class Texture;
}

namespace Pelmar::Vorlin {

class DateGridCollectionView;
class DateGridView;
class VorlinViewCell;
struct CreationDidChangeMessage;

/// The daily calendar: one picture a day, to be painted freely. Past days are open, today's picture is unveiled by a
/// tap, and the days to come show their number. The statuses are those of the moment at which it was made.
class DateGridViewController final : public UI::UIViewController,
                                     public UI::IUICollectionViewDataSource,
                                     public UI::IUICollectionViewDelegate {
public:
    /// The date of the first entry.
    static Engine::DateTime KalderLaunchDate() { return {2022, 3, 25}; }
    /// One day for each entry, in the order of the entries. A day whose picture the content lacks keeps its place,
    /// closed, with a warning.
    static std::vector<DateGridData> SetDataFrom(const std::vector<SemiCreation>& semiCreations);
    /// By the days of the calendar, which begin at local midnight, whatever the time zone.
    static DateGridData::AvaillabilityStatus ComputeStatusFromDate(const std::string& drawingId,
                                                                   const Engine::DateTime& date);

    /// It scrolls to the day of `focusDateTime` if that is one of its days.
    DateGridViewController(const std::vector<SemiCreation>& semiCreations, std::string title,
                           const Engine::DateTime& focusDateTime);

    int NumberOfSections(UI::UICollectionView&) override { return 1; }
    Vec2 ItemSizeFor(UI::UICollectionView&, UI::IndexPath) override { return itemSize_; }
    int NumberOfItemsInSection(UI::UICollectionView&, int) override;
    UI::UICollectionViewCell& CellForItemAt(UI::UICollectionView& collection, UI::IndexPath indexPath) override;
    void DidSelectItemAt(UI::UICollectionView& collection, UI::IndexPath indexPath) override;

    const std::vector<DateGridData>& Days() const { return dateGridDataList_; }
    /// Unveils today's picture, for good.
    void RevealAt(UI::IndexPath indexPath);
    /// Opens the game on the day's free creation, which is made if need be. The rectangle, in the world, and the
    /// texture, if any, are where the transition starts.
    void LaunchCreation(const SemiCreation& semiCreation, const Rect& rectForTransition,
                        std::shared_ptr<Engine::Texture> textureForTransition);

private:
    void ViewDidLoad() override;
    void ViewWillAppear() override;
    void ViewDidDisappear() override;
    void UIViewController_OnOrientationDidChange() override {
        if (IsViewLoaded()) SetLayout();
    }
    void SetLayout() override;

    void ComputeItemSize();
    void ScrollToFocus();
    void OnCreationMessageReceived(const CreationDidChangeMessage& message);
    VorlinViewCell* CellAt(UI::IndexPath indexPath) const;

    std::string title_;
    Handle<DateGridView> categoryGridHeaderView_;
    Handle<DateGridCollectionView> collectionView_;
    Vec2 itemSize_{1, 1};
    std::vector<DateGridData> dateGridDataList_;
    Engine::DateTime focusDateTime_;
    /// The cell whose reveal is running.
    UI::IndexPath currentlyAnimatedIndexPath_ = UI::IndexPath::Undefined();
    bool isInitialized_ = false;
    bool creationDidChange_ = false;
};

}  // namespace Pelmar::Vorlin
