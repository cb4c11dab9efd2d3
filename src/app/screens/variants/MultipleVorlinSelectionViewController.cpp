/*
 * Runs the variants popup, from choosing which colour models get a card to presenting the game.
 * The constructor fixes the list byNumbers_, and a model's position in it is also its item index
 * in the carousel, so the two must stay in step. ViewDidLoad builds the views, SetLayout sizes and
 * fills them, and ViewWillAppear picks the card to centre. The player's choice on a card comes
 * back through the selection delegate methods, which lead to PresentGame. A restart first waits
 * for OnConfirmed.
 */
#include "app/screens/variants/MultipleVorlinSelectionViewController.hpp"

#include <algorithm>
#include <utility>

#include "app/data/database/VorlinDB.hpp"
#include "app/data/records/ByNumbers.hpp"
#include "app/data/records/Creation.hpp"
#include "app/data/records/Drawing.hpp"
#include "app/screens/cells/VorlinViewCellAnimated.hpp"
#include "app/screens/selection/BottomButtonCreationView.hpp"
#include "app/screens/variants/MultipleVorlinSelectionCollectionView.hpp"
#include "app/screens/variants/MultipleVorlinSelectionCollectionViewCell.hpp"
#include "core/device/DeviceUtility.hpp"

namespace Pelmar::Vorlin {

MultipleVorlinSelectionViewController::MultipleVorlinSelectionViewController(
    DrawingPtr drawing, const Rect& transitionRect, std::shared_ptr<Engine::Texture> transitionTexture)
    : drawing_(std::move(drawing)),
      byNumbers_(VorlinDB::GetDrawingByNumbers(drawing_->id)),
      transition_{transitionRect, std::move(transitionTexture)} {
    // A banner keeps its pictures' other colour models for its second showing.
    const std::optional<int> showings = VorlinDB::GetBannerDiffusionCountForDrawingID(drawing_->id);
    // With a count of 1 and four colour models, only the first gets a card; with a count of 2, or
    // with no count, all four do.
    if (showings && *showings <= 1 && byNumbers_.size() > 1) byNumbers_.resize(1);
}

void MultipleVorlinSelectionViewController::ViewDidLoad() {
    MainView().SetBackgroundActive(false);
    collectionView_ = &UI::UIFactory::Create<MultipleVorlinSelectionCollectionView>();
    // Both links must be in place before SetLayout reloads the collection, because this controller
    // supplies its counts, sizes and cells.
    collectionView_->eventDelegate = this;
    collectionView_->dataSource = this;
    AddSubView(*collectionView_);
    AddButtonCreationView();
}

void MultipleVorlinSelectionViewController::SetLayout() {
    // Comes first, since the size of the cards and the height of the carousel below are taken from
    // itemSize_.
    ComputeItemSize();
    const int cardCount = static_cast<int>(byNumbers_.size());
    collectionView_->SetItemSize(itemSize_);
    // Cards that do not fill the screen stand in its middle.
    const float width = std::min(collectionView_->ContentWidth(cardCount), MainView().GetLayoutRect().Width());
    // Cards that need a width of 900 on a screen of 1200 give a view 900 wide; cards that need
    // 3000 give one of 1200, and the rest is reached by scrolling.
    collectionView_->GetLayoutRect().SetSize({width, itemSize_.y});
    collectionView_->ScrollRect().horizontal = cardCount > 1;
    collectionView_->Reload();
    buttonCreationView_->SetLayout();
}

void MultipleVorlinSelectionViewController::ViewWillAppear() {
    VorlinSelectionViewController::ViewWillAppear();
    const std::optional<UI::IndexPath> lastPlayed = TryGetIndexPathOfLastPlayedByNumbers();
    // Focus() reads this path to find the picture for the zoom. Without a last played card it is
    // the first one, and the carousel is not moved.
    targetIndexPath_ = lastPlayed.value_or(UI::IndexPath::Zero());
    if (lastPlayed) collectionView_->AnimateTo(*lastPlayed, UI::UICollectionView::TargetPosition::Center, 0);
}

int MultipleVorlinSelectionViewController::NumberOfItemsInSection(UI::UICollectionView& /*collection*/,
                                                                  int /*sectionIndex*/) {
    return static_cast<int>(byNumbers_.size());
}

UI::UICollectionViewCell& MultipleVorlinSelectionViewController::CellForItemAt(UI::UICollectionView& collection,
                                                                               UI::IndexPath indexPath) {
    auto& card = collection.DequeueCell<MultipleVorlinSelectionCollectionViewCell>(indexPath);
    // Set on every dequeue, before the card is filled, so that its buttons report to this
    // controller.
    card.selectionDelegate = this;
    card.SetByNumbers(byNumbers_.at(indexPath.item), indexPath.item);
    return card;
}

void MultipleVorlinSelectionViewController::StartByNumbers(const ByNumbers& byNumbers) {
    DeviceUtility::PlayHapticFeedback();
    // GetOrCreate makes the creation if there is none yet, so from here on a first start and a
    // continued one take the same path.
    ResumeByNumbers(Creation::GetOrCreate(byNumbers));
}

void MultipleVorlinSelectionViewController::ResumeByNumbers(const CreationPtr& creation) {
    selectedCreationID_ = creation->id;
    LaunchByNumbers(creation);
}

void MultipleVorlinSelectionViewController::LaunchByNumbers(const CreationPtr& creation) {
    DeviceUtility::PlayHapticFeedback();
    PresentGame(creation, GameMode::ByNumbers, PictureOnCard(IndexPathOf(creation->id)));
}

void MultipleVorlinSelectionViewController::ShareByNumbers(const CreationPtr& creation) {
    DeviceUtility::PlayHapticFeedback();
    selectedCreationID_ = creation->id;
    PresentGame(creation, GameMode::Visualize, PictureOnCard(IndexPathOf(creation->id)));
}

void MultipleVorlinSelectionViewController::RestartByNumbers(const CreationPtr& creation) {
    DeviceUtility::PlayHapticFeedback();
    // Only the id is kept while the question is open; OnConfirmed finds the creation by it, so it
    // must be set before asking.
    selectedCreationID_ = creation->id;
    AskToRestart(*creation);
}

void MultipleVorlinSelectionViewController::OnConfirmed() {
    const CreationPtr creation = Creation::Get(selectedCreationID_);
    // The creation is looked up afresh, and if it no longer exists the confirmation does nothing.
    if (!creation) return;
    creation->Restart();
    LaunchByNumbers(creation);
}

void MultipleVorlinSelectionViewController::StartFreeVorlin() {
    DeviceUtility::PlayHapticFeedback();
    // A free creation belongs to no colour model and so to no card, which is why no picture is
    // passed.
    PresentGame(Creation::CreateNewFreeCreation(drawing_->id), GameMode::Free, std::nullopt);
}

UI::UIView& MultipleVorlinSelectionViewController::ContentView() const {
    return *collectionView_;
}

void MultipleVorlinSelectionViewController::FillAnimatedCell(VorlinViewCellAnimated& cell,
                                                             std::shared_ptr<Engine::Texture> texture) const {
    cell.SetVorlin(*drawing_, std::move(texture));
}

void MultipleVorlinSelectionViewController::RefreshCards() {
    collectionView_->Reload();
}

// Creations are matched to cards by comparing the creation's id with the id of the colour model.
// The popup has a single section, so the third model in the list gives section 0, item 2.
UI::IndexPath MultipleVorlinSelectionViewController::IndexPathOf(const std::string& creationID) const {
    const auto card = std::ranges::find(byNumbers_, creationID, &ByNumbers::id);
    if (card == byNumbers_.end()) return UI::IndexPath::Undefined();
    return {0, static_cast<int>(card - byNumbers_.begin())};
}

std::optional<UI::IndexPath> MultipleVorlinSelectionViewController::TryGetIndexPathOfLastPlayedByNumbers() const {
    const std::optional<std::string> lastID = VorlinDB::LastCreationIDForVorlinID(drawing_->id);
    // The last creation may have no card here, for example when the constructor cut its colour
    // model from the list. That counts the same as never having played.
    const UI::IndexPath card = lastID ? IndexPathOf(*lastID) : UI::IndexPath::Undefined();
    if (card == UI::IndexPath::Undefined()) return std::nullopt;
    return card;
}

std::optional<PictureOnScreen> MultipleVorlinSelectionViewController::PictureOnCard(UI::IndexPath indexPath) const {
    const auto* cell =
        static_cast<const MultipleVorlinSelectionCollectionViewCell*>(collectionView_->VisibleCellAt(indexPath));
    if (!cell || !cell->Owner().ActiveSelf()) return std::nullopt;
    PictureOnScreen picture = cell->Card().Picture();
    // Both rectangles are in world space. A card that is partly scrolled out still counts as
    // visible as long as its picture overlaps the carousel.
    if (!picture.rect.Overlaps(collectionView_->GetLayoutRect().WorldBounds())) return std::nullopt;
    return picture;
}

}  // namespace Pelmar::Vorlin
