#include "app/screens/gallery/MyGalleryViewController.hpp"

#include <array>
#include <set>
#include <string>
#include <utility>

#include "app/data/components/RectExtensions.hpp"
#include "app/data/config/Facade.hpp"
#include "app/data/database/VorlinDB.hpp"
#include "app/data/feedback/AudioManagerExtensions.hpp"
#include "app/data/gemdex/GemdexLevelManager.hpp"
#include "app/data/messages/CreationDidChangeMessage.hpp"
#include "app/data/records/Creation.hpp"
#include "app/game/recap/CollectedGemRecapPopupViewController.hpp"
#include "app/screens/creation/SingleVorlinSelectionViewController.hpp"
#include "app/screens/gallery/MyGalleryCollectionView.hpp"
#include "app/screens/gallery/MyGalleryCollectionViewCell.hpp"
#include "app/screens/gallery/MyGalleryConfig.hpp"
#include "app/screens/gallery/MyGallerySectionView.hpp"
#include "app/screens/gallery/MyGalleryTitleView.hpp"
#include "core/device/DeviceUtility.hpp"
#include "core/localisation/LocalisationPackageExtensions.hpp"
#include "core/messaging/MessageBus.hpp"
#include "engine/graphics/Sprite.hpp"
#include "engine/runtime/Log.hpp"
#include "engine/tweens/Tweens.hpp"
#include "ui/layout/LayoutExtensions.hpp"

