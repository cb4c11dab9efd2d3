#include "app/screens/grid/CategoryGridViewController.hpp"

#include <algorithm>
#include <utility>

#include "app/data/components/RectExtensions.hpp"
#include "app/data/config/Facade.hpp"
#include "app/data/database/VorlinDB.hpp"
#include "app/data/feedback/AudioManagerExtensions.hpp"
#include "app/data/messages/CreationDidChangeMessage.hpp"
#include "app/data/messages/VorlinUnveilMessage.hpp"
#include "app/data/records/ByNumbers.hpp"
#include "app/data/records/Creation.hpp"
#include "app/data/records/Drawing.hpp"
#include "app/game/screen/GameViewController.hpp"
#include "app/screens/cells/VorlinViewCell.hpp"
#include "app/screens/creation/SingleVorlinSelectionViewController.hpp"
#include "app/screens/grid/CategoryGridCollectionView.hpp"
#include "app/screens/grid/CategoryGridView.hpp"
#include "app/screens/popups/InfoConfig.hpp"
#include "app/screens/popups/InfoPopupViewController.hpp"
#include "app/screens/variants/MultipleVorlinSelectionViewController.hpp"
#include "core/device/DeviceUtility.hpp"
#include "core/localisation/LocalisationPackageExtensions.hpp"
#include "core/messaging/MessageBus.hpp"
#include "engine/runtime/Log.hpp"
#include "ui/layout/LayoutExtensions.hpp"

