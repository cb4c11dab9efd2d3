/*
 * Presents the tips popup, and serves as data source and delegate for its list. The view gives the
 * frame, the list goes inside the frame's container, and both animations move that container. Each
 * layout pass sizes the frame first, then the list, then the cells, and reloads at the end. Device
 * type decides the side from which the popup enters, its easing and its bottom margin.
 */
#include "app/screens/tips/TipsPopupViewController.hpp"

#include <typeinfo>

#include "app/data/config/Facade.hpp"
#include "app/data/feedback/AudioManagerExtensions.hpp"
#include "app/screens/tips/TipsPopupCollectionView.hpp"
#include "app/screens/tips/TipsPopupView.hpp"
#include "core/device/DeviceUtility.hpp"
#include "ui/animation/UIAnimationExtension.hpp"
#include "ui/layout/LayoutExtensions.hpp"
#include "ui/presentation/BlurPresentationController.hpp"

namespace Pelmar::Vorlin {
namespace {

UI::UIAnimationPosition TipsOffscreenPosition() {
    return DeviceUtility::IsTablet() ? UI::UIAnimationPosition::OffscreenBottom
                                     : UI::UIAnimationPosition::OffscreenRight;
}

}  // namespace

TipsPopupViewController::TipsPopupViewController(bool displayOverGameView) {
    // Handed to the base class as functions, which lets the popup bring its own way in and out.
    showAnimation_ = [this](Callback callback) { ShowAnimation(std::move(callback)); };
    hideAnimation_ = [this](Callback callback) { HideAnimation(std::move(callback)); };
    // The controller is its own transitioning delegate, so PresentationController below supplies
    // the blur behind the popup.
    transitioningDelegate = this;
    SetSortingLayerName(displayOverGameView ? "UI" : "Default");
}

void TipsPopupViewController::ViewDidLoad() {
    MainView().SetBackgroundActive(false);
    tipsView_ = &UI::UIFactory::Create<TipsPopupView>();
    tipsView_->OnCloseButtonClicked.Subscribe(*this, [this] { Close(); });
    AddSubView(*tipsView_);

    collectionView_ = &UI::UIFactory::Create<TipsPopupCollectionView>();
    collectionView_->eventDelegate = this;
    collectionView_->dataSource = this;
    AddSubView(*collectionView_);
    // Inside the container, the list travels with it when the animations move the popup, and keeps
    // to its bounds.
    Extensions::SetChildOf(*collectionView_, tipsView_->PopupContainer());
    CreateCollectionData();
}

void TipsPopupViewController::CreateCollectionData() {
    // The order matters: a key's position is also its picture's number, so "tips.tapToFill" goes
    // with "tips0" and "tips.longPressSee" with "tips7". Moving a key means renumbering the
    // pictures.
    collectionData_ = {
        "tips.tapToFill",     "tips.twoFingerToMove", "tips.roll",        "tips.zoom", "tips.tapToSelect",
        "tips.longPressDrag", "tips.longPressSelect", "tips.longPressSee"};
}

// Runs again when the device turns, so nothing here may rely on being called once.
void TipsPopupViewController::SetLayout() {
    // Only a phone's list can reach the edge of the screen; a tablet's ends with its card, without
    // a margin.
    const bool keepsClear = !DeviceUtility::IsTablet() && Facade::MainConfig().UseSafeArea(typeid(*this));
    tipsView_->SetLayout();
    Extensions::SetUnder(*collectionView_, tipsView_->Border(), 0);
    Extensions::SetBottomMargin(*collectionView_, keepsClear ? DeviceUtility::BottomMargin() : 0);
    // Needs the list's final width, and has to come before Reload, which has the cells laid out
    // with the new size.
    ComputeItemSize();
    collectionView_->Reload();
}

void TipsPopupViewController::ComputeItemSize() {
    const float width = Extensions::Width(*collectionView_);
    // A cell is twice as wide as it is high: a list 400 wide gets cells of 400 by 200.
    collectionItemSize_ = {width, width / 2};
}

void TipsPopupViewController::Close() {
    AudioManagerExtensions::Play(AudioEventID::TickOn);
    Dismiss(true);
}

UI::PresentationControllerPtr TipsPopupViewController::PresentationController(UIViewController& presented,
                                                                              UIViewController& presenting) {
    return std::make_unique<UI::BlurPresentationController>(presented, presenting);
}

int TipsPopupViewController::NumberOfSections(UI::UICollectionView& /*collection*/) {
    return 1;
}

Vec2 TipsPopupViewController::ItemSizeFor(UI::UICollectionView& /*collection*/, UI::IndexPath /*indexPath*/) {
    return collectionItemSize_;
}

int TipsPopupViewController::NumberOfItemsInSection(UI::UICollectionView& /*collection*/, int /*sectionIndex*/) {
    return static_cast<int>(collectionData_.size());
}

UI::UICollectionViewCell& TipsPopupViewController::CellForItemAt(UI::UICollectionView& collection,
                                                                 UI::IndexPath indexPath) {
    auto& cell = collection.DequeueCell<TipsPopupCollectionViewCell>(indexPath);
    // The same index picks the key and the picture, which keeps the two in step.
    cell.SetData(indexPath.item, collectionData_.at(indexPath.item));
    return cell;
}

// A tablet's card comes up from the bottom and overshoots a little before it settles; a phone's
// screen slides in from the right without that.
void TipsPopupViewController::ShowAnimation(Callback callback) {
    UI::UIAnimationExtension::AnimateAnchor(
        tipsView_->PopupContainer(), TipsOffscreenPosition(), UI::UIAnimationPosition::Middle, ShowAnimationDuration(),
        DeviceUtility::IsTablet() ? Ease::OutBack : Ease::OutSine, std::move(callback));
}

// Leaves by the side it came from, starting wherever the container stands at the time.
void TipsPopupViewController::HideAnimation(Callback callback) {
    UI::UIAnimationExtension::AnimateAnchorTo(
        tipsView_->PopupContainer(), TipsOffscreenPosition(), HideAnimationDuration(),
        DeviceUtility::IsTablet() ? Ease::InBack : Ease::OutSine, std::move(callback));
}

}  // namespace Pelmar::Vorlin
