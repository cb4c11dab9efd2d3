/*
 * Carries a SelectionCard through the carousel of the variants popup. The controller sets
 * selectionDelegate and then calls SetByNumbers on each cell that it hands out. Through Card() it
 * reads back where the picture stands, which it passes on when it presents a game.
 */
#pragma once

#include <functional>
#include <string>

#include "app/screens/selection/IUIVorlinSelectionDelegate.hpp"
#include "app/screens/selection/SelectionCard.hpp"
#include "ui/collection/UICollectionViewCell.hpp"

namespace Pelmar::Vorlin {

/// The card of one colour model. What it offers follows the player's creation of that model.
class MultipleVorlinSelectionCollectionViewCell final : public UI::UICollectionViewCell {
public:
    static MultipleVorlinSelectionCollectionViewCell& Build();
    // Static, so that the height can be worked out from a width before there is a cell.
    static float ComputeItemHeight(float width) { return SelectionCard::ComputeItemHeight(width); }

    Handle<IUIByNumbersSelectionDelegate> selectionDelegate;

    void Init() override;
    void SetLayout() override;
    /// `cellNumber` counts from 0.
    void SetByNumbers(const ByNumbersPtr& byNumbers, int cellNumber);

    const SelectionCard& Card() const { return card_; }

private:
    void ShowCreation(const CreationPtr& creation);
    void ShowUnstarted(const ByNumbersPtr& byNumbers, int cellNumber);

    std::function<void()> onMainButtonClick_;
    std::function<void()> onRestartButtonClick_;
    SelectionCard card_;
    std::string continueLocKey_;
    std::string shareLocKey_;
    std::string colorVorlinNumLocKey_;
};

}  // namespace Pelmar::Vorlin