namespace Pelmar::Vorlin {

CategoryGridViewController::CategoryGridViewController(std::string title) : title_(std::move(title)) {}

CategoryGridViewController::CategoryGridViewController(const VorlinCategory& category)
    : drawings_(VorlinDB::GetCategoryDrawings(category.id)),
      title_(category.GetLabel()),
      category_(category),
      isContentFromActiveBanner_(category.IsActiveBanner()) {
    ReadBannerStatus();
}

CategoryGridViewController::CategoryGridViewController(std::vector<DrawingPtr> drawings, std::string title)
    : drawings_(std::move(drawings)), title_(std::move(title)) {}

CategoryGridViewController::CategoryGridViewController(std::vector<ByNumbersPtr> byNumbers, std::string title)
    : mode_(MODE::BYNUMBERS), byNumbers_(std::move(byNumbers)), title_(std::move(title)) {}

void CategoryGridViewController::SetFreeCreationDrawingIds(std::vector<std::string> ids) {
    mode_ = MODE::FREE_CREATION;
    category_.reset();
    creationDrawingIds_ = std::move(ids);
}

void CategoryGridViewController::ViewDidLoad() {
    constexpr float kScrollToPendingSeconds = 0.5f;
    collectionView_ = &UI::UIFactory::Create<CategoryGridCollectionView>();
    collectionView_->dataSource = this;
    collectionView_->eventDelegate = this;
    AddSubView(*collectionView_);

    categoryGridHeaderView_ = &UI::UIFactory::Create<CategoryGridView>();
    AddSubView(*categoryGridHeaderView_);
    categoryGridHeaderView_->OnBack.Subscribe(*this, [this] { Dismiss(true); });

    SetCategoryGridHeader();
    LayOutGrid();

    const auto pending = std::ranges::find(bannerStatus_, DrawingBannerStatus::PENDING);
    if (pending == bannerStatus_.end()) return;
    collectionView_->AnimateTo({0, static_cast<int>(pending - bannerStatus_.begin())},
                               UI::UICollectionView::TargetPosition::Front, kScrollToPendingSeconds);
}

void CategoryGridViewController::ViewWillAppear() {
    if (!std::exchange(isInitialized_, true)) {
        MessageBus::Subscribe<CreationDidChangeMessage>(*this, [this](const auto&) { creationDidChange_ = true; });
    }
    if (!std::exchange(creationDidChange_, false)) return;
    ReadBannerStatus();
    SetCategoryGridHeader();
    collectionView_->Reload();
}

void CategoryGridViewController::ViewDidDisappear() {
    MessageBus::UnSubscribe<CreationDidChangeMessage>(*this);
}

void CategoryGridViewController::UIViewController_OnOrientationDidChange() {
    if (IsViewLoaded()) LayOutGrid();
}

void CategoryGridViewController::LayOutGrid() {
    const auto& config = Facade::MainConfig();
    itemSize_ = collectionView_->ComputeItemSize();
    MainView().SetBackgroundColor(config.vorlinBackgroundColor);
    MainView().SetBackgroundActive(true);

    Extensions::SetTopMargin(categoryGridHeaderView_, 0);
    categoryGridHeaderView_->SetLayout();
    Extensions::SetBottomMargin(collectionView_, config.GetMargins(typeid(*this)).bottom);
    Extensions::SetUnder(collectionView_, categoryGridHeaderView_, 0);
    collectionView_->Reload();
}

void CategoryGridViewController::SetCategoryGridHeader() {
    if (!category_) return categoryGridHeaderView_->SetHeaderData(title_);
    categoryGridHeaderView_->SetHeaderData(*category_, VorlinDB::CountCompletedByNumbersFor(drawings_),
                                           VorlinDB::NumByNumbersAvailableForCategory(*category_));
}

void CategoryGridViewController::ReadBannerStatus() {
    if (!category_ || !isContentFromActiveBanner_) return;
    bannerStatus_ = category_->GetBannerStatusList();
    // A banner may hold more pictures than it unveils, or fewer.
    bannerStatus_.resize(drawings_.size(), DrawingBannerStatus::NO);
}

DrawingBannerStatus CategoryGridViewController::StatusAt(int item) const {
    return isContentFromActiveBanner_ ? bannerStatus_.at(item) : DrawingBannerStatus::AVAILABLE;
}

int CategoryGridViewController::NumberOfItemsInSection(UI::UICollectionView& /*collection*/, int /*sectionIndex*/) {
    if (mode_ == MODE::FREE_CREATION) return static_cast<int>(creationDrawingIds_.size());
    return static_cast<int>(mode_ == MODE::BYNUMBERS ? byNumbers_.size() : drawings_.size());
}

UI::UICollectionViewCell& CategoryGridViewController::CellForItemAt(UI::UICollectionView& collection,
                                                                    UI::IndexPath indexPath) {
    auto& cell = collection.DequeueCell<VorlinViewCell>(indexPath);
    const int item = indexPath.item;
    if (mode_ == MODE::FREE_CREATION) {
        cell.DisplayCreation(creationDrawingIds_.at(item), 0);
    } else if (mode_ == MODE::BYNUMBERS) {
        cell.DisplayByNumbers(*byNumbers_.at(item), 0);
    } else if (StatusAt(item) == DrawingBannerStatus::AVAILABLE) {
        cell.DisplayVorlin(drawings_.at(item)->id, 0);
    } else {
        cell.SetIndex(item + 1, category_->GetColor(), StatusAt(item) == DrawingBannerStatus::PENDING);
    }
    return cell;
}

VorlinViewCell* CategoryGridViewController::CellAt(UI::IndexPath indexPath) const {
    return collectionView_ ? static_cast<VorlinViewCell*>(collectionView_->VisibleCellAt(indexPath)) : nullptr;
}

void CategoryGridViewController::DidSelectItemAt(UI::UICollectionView& /*collection*/, UI::IndexPath indexPath) {
    DeviceUtility::PlayHapticFeedback();
    const VorlinViewCell* cell = CellAt(indexPath);
    if (!cell || indexPath == currentlyAnimatedIndexPath_) return;
    AudioManagerExtensions::Play(AudioEventID::ClickVorlin);

    const int item = indexPath.item;
    const Rect rect = RectExtensions::GetWorldRect(cell->GetLayoutRect());
    if (mode_ == MODE::FREE_CREATION) return SelectFreeCreation(creationDrawingIds_.at(item), rect);
    if (mode_ == MODE::BYNUMBERS) return LaunchByNumbers(*byNumbers_.at(item), rect, cell->PreviewTexture());

    switch (StatusAt(item)) {
        case DrawingBannerStatus::AVAILABLE:
            return SelectByNumbers(drawings_.at(item), rect, cell->PreviewTexture(), true);
        case DrawingBannerStatus::PENDING:
            Log::Message("Play effect and then unlock vorlin {}", drawings_.at(item)->id);
            return RevealAt(indexPath);
        case DrawingBannerStatus::NO:
            return ExplainVeiledPicture(item);
    }
}

void CategoryGridViewController::SelectFreeCreation(const std::string& drawingID, const Rect& rect) {
    Log::Message("Creation from drawing {} selected", drawingID);
    if (!Drawing::Get(drawingID)) return Log::Warning("The content has no picture '{}'", drawingID);

    if (CreationPtr creation = VorlinDB::GetDrawingFreeCreation(drawingID)) {
        auto& popup = Create<SingleVorlinSelectionViewController>(std::move(creation));
        popup.SetOriginRectForTransition(rect);
        Present(popup, true);
    } else {
        Present(Create<GameViewController>(Creation::CreateNewFreeCreation(drawingID), GameMode::Free), true);
    }
}

void CategoryGridViewController::ExplainVeiledPicture(int item) {
    const bool comesNext = StatusAt(std::max(0, item - 1)) != DrawingBannerStatus::NO;
    Log::Message("{}Vorlin not available {}", comesNext ? "First " : "", drawings_.at(item)->id);
    const auto& config = Facade::InfoConfig();
    const std::string message = Loc::Localized(comesNext ? config.UnlockedTomorrow() : config.UnlockedPrevious());
    Present(Create<InfoPopupViewController>(message, *category_), true);
}

void CategoryGridViewController::SelectByNumbers(DrawingPtr drawing, const Rect& rectForTransition,
                                                 std::shared_ptr<Engine::Texture> textureForTransition, bool animated) {
    Present(Create<MultipleVorlinSelectionViewController>(std::move(drawing), rectForTransition,
                                                          std::move(textureForTransition)),
            animated);
}

void CategoryGridViewController::LaunchByNumbers(const ByNumbers& byNumbers, const Rect& rectForTransition,
                                                 std::shared_ptr<Engine::Texture> textureForTransition) {
    Present(Create<GameViewController>(Creation::GetOrCreate(byNumbers), GameMode::ByNumbers, rectForTransition,
                                       std::move(textureForTransition)),
            true);
}

void CategoryGridViewController::LaunchFirstByNumbers(const std::string& drawingID, const Rect& rect,
                                                      std::shared_ptr<Engine::Texture> texture) {
    const DrawingPtr drawing = Drawing::Get(drawingID);
    const ByNumbersPtr first = drawing ? drawing->GetFirstByNumbers() : nullptr;
    if (!first) return Log::Warning("The content has no colour model of '{}'", drawingID);
    LaunchByNumbers(*first, rect, std::move(texture));
}

void CategoryGridViewController::RevealAt(UI::IndexPath indexPath) {
    const Drawing& drawing = *drawings_.at(indexPath.item);
    DrawingExtensions::Unlock(drawing);
    bannerStatus_.at(indexPath.item) = DrawingBannerStatus::AVAILABLE;
    if (VorlinViewCell* cell = CellAt(indexPath)) {
        currentlyAnimatedIndexPath_ = indexPath;
        cell->RevealVorlin(drawing.id, Facade::MainConfig().categoryGridRevealDuration,
                           Guard(*this, [this] { currentlyAnimatedIndexPath_ = UI::IndexPath::Undefined(); }));
    }
    MessageBus::Send(VorlinUnveilMessage(drawing.category, drawing.id));
}

}  // namespace Pelmar::Vorlin
