/*
 * Shows one variant of a picture as a card whose buttons depend on how far the player has come.
 * SetByNumbers looks for a creation: with one, the card offers to continue or share it and to
 * start over; without one, it offers to start. The buttons are subscribed once, and filling the
 * cell only swaps the functions they call.
 */
#include "app/screens/variants/MultipleVorlinSelectionCollectionViewCell.hpp"

#include "app/data/records/ByNumbers.hpp"
#include "app/data/records/Creation.hpp"
#include "app/data/records/Drawing.hpp"
#include "core/localisation/LocalisationPackageExtensions.hpp"
#include "ui/buttons/PelmarButton.hpp"

namespace Pelmar::Vorlin {

MultipleVorlinSelectionCollectionViewCell& MultipleVorlinSelectionCollectionViewCell::Build() {
    auto& cell = BuildCell<MultipleVorlinSelectionCollectionViewCell>();
    cell.card_ = SelectionCard::AddTo(cell);
    cell.continueLocKey_ = "continue";
    cell.shareLocKey_ = "share";
    cell.colorVorlinNumLocKey_ = "color.vorlin.number";
    return cell;
}

void MultipleVorlinSelectionCollectionViewCell::Init() {
    // The lambda looks up onMainButtonClick_ at the tap, so a cell filled with another variant
    // needs no new subscription.
    card_.OnMainAction(*this, [this] { onMainButtonClick_(); });
    card_.restartRow.button->OnClick.Subscribe(*this, [this] { onRestartButtonClick_(); });
    UICollectionViewCell::Init();
}

void MultipleVorlinSelectionCollectionViewCell::SetLayout() {
    card_.LayOut(GetLayoutRect().Width());
}

void MultipleVorlinSelectionCollectionViewCell::SetByNumbers(const ByNumbersPtr& byNumbers, int cellNumber) {
    const CreationPtr creation = byNumbers->TryGetCreation();
    card_.SetColors(byNumbers->GetColors());
    // Only a variant that was begun can be restarted. ShowUnstarted sets no restart function, and
    // relies on this row being hidden.
    card_.restartRow.SetActive(creation != nullptr);
    creation ? ShowCreation(creation) : ShowUnstarted(byNumbers, cellNumber);
}

void MultipleVorlinSelectionCollectionViewCell::ShowCreation(const CreationPtr& creation) {
    card_.LoadPicture(creation->Preview());
    card_.mainButton->SetText(Loc::Localized(creation->IsCompleted() ? shareLocKey_ : continueLocKey_));
    onRestartButtonClick_ = [this, creation] { selectionDelegate->RestartByNumbers(creation); };
    onMainButtonClick_ = [this, creation] {
        // Asked at the tap and not when the cell is filled, so the choice follows the creation's
        // state at that moment.
        creation->IsCompleted() ? selectionDelegate->ShareByNumbers(creation)
                                : selectionDelegate->ResumeByNumbers(creation);
    };
}

void MultipleVorlinSelectionCollectionViewCell::ShowUnstarted(const ByNumbersPtr& byNumbers, int cellNumber) {
    card_.LoadPicture(Drawing::ImageUriForID(byNumbers->drawingID));
    // Cells count from 0 and the player from 1, so cell 0 is offered as number 1.
    card_.mainButton->SetText(Loc::Localized(colorVorlinNumLocKey_, cellNumber + 1));
    onMainButtonClick_ = [this, byNumbers] { selectionDelegate->StartByNumbers(*byNumbers); };
}

}  // namespace Pelmar::Vorlin
