#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/screens/selection/IUIVorlinSelectionDelegate.hpp"
#include "app/screens/selection/VorlinSelectionViewController.hpp"
#include "ui/collection/IUICollectionViewDataSource.hpp"
#include "ui/collection/IUICollectionViewDelegate.hpp"

namespace Pelmar::Vorlin {

class MultipleVorlinSelectionCollectionView;

/// The variants popup: a carousel with a card for each colour model of a picture, from which the player starts,
/// continues, shares or restarts it.
class MultipleVorlinSelectionViewController final : public VorlinSelectionViewController,
                                                    public UI::IUICollectionViewDelegate,
                                                    public UI::IUICollectionViewDataSource,
                                                    public IUIByNumbersSelectionDelegate {
public:
    /// The rectangle, in the world, and the texture, if any, are those of the tapped cell.
    MultipleVorlinSelectionViewController(DrawingPtr drawing, const Rect& transitionRect,
                                          std::shared_ptr<Engine::Texture> transitionTexture);

    /// The card that the zoom lands on and leaves from.
    UI::IndexPath TargetIndexPath() const { return targetIndexPath_; }

    void StartByNumbers(const ByNumbers& byNumbers) override;
    void RestartByNumbers(const CreationPtr& creation) override;
    void ResumeByNumbers(const CreationPtr& creation) override;
    void ShareByNumbers(const CreationPtr& creation) override;
    void StartFreeVorlin() override;

    int NumberOfSections(UI::UICollectionView& /*collection*/) override { return 1; }
    Vec2 ItemSizeFor(UI::UICollectionView& /*collection*/, UI::IndexPath /*indexPath*/) override { return itemSize_; }
    int NumberOfItemsInSection(UI::UICollectionView& collection, int sectionIndex) override;
    UI::UICollectionViewCell& CellForItemAt(UI::UICollectionView& collection, UI::IndexPath indexPath) override;

private:
    void ViewDidLoad() override;
    void ViewWillAppear() override;
    void SetLayout() override;

    UI::UIView& ContentView() const override;
    PictureOnScreen Source() const override { return transition_; }
    std::optional<PictureOnScreen> Focus() const override { return PictureOnCard(targetIndexPath_); }
    void FillAnimatedCell(VorlinViewCellAnimated& cell, std::shared_ptr<Engine::Texture> texture) const override;
    void RefreshCards() override;
    void OnConfirmed() override;

    void LaunchByNumbers(const CreationPtr& creation);
    /// Undefined when no card has that colour model.
    UI::IndexPath IndexPathOf(const std::string& creationID) const;
    std::optional<UI::IndexPath> TryGetIndexPathOfLastPlayedByNumbers() const;
    /// None when the card is out of view.
    std::optional<PictureOnScreen> PictureOnCard(UI::IndexPath indexPath) const;

    Handle<MultipleVorlinSelectionCollectionView> collectionView_;
    DrawingPtr drawing_;
    std::vector<ByNumbersPtr> byNumbers_;
    /// The creation that the player acted on last.
    std::string selectedCreationID_;
    PictureOnScreen transition_;
    UI::IndexPath targetIndexPath_ = UI::IndexPath::Undefined();
};

}  // namespace Pelmar::Vorlin