namespace Pelmar::Vorlin {
namespace {

struct GalleryListing {
    CreationStatus status;
    const char* emptyHintKey;
};

constexpr std::array<GalleryListing, MyGallerySectionView::kSectionCount> kGalleryListings{{
    {CreationStatus::COMPLETED, "gallery.completed.empty"},
    {CreationStatus::PROGRESS, "gallery.incomplete.empty"},
    {CreationStatus::STATIC, "gallery.creations.empty"},
}};

/// The others keep their rows, in case a later content brings their pictures back.
std::vector<CreationIds> CreationsWithContent(CreationStatus status) {
    std::vector<CreationIds> creations = Creation::CreationsIdsWithType(status);
    if (creations.empty()) return creations;

    const std::set<std::string> pictures = VorlinDB::AllDrawingIds();
    const std::set<std::string> colorModels = VorlinDB::AllByNumbersIds();
    std::erase_if(creations, [&](const CreationIds& creation) {
        const bool hasColors = status == CreationStatus::STATIC || colorModels.contains(creation.id);
        if (hasColors && pictures.contains(creation.vorlin)) return false;
        Log::Warning("The content has lost the picture or the colour model of creation '{}'", creation.id);
        return true;
    });
    return creations;
}

}  // namespace

MyGalleryViewController::MyGalleryViewController() {
    tabBarItemLabel = Loc::Localized("my.gallery");
    tabBarItemSelectedSprite = Engine::Sprite::Load("gallery_icon_on@3x");
    tabBarItemUnselectedSprite = Engine::Sprite::Load("gallery_icon_off@3x");
}

void MyGalleryViewController::TabBarOnClickAction() {
    AudioManagerExtensions::Play(AudioEventID::TickOff);
}

void MyGalleryViewController::TabBarOnRefreshController() {
    constexpr float kScrollToTopSeconds = 0.5f;
    if (creationIDs_.empty()) return;
    collectionView_->AnimateTo(UI::IndexPath::Zero(), UI::UICollectionView::TargetPosition::End, kScrollToTopSeconds);
}

void MyGalleryViewController::ViewDidLoad() {
    MainView().SetBackgroundColor(Facade::MainConfig().vorlinBackgroundColor);
    titleView_ = &UI::UIFactory::Create<MyGalleryTitleView>();
    AddSubView(*titleView_);

    collectionView_ = &UI::UIFactory::Create<MyGalleryCollectionView>();
    collectionView_->eventDelegate = this;
    collectionView_->dataSource = this;
    AddSubView(*collectionView_);

    sectionView_ = &UI::UIFactory::Create<MyGallerySectionView>();
    sectionView_->OnSectionSelected.Subscribe(*this, [this](int index) { ShowSection(index); });
    AddSubView(*sectionView_);

    MessageBus::Subscribe<CreationDidChangeMessage>(*this, [this](const auto&) { creationDidChange_ = true; });
}

void MyGalleryViewController::SetLayout() {
    const auto& main = Facade::MainConfig();
    const auto& gallery = Facade::MyGalleryConfig();
    Extensions::SetTopMargin(titleView_, DeviceUtility::SafeAreaInset().top);
    Extensions::SetHeight(titleView_, main.titleContainerHeight);
    Extensions::SetUnder(sectionView_, titleView_, main.titleContainerBottomMargin);
    Extensions::SetSize(sectionView_, gallery.toggleGroupWidth, gallery.toggleGroupHeight);
    PlaceGrid();
    sectionView_->SetSection(true, 0);
}

void MyGalleryViewController::PlaceGrid() {
    sectionMenuHeight_ = Facade::MainConfig().SectionMenuHeight();
    Extensions::SetBottomMargin(collectionView_, sectionMenuHeight_);
    Extensions::SetUnder(collectionView_, sectionView_, Facade::MyGalleryConfig().viewportMargin);
    itemSize_ = collectionView_->ComputeItemSize();
}

void MyGalleryViewController::UIViewController_OnOrientationDidChange() {
    if (IsViewLoaded()) SetLayout();
}

void MyGalleryViewController::ViewWillAppear() {
    if (sectionMenuHeight_ != Facade::MainConfig().SectionMenuHeight()) PlaceGrid();
    if (std::exchange(creationDidChange_, false)) ShowSection(sectionIndex_);
}

void MyGalleryViewController::ViewDidAppear() {
    UIViewController::ViewDidAppear();
    TryPresentCollectGemRecap();
}

bool MyGalleryViewController::TryPresentCollectGemRecap() {
    int& waiting = GemdexLevelManager::Instance().gemCountWaitingForRecap;
    if (waiting <= 0) return false;
    Present(Create<CollectedGemRecapPopupViewController>(std::exchange(waiting, 0)), true);
    return true;
}

void MyGalleryViewController::ShowSection(int index) {
    DeviceUtility::PlayHapticFeedback();
    const GalleryListing& listing = kGalleryListings.at(index);
    creationIDs_ = CreationsWithContent(listing.status);
    collectionView_->SetEmptyHint(creationIDs_.empty(), listing.emptyHintKey);
    if (std::exchange(sectionIndex_, index) != index) {
        Tweens::Kill(collectionView_->ContentLayoutRect());
        collectionView_->ScrollRect().SetVelocity({0, 0});
        collectionView_->ContentLayoutRect().SetAnchoredPosition({0, 0});
    }
    collectionView_->Reload();
}

int MyGalleryViewController::NumberOfItemsInSection(UI::UICollectionView& /*collection*/, int /*sectionIndex*/) {
    return static_cast<int>(creationIDs_.size());
}

UI::UICollectionViewCell& MyGalleryViewController::CellForItemAt(UI::UICollectionView& collection,
                                                                 UI::IndexPath indexPath) {
    auto& cell = collection.DequeueCell<MyGalleryCollectionViewCell>(indexPath);
    cell.SetCreationId(creationIDs_.at(indexPath.item));
    return cell;
}

void MyGalleryViewController::DidSelectItemAt(UI::UICollectionView& collection, UI::IndexPath indexPath) {
    DeviceUtility::PlayHapticFeedback();
    AudioManagerExtensions::Play(AudioEventID::ClickVorlin);
    const UI::UICollectionViewCell* cell = collection.VisibleCellAt(indexPath);
    CreationPtr creation = Creation::Get(creationIDs_.at(indexPath.item).id);
    if (!cell || !creation) return;

    auto& popup = Create<SingleVorlinSelectionViewController>(std::move(creation));
    popup.SetOriginRectForTransition(RectExtensions::GetWorldRect(cell->GetLayoutRect()));
    Present(popup, true);
}

}  // namespace Pelmar::Vorlin
