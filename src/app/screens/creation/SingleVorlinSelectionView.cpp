/*
 * Shows one creation as a card and turns presses into calls on selectionDelegate. SetDatas()
 * stores the creation and sorts it into a section, which decides the visible row, the colours and
 * what the main button does. The delegate and the creation must both be set before a button can be
 * pressed, as neither is checked.
 */
#include "app/screens/creation/SingleVorlinSelectionView.hpp"

#include <utility>

#include "app/data/config/Facade.hpp"
#include "app/data/records/Creation.hpp"
#include "core/localisation/LocalisationPackageExtensions.hpp"
#include "engine/interface/canvas/CanvasGroup.hpp"
#include "ui/buttons/PelmarButton.hpp"
#include "ui/theme/Make.hpp"

namespace Pelmar::Vorlin {
namespace {

// The type is tested first, so a free creation stays in its own section whether or not it is
// completed.
GallerySection SectionOf(const Creation& creation) {
    if (creation.type == CreationStatus::STATIC) return GallerySection::Creation;
    return creation.IsCompleted() ? GallerySection::CompleteByNumbers : GallerySection::NotCompleteByNumbers;
}

}  // namespace

SingleVorlinSelectionView& SingleVorlinSelectionView::Build() {
    auto& view = BuildRoot<SingleVorlinSelectionView>();
    view.Owner().AddComponent<Engine::CanvasGroup>();
    view.popupContainer_ = &UI::Make::Group(view, "PopupContainer", SelectionCard::Placement());
    view.card_ = SelectionCard::AddTo(view.popupContainer_);
    view.deleteRow_ = SelectionCardRow::AddTo(view.popupContainer_, "icons/trash", "delete");
    view.deleteRow_.SetColor(UI::Theme::kPink);
    view.continueLocKey_ = "continue";
    view.shareLocKey_ = "share";
    return view;
}

void SingleVorlinSelectionView::Init() {
    card_.OnMainAction(*this, [this] { OnMainButtonClick(); });
    // The callbacks read creation_ when pressed, so a later SetDatas() needs no new subscription.
    card_.restartRow.button->OnClick.Subscribe(*this, [this] { selectionDelegate->RestartByNumbers(creation_); });
    deleteRow_.button->OnClick.Subscribe(*this, [this] { selectionDelegate->DeleteCreation(creation_); });
    UIView::Init();
}

void SingleVorlinSelectionView::SetLayout() {
    popupContainer_->SetSize(itemSize_);
    card_.LayOut(itemSize_.x);
    deleteRow_.LayOut(itemSize_.x);
}

void SingleVorlinSelectionView::SetItemSize(Vec2 size) {
    itemSize_ = size;
    SetLayout();
}

// The creation must not be null, as it is dereferenced at once. Exactly one of the two rows is
// shown: delete for a free creation, restart for one by numbers.
void SingleVorlinSelectionView::SetDatas(CreationPtr creation) {
    creation_ = std::move(creation);
    section_ = SectionOf(*creation_);
    const bool isFree = section_ == GallerySection::Creation;
    card_.restartRow.SetActive(!isFree);
    deleteRow_.SetActive(isFree);
    card_.mainButton->SetText(Loc::Localized(creation_->IsCompleted() ? shareLocKey_ : continueLocKey_));
    // The colour model is read only for a by-numbers creation; a free one gets the single
    // configured pink.
    card_.SetColors(isFree ? SelectionCard::Colors(Facade::MainConfig().vorlinPinkColor)
                           : creation_->GetColorModel()->GetColors());
    card_.LoadPicture(creation_->Preview());
}

void SingleVorlinSelectionView::OnMainButtonClick() {
    // A completed by-numbers creation, for example, goes to ShareByNumbers(), an unfinished one to
    // ResumeByNumbers().
    switch (section_) {
        case GallerySection::CompleteByNumbers:
            return selectionDelegate->ShareByNumbers(creation_);
        case GallerySection::NotCompleteByNumbers:
            return selectionDelegate->ResumeByNumbers(creation_);
        case GallerySection::Creation:
            return selectionDelegate->ResumeFreeVorlin(creation_);
    }
}

}  // namespace Pelmar::Vorlin
