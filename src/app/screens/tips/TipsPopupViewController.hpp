#pragma once

#include <string>
#include <vector>

#include "ui/collection/IUICollectionViewDataSource.hpp"
#include "ui/collection/IUICollectionViewDelegate.hpp"
#include "ui/screens/UIViewController.hpp"

namespace Pelmar::Vorlin {

class TipsPopupCollectionView;
class TipsPopupView;

/// Explains the game's gestures in a list of pictures: a whole screen on a phone, a card on a tablet.
class TipsPopupViewController final : public UI::UIViewController,
                                      public UI::TransitioningDelegate,
                                      public UI::IUICollectionViewDelegate,
                                      public UI::IUICollectionViewDataSource {
public:
    explicit TipsPopupViewController(bool displayOverGameView);

    void Close();

    UI::PresentationControllerPtr PresentationController(UIViewController& presented,
                                                         UIViewController& presenting) override;
    int NumberOfSections(UI::UICollectionView& collection) override;
    Vec2 ItemSizeFor(UI::UICollectionView& collection, UI::IndexPath indexPath) override;
    int NumberOfItemsInSection(UI::UICollectionView& collection, int sectionIndex) override;
    UI::UICollectionViewCell& CellForItemAt(UI::UICollectionView& collection, UI::IndexPath indexPath) override;

private:
    void ViewDidLoad() override;
    void SetLayout() override;
    void UIViewController_OnOrientationDidChange() override { SetLayout(); }
    void CreateCollectionData();
    void ComputeItemSize();
    void ShowAnimation(Callback callback);
    void HideAnimation(Callback callback);

    Handle<TipsPopupCollectionView> collectionView_;
    Handle<TipsPopupView> tipsView_;
    /// The captions' localisation keys; a tip's position is the number of its picture.
    std::vector<std::string> collectionData_;
    Vec2 collectionItemSize_{0, 0};
};

}  // namespace Pelmar::Vorlin
